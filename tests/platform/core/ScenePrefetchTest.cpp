// A scene file read and parsed ahead on its own thread: the load takes that document instead of
// reading the file again, fails as a plain load fails, and the sprites handed out early are the
// ones the scene shows at its start.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>

#include "platform/core/Scene.h"
#include "platform/core/SceneLoader.h"
#include "platform/core/SceneObject.h"
#include "support/TempDir.h"

namespace {

// An assets folder of its own, with empty sprite files: the loader only checks that they exist.
class ScenePrefetchTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::filesystem::create_directories(assets_.path() / "scenes");
        std::filesystem::create_directories(assets_.path() / "sprites");
        for (const char* sprite : {"shown.svg", "child.png", "hidden.svg", "under_hidden.svg", "off.svg"})
            std::ofstream(assets_.file(std::string("sprites/") + sprite)) << "";
        oldAssets_ = plat::SceneLoader::assetsDir();
        plat::SceneLoader::setAssetsDir(assets_.path().string());
    }
    void TearDown() override { plat::SceneLoader::setAssetsDir(oldAssets_); }

    void write(const std::string& file, const std::string& text) { std::ofstream(assets_.file(file)) << text; }

    // Prefetches `file` and returns the sprites it names, once the parse has handed them out.
    std::vector<std::string> prefetchAndWait(const std::string& file) {
        auto named = std::make_shared<std::promise<std::vector<std::string>>>();
        std::future<std::vector<std::string>> sprites = named->get_future();
        plat::SceneLoader::prefetch(file, [named](std::vector<std::string> s) { named->set_value(std::move(s)); });
        if (sprites.wait_for(std::chrono::seconds(10)) != std::future_status::ready) return {"(never handed out)"};
        return sprites.get();
    }

    TempDir assets_{"ragroom-prefetch"};
    std::string oldAssets_;
};

TEST_F(ScenePrefetchTest, TheLoadTakesThePrefetchedDocumentAndTheSpritesAreThoseShownAtTheStart) {
    write("scenes/a.json", R"({"objects": [
        {"name": "Shown", "components": [{"type": "SpriteRenderer", "sprite": "sprites/shown.svg"}],
         "children": [{"name": "Child", "components": [{"type": "SpriteRenderer", "sprite": "sprites/child.png"}]}]},
        {"name": "Hidden", "active": false, "components": [{"type": "SpriteRenderer", "sprite": "sprites/hidden.svg"}],
         "children": [{"name": "Under", "components": [{"type": "SpriteRenderer", "sprite": "sprites/under_hidden.svg"}]}]},
        {"name": "Off", "components": [{"type": "SpriteRenderer", "enabled": false, "sprite": "sprites/off.svg"}]},
        {"name": "Again", "components": [{"type": "SpriteRenderer", "sprite": "sprites/shown.svg"}]}]})");
    EXPECT_EQ(prefetchAndWait("scenes/a.json"), (std::vector<std::string>{"sprites/shown.svg", "sprites/child.png"}));

    // Changed on disk after the parse: the load builds what was parsed, not the file as it is now.
    write("scenes/a.json", R"({"objects": []})");
    plat::Scene scene("a", 0);
    std::string error;
    ASSERT_TRUE(plat::SceneLoader::loadFile(scene, "scenes/a.json", error, false)) << error;
    EXPECT_NE(scene.find("Shown/Child"), nullptr);
    EXPECT_NE(scene.find("Hidden"), nullptr) << "inactive objects are built all the same";

    plat::Scene again("a", 0);
    ASSERT_TRUE(plat::SceneLoader::loadFile(again, "scenes/a.json", error, false)) << error;
    EXPECT_EQ(again.find("Shown"), nullptr) << "the prefetched document serves one load; the next reads the file";
}

TEST_F(ScenePrefetchTest, ABrokenOrUnreadableFileFailsAsAPlainLoadFailsAndNamesNoSprites) {
    struct Case {
        const char* what;
        const char* text;  // null: no such file
    };
    const Case cases[] = {
        {"syntax error", R"({"objects": [ {"name": "A"} )"},
        {"sprite outside the assets folder",
         R"({"objects": [{"name": "A", "components": [{"type": "SpriteRenderer", "sprite": "../../etc/x.png"}]}]})"},
        {"no such file", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove(assets_.file("scenes/b.json"));
        if (c.text) write("scenes/b.json", c.text);
        plat::Scene plain("b", 0);
        std::string plainError, error;
        EXPECT_FALSE(plat::SceneLoader::loadFile(plain, "scenes/b.json", plainError, false));
        // The load waits for the prefetch's thread, which hands out sprites before it ends.
        auto named = std::make_shared<std::vector<std::string>>();
        plat::SceneLoader::prefetch("scenes/b.json", [named](std::vector<std::string> s) { *named = std::move(s); });
        plat::Scene scene("b", 0);
        EXPECT_FALSE(plat::SceneLoader::loadFile(scene, "scenes/b.json", error, false));
        EXPECT_EQ(error, plainError);
        EXPECT_TRUE(named->empty()) << named->front();
    }
}

TEST_F(ScenePrefetchTest, ALoadOfAnotherFileReadsThatFile) {
    write("scenes/a.json", R"({"objects": [{"name": "FromA"}]})");
    write("scenes/c.json", R"({"objects": [{"name": "FromC"}]})");
    prefetchAndWait("scenes/a.json");
    plat::Scene scene("c", 0);
    std::string error;
    ASSERT_TRUE(plat::SceneLoader::loadFile(scene, "scenes/c.json", error, false)) << error;
    EXPECT_NE(scene.find("FromC"), nullptr);
    EXPECT_EQ(scene.find("FromA"), nullptr);
    plat::Scene a("a", 0);
    ASSERT_TRUE(plat::SceneLoader::loadFile(a, "scenes/a.json", error, false)) << error;
    EXPECT_NE(a.find("FromA"), nullptr);
}

}  // namespace
