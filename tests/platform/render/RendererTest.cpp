/*
 * Draws small scenes through plat::Renderer into an in-memory 1280x720 surface and checks the
 * pixels that come out. The fixture writes its own pictures to a temporary assets directory, sets
 * up a software SDL renderer over the surface and gives the scene a camera that looks at world (2,
 * 1). Its helpers create objects and put them on a pending list; draw() activates what is pending,
 * renders the scene and flushes SDL, after which the pixel readers may be used. Expectations are
 * worked out by hand from 72 pixels per world unit, or from canvas offsets in pixels from the
 * screen centre. Screen size, assets directory, time and the recent log lines are process-wide
 * state, so tests set, clear or restore them around their checks.
 */
#include "platform/render/Renderer.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "platform/render/Camera.h"
#include "platform/core/Log.h"
#include "platform/render/ParticleSystem.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/core/Random.h"
#include "platform/ui/RectTransform.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneLoader.h"
#include "platform/render/Screen.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/core/Time.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiScrollbar.h"
#include "platform/ui/UiSlider.h"
#include "platform/ui/UiText.h"

namespace {

namespace fs = std::filesystem;
using plat::Color;
using plat::Vec3;

struct Rgb {
    int r, g, b;
};

// Compares channel by channel, so a colour passes when no channel is off by more than tol. The
// default of 12 leaves room for rounding in blending and scaling; callers raise it for
// half-transparent colours or pixels close to an edge.
bool near(Rgb a, Rgb b, int tol = 12) {
    return std::abs(a.r - b.r) <= tol && std::abs(a.g - b.g) <= tol && std::abs(a.b - b.b) <= tol;
}

// Lets a failed expectation print the colour it found after its message.
std::ostream& operator<<(std::ostream& os, Rgb c) { return os << "(" << c.r << "," << c.g << "," << c.b << ")"; }

// The same blue twice, in 0..255 for reading pixels and in 0..1 for the camera. The two must stay
// equal, because whatever differs from kBg counts as drawn ink.
constexpr Rgb kBg{0, 0, 255};
constexpr Color kBgColor{0, 0, 1, 1};

class RendererTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // Has to come before SDL_Init, which picks the video driver. The last argument 0 leaves a
        // driver already set in the environment in place.
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
        IMG_Init(IMG_INIT_PNG);
    }

    void SetUp() override {
        // Must match the size of the surface made below: atScreen() turns y around with 720 and
        // the expected positions assume a centre at (640, 360).
        plat::Screen::setSize(1280, 720);
        oldAssets_ = plat::SceneLoader::assetsDir();
        // The process id keeps test processes running side by side out of each other's files.
        // Tests of one process reuse the name, as TearDown() removes the directory each time.
        dir_ = fs::temp_directory_path() / ("ragroom_renderer_" + std::to_string(::getpid()));
        fs::create_directories(dir_);
        plat::SceneLoader::setAssetsDir(dir_.string());
        writeSolidPng("white.png", 255, 255, 255);
        writeSolidPng("red.png", 255, 0, 0);
        // Exists but cannot be decoded, which is a different failure from a path with no file. The
        // temporary stream closes at the end of the statement, so the text is on disk before
        // anything reads it.
        std::ofstream(dir_ / "broken.png") << "this is not a picture";
        std::ofstream(dir_ / "green.svg")
            << R"(<svg xmlns="http://www.w3.org/2000/svg" width="16" height="16"><rect width="16" height="16" fill="#00ff00"/></svg>)";

        // The software renderer draws straight into this surface, which lets at() read pixels from
        // memory without asking SDL to copy them back.
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_ARGB8888);
        ASSERT_NE(surface_, nullptr);
        sdl_ = SDL_CreateSoftwareRenderer(surface_);
        ASSERT_NE(sdl_, nullptr);
        ASSERT_TRUE(renderer_.init(sdl_));

        auto* cam = scene_.createObject("Cam");
        camera_ = cam->add<plat::Camera>();
        camera_->background = kBgColor;
        camera_->orthographicSize = 5;  // 72 pixels per unit on a 720 pixel screen
        // Away from the origin on purpose of the expected numbers: world (2, 1) lands on the
        // screen centre, so a sprite drawn without regard to the camera would miss its place by
        // 144 and 72 pixels.
        cam->transform().setPosition({2, 1, -10});
        created_.push_back(cam);
    }

    void TearDown() override {
        // The order matters: the renderer's textures belong to sdl_, and sdl_ draws into surface_,
        // so each goes before what it depends on.
        renderer_.shutdown();
        SDL_DestroyRenderer(sdl_);
        SDL_FreeSurface(surface_);
        plat::SceneLoader::setAssetsDir(oldAssets_);
        std::error_code ec;
        // The error_code overload does not throw on a file system failure, so leftover files
        // cannot fail a test that has already finished.
        fs::remove_all(dir_, ec);
    }

    // One opaque colour all over, so scaling and filtering give the same colour at every point
    // inside the sprite and a probe does not depend on the sampling.
    void writeSolidPng(const std::string& name, Uint8 r, Uint8 g, Uint8 b) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, r, g, b, 255));
        IMG_SavePNG(s, (dir_ / name).c_str());
        SDL_FreeSurface(s);
    }

    // The object stays pending in created_ until the next draw(), so components added right after
    // this call are in place before it is activated.
    plat::SceneObject* make(const std::string& name, plat::SceneObject* parent = nullptr) {
        auto* o = scene_.createObject(name, parent);
        created_.push_back(o);
        return o;
    }

    // Sets position, picture, size and order before activation. at and size are in world units:
    // with the fixture's camera a size of {1, 1} covers 72x72 pixels.
    plat::SpriteRenderer* sprite(const std::string& name, const std::string& file, Vec3 at, plat::Vec2 size,
                                 int order = 0) {
        auto* o = make(name);
        o->transform().setPosition(at);
        auto* sr = o->add<plat::SpriteRenderer>();
        sr->sprite = {file};
        sr->size = size;
        sr->sortingOrder = order;
        return sr;
    }

    // size and offset are canvas pixels with y pointing up. An element without a parent is placed
    // from the screen centre, so offset {300, 0} puts its middle at screen (940, 360); with a
    // parent the offset counts from the parent.
    plat::RectTransform* element(const std::string& name, plat::SceneObject* parent, plat::Vec2 size,
                                 plat::Vec2 offset = {}) {
        auto* o = make(name, parent);
        o->transform().setLocalPosition({offset.x, offset.y, 0});
        auto* rt = o->add<plat::RectTransform>();
        rt->size = size;
        return rt;
    }

    void draw() {
        // Only objects made since the last draw are handed over, and the list is cleared
        // afterwards so that a second draw() does not activate them again.
        if (!created_.empty()) scene_.activateNewObjects(created_);
        created_.clear();
        renderer_.draw(scene_);
        // SDL may hold back queued draw commands; without the flush the surface could still show
        // the frame before.
        SDL_RenderFlush(sdl_);
    }

    // A pixel in SDL coordinates (top-left origin).
    Rgb at(int x, int y) const {
        // pitch counts bytes and may include padding, so the row is found with byte arithmetic
        // first and only then read as 32-bit pixels.
        const auto* row = static_cast<const uint8_t*>(surface_->pixels) + y * surface_->pitch;
        const uint32_t p = reinterpret_cast<const uint32_t*>(row)[x];
        // ARGB8888 holds alpha in the top byte, then red, green and blue: 0xFFFF0000 reads as
        // {255, 0, 0}. Alpha is dropped.
        return {int((p >> 16) & 0xFF), int((p >> 8) & 0xFF), int(p & 0xFF)};
    }
    // A screen point in the game's coordinates (bottom-left origin).
    Rgb atScreen(float x, float y) const { return at(int(x), int(720 - y)); }
    // Goes through the camera's own mapping: world (4, 3) is 2 units from the camera on both axes,
    // so it becomes screen (640 + 144, 360 + 144) = (784, 504) and surface row 720 - 504 = 216.
    Rgb atWorld(float x, float y) const {
        const Vec3 s = camera_->worldToScreen({x, y, 0});
        return atScreen(s.x, s.y);
    }

    // Columns and rows (SDL coordinates) holding anything but the background, within a band.
    SDL_Rect inkBounds(int y0, int y1) const {
        // The minimums start above any coordinate and the maximums below, so the first ink pixel
        // sets all four, and maxX still at -1 means the band held none. Row y1 itself is not
        // scanned.
        int minX = 1 << 30, maxX = -1, minY = 1 << 30, maxY = -1;
        for (int y = y0; y < y1; ++y)
            for (int x = 0; x < 1280; ++x)
                if (!near(at(x, y), kBg, 40)) {
                    minX = std::min(minX, x), maxX = std::max(maxX, x);
                    minY = std::min(minY, y), maxY = std::max(maxY, y);
                }
        if (maxX < 0) return {0, 0, 0, 0};
        // Both edges are inclusive, hence the + 1: ink in columns 100 to 109 is 10 wide.
        return {minX, minY, maxX - minX + 1, maxY - minY + 1};
    }

    fs::path dir_;
    // The assets directory that was set before the test, put back in TearDown() because the loader
    // keeps it for the whole process.
    std::string oldAssets_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* sdl_ = nullptr;
    plat::Renderer renderer_;
    plat::Scene scene_{"t", 0};
    plat::Camera* camera_ = nullptr;
    // Objects of scene_ created but not yet activated. A test that uses a scene of its own must
    // activate its objects itself, as draw() passes this list to scene_.
    std::vector<plat::SceneObject*> created_;
};

TEST_F(RendererTest, SpritesLandWhereTheCameraSaysAndRotateCounterClockwise) {
    // Camera at (2, 1): world (4, 3) is 144 px right and 144 px up of the screen centre.
    renderer_.spriteDecoder()->start({"red.png", "green.svg"});  // decoded ahead, as at start-up
    sprite("Red", "red.png", {4, 3, 0}, {1, 1});
    // The bar is 3 long and 0.2 thick. Turned by 45 degrees, the point 0.7 right and 0.7 up of its
    // centre lies about 0.99 along it, within the half length of 1.5, while 0.7 right and 0.7 down
    // is far off it. A clockwise turn would swap the two results.
    auto* bar = sprite("Bar", "white.png", {-2, -2, 0}, {3, 0.2f});
    bar->gameObject()->transform().setRotation(45);
    auto* svg = sprite("Svg", "green.svg", {0, 3, 0}, {1, 1});
    draw();

    EXPECT_TRUE(near(atScreen(784, 504), {255, 0, 0})) << atScreen(784, 504);
    // (784, 216) is the red sprite mirrored about the middle row, where it would show if y were
    // not turned around.
    EXPECT_TRUE(near(atScreen(784, 720 - 504), kBg)) << "y must be turned around for SDL";
    // The sprite is one unit wide around (4, 3), so it ends at x = 4.5: 4.45 is just inside and
    // 4.6 just outside, which checks its size as well as its place.
    EXPECT_TRUE(near(atWorld(4.45f, 3.45f), {255, 0, 0}));
    EXPECT_TRUE(near(atWorld(4.6f, 3), kBg));

    // Rotated 45 degrees counter-clockwise the bar runs from bottom-left to top-right.
    EXPECT_TRUE(near(atWorld(-1.3f, -1.3f), {255, 255, 255})) << atWorld(-1.3f, -1.3f);
    EXPECT_TRUE(near(atWorld(-1.3f, -2.7f), kBg)) << atWorld(-1.3f, -2.7f);

    EXPECT_TRUE(near(atWorld(0, 3), {0, 255, 0})) << "SVG sprites load too";
    svg->color = {1, 0, 0, 0.5f};  // tinted green times red is black, at half strength over blue
    draw();
    EXPECT_TRUE(near(atWorld(0, 3), {0, 0, 128}, 20)) << atWorld(0, 3);
}

TEST_F(RendererTest, SortingOrderThenCreationOrderDecidesWhatIsOnTop) {
    struct Case {
        int firstOrder, secondOrder;
        Rgb expected;  // the first is red, the second white
    };
    // The first case has the earlier sprite win by its order, the second has the later one win by
    // its order, and in the third the orders tie and the later creation goes on top.
    for (const Case c : {Case{1, 0, {255, 0, 0}}, Case{0, 1, {255, 255, 255}}, Case{3, 3, {255, 255, 255}}}) {
        // A scene for each case, so that sprites of the case before cannot cover the centre.
        // Camera and sprites share their default position, which puts both sprites at (640, 360).
        plat::Scene local("s", 0);
        auto* cam = local.createObject("Cam");
        auto* cc = cam->add<plat::Camera>();
        cc->background = kBgColor;
        auto* a = local.createObject("A");
        auto* sa = a->add<plat::SpriteRenderer>();
        sa->sprite = {"red.png"};
        sa->sortingOrder = c.firstOrder;
        auto* b = local.createObject("B");
        auto* sb = b->add<plat::SpriteRenderer>();
        sb->sprite = {"white.png"};
        sb->sortingOrder = c.secondOrder;
        // These objects belong to local, so they go to it directly and not through created_ and
        // draw(), which work on scene_.
        local.activateNewObjects({cam, a, b});
        renderer_.draw(local);
        SDL_RenderFlush(sdl_);
        EXPECT_TRUE(near(atScreen(640, 360), c.expected)) << c.firstOrder << " vs " << c.secondOrder;

        // What is switched off is not drawn at all.
        b->setActive(false);
        // One sprite is switched off through its object and the other through its component, so
        // both ways of hiding are covered by the one background check.
        sa->setEnabled(false);
        renderer_.draw(local);
        SDL_RenderFlush(sdl_);
        EXPECT_TRUE(near(atScreen(640, 360), kBg));
    }

    // Enough sprites that an unstable sort would shuffle equal orders: the last one created among
    // the highest order must end up on top.
    for (int i = 0; i < 59; ++i)
        sprite("S" + std::to_string(i), i == 56 ? "white.png" : "red.png", {2, 1, 0}, {1, 1}, i % 3);
    // Orders run 0, 1, 2, 0, ... over i = 0..58. The highest, 2, falls on i = 2, 5, ..., 56, so
    // the white sprite at 56 is the last created among them; 57 and 58 have orders 0 and 1 and
    // belong underneath.
    draw();
    EXPECT_TRUE(near(atScreen(640, 360), {255, 255, 255}));
}

// The scene keeps what it draws in its own order; a sprite added later to an object made earlier
// still sits where a walk of the objects meets it, under the sprites of later objects.
TEST_F(RendererTest, ASpriteAddedToAnEarlierObjectDrawsInTheSceneOrderOfItsObject) {
    auto* early = make("Early");
    early->transform().setPosition({2, 1, 0});
    sprite("Late", "white.png", {2, 1, 0}, {1, 1});
    draw();
    // Added after both objects were activated and drawn. A renderer that simply appended new
    // sprites to its list would put this red one on top.
    auto* added = early->add<plat::SpriteRenderer>();
    added->sprite = {"red.png"};
    draw();
    EXPECT_TRUE(near(atScreen(640, 360), {255, 255, 255})) << "the later object stays on top";
    // Changed in place between two frames with no call to announce it, so the order has to be
    // noticed when the scene is next drawn.
    added->sortingOrder = 1;
    draw();
    EXPECT_TRUE(near(atScreen(640, 360), {255, 0, 0})) << "until the order says otherwise";
}

// A sprite keeps the picture it was last drawn with, so its path is looked up once: what it keeps
// must follow a path changed in place, a renderer that dropped its pictures and another renderer.
TEST_F(RendererTest, ASpriteDrawsWhatItsPathNamesNowWhicheverRendererDrawsIt) {
    // The name has as many letters as "red.png", so the path can be rewritten below without
    // changing its length.
    writeSolidPng("grn.png", 0, 255, 0);
    auto* sr = sprite("S", "red.png", {2, 1, 0}, {1, 1});
    // Covers the same lookup for the interface. Its middle is at screen (940, 360), clear of the
    // sprite, which spans 604 to 676.
    auto* img = element("Img", nullptr, {100, 100}, {300, 0})->gameObject()->add<plat::UiImage>();
    img->sprite = {"red.png"};
    draw();
    ASSERT_TRUE(near(atScreen(640, 360), {255, 0, 0}));
    sr->sprite.path.replace(0, 3, "grn");  // the same length, in the same storage
    img->sprite.path = "white.png";
    draw();
    EXPECT_TRUE(near(atScreen(640, 360), {0, 255, 0})) << atScreen(640, 360);
    EXPECT_TRUE(near(atScreen(940, 360), {255, 255, 255})) << atScreen(940, 360);

    writeSolidPng("grn.png", 255, 0, 255);  // art changed on disk, as a renderer drops its pictures for
    // Without this the renderer may go on using the green picture it loaded; afterwards both its
    // own store and what the sprite remembers of it must count as stale.
    renderer_.clearCaches();
    draw();
    EXPECT_TRUE(near(atScreen(640, 360), {255, 0, 255})) << atScreen(640, 360);

    // Yellow is on disk while renderer_ still holds magenta, so the colour on screen tells which
    // renderer's picture was used.
    writeSolidPng("grn.png", 255, 255, 0);
    plat::Renderer other;
    ASSERT_TRUE(other.init(sdl_));
    other.draw(scene_);
    SDL_RenderFlush(sdl_);
    EXPECT_TRUE(near(atScreen(640, 360), {255, 255, 0})) << "another renderer has pictures of its own";
    // Ends the second renderer before the first draws again: the sprite was last drawn with the
    // second one's picture and must not hold on to it.
    other.shutdown();
    draw();
    EXPECT_TRUE(near(atScreen(640, 360), {255, 0, 255})) << "and the first still has its own";
}

// The interface is walked only where elements are; an element below objects that hold none (a
// label on a world object) is still found, wherever its holder moves, until the holder goes.
TEST_F(RendererTest, AnElementBelowObjectsWithoutElementsDrawsUntilItsHolderGoes) {
    // Neither this object nor Holder has a RectTransform, so the label is reached through two
    // levels without elements. The white sprite lands around (280, 144), away from the point
    // probed for the label.
    auto* world = sprite("World", "white.png", {-3, -2, 0}, {1, 1})->gameObject();
    auto* holder = make("Holder", world);
    auto* label = element("Label", holder, {100, 100}, {-300, 0});
    label->gameObject()->add<plat::UiImage>()->color = {1, 0, 0, 1};
    draw();
    EXPECT_TRUE(near(atScreen(340, 360), {255, 0, 0})) << atScreen(340, 360);
    auto* other = make("Other");
    // The label itself is untouched; only its holder changes roots. Whatever tells the renderer
    // which roots have elements below them has to move along with the holder.
    holder->transform().setParent(other);
    draw();
    EXPECT_TRUE(near(atScreen(340, 360), {255, 0, 0})) << "moved to another root " << atScreen(340, 360);
    scene_.destroy(holder);
    // The fixture's draw() does not process destroys, so this has to run before the label can be
    // expected to be gone.
    scene_.processDestroys();
    draw();
    EXPECT_TRUE(near(atScreen(340, 360), kBg)) << atScreen(340, 360);
    // The count came to Other with the holder and must leave with it, otherwise a root with no
    // elements would still be counted as having one.
    EXPECT_EQ(other->elementsBelow(), 0);
}

TEST_F(RendererTest, InterfaceDrawsParentsBeforeChildrenAndPressedButtonsShrinkAndDarken) {
    // The child is created before its parent, so only hierarchy order puts it on top.
    auto* child = element("Child", nullptr, {100, 100});
    child->gameObject()->add<plat::UiImage>()->color = {1, 0, 0, 1};
    auto* parent = element("Panel", nullptr, {400, 200});
    parent->gameObject()->add<plat::UiImage>()->color = {1, 1, 1, 1};
    // From here the later-created panel is the parent of the earlier-created child. Drawing by
    // creation order would leave the 100-pixel red child hidden under the 400-pixel panel.
    child->gameObject()->transform().setParent(parent->gameObject(), false);

    // Spans x 140 to 340 around 240, so the probe at 142 is two pixels inside the released button
    // and falls off it once it shrinks about its centre.
    auto* buttonRt = element("Button", nullptr, {200, 100}, {-400, 0});
    auto* buttonImg = buttonRt->gameObject()->add<plat::UiImage>();
    buttonImg->color = {0, 1, 0, 1};
    auto* button = buttonRt->gameObject()->add<plat::UiButton>();

    // Its black box would span x 765 to 815, so it would cover both the 780 and the 790 probe if
    // it were drawn.
    auto* hidden = element("Hidden", parent->gameObject(), {50, 50}, {150, 0});
    hidden->gameObject()->add<plat::UiImage>()->color = {0, 0, 0, 1};
    hidden->gameObject()->getComponent<plat::UiImage>()->setEnabled(false);
    draw();

    EXPECT_TRUE(near(atScreen(640, 360), {255, 0, 0})) << "child over parent";
    EXPECT_TRUE(near(atScreen(780, 360), {255, 255, 255})) << "parent around the child";
    EXPECT_TRUE(near(atScreen(790, 360), {255, 255, 255})) << "a disabled image is not drawn";
    EXPECT_TRUE(near(atScreen(142, 360), {0, 255, 0})) << "button edge while released";

    button->setPressed(true);
    draw();
    EXPECT_TRUE(near(atScreen(142, 360), kBg)) << "pressed button shrinks away from its edge";
    // Read at the button's centre, which stays covered when it shrinks. Only a range is asked for,
    // so the exact amount of darkening can change without touching the test; red near 0 shows it
    // is still a shade of green.
    const Rgb pressed = atScreen(240, 360);
    EXPECT_TRUE(pressed.g > 150 && pressed.g < 245 && pressed.r < 10) << "pressed button is darker " << pressed;
}

TEST_F(RendererTest, RoundedPanelsAndSlidersFillTheRightShape) {
    auto* panel = element("Panel", nullptr, {200, 100});
    auto* img = panel->gameObject()->add<plat::UiImage>();
    img->color = {1, 1, 1, 1};
    img->cornerRadius = 30;

    auto* bar = element("Bar", nullptr, {400, 40}, {0, -200});
    auto* slider = bar->gameObject()->add<plat::UiSlider>();
    slider->background = {0, 0, 0, 1};
    slider->fill = {1, 0, 0, 1};
    // Small enough that the probes at mid height stay clear of the rounded ends.
    slider->cornerRadius = 10;
    // A quarter of the 400-pixel bar is 100, so the fill ends at x = 440 + 100 = 540, between the
    // probes at 500 and 560.
    slider->setValue(0.25f);
    draw();

    // Panel spans x 540..740, y 310..410 (screen).
    EXPECT_TRUE(near(atScreen(641, 361), {255, 255, 255}));
    EXPECT_TRUE(near(atScreen(542, 361), {255, 255, 255})) << "straight edges stay filled";
    // The top-left arc is centred on (570, 380) with radius 30. (542, 408) is 28 away on both
    // axes, about 39.6 in all, so it is cut; (560, 390) is about 14 away and stays filled.
    EXPECT_TRUE(near(atScreen(542, 408), kBg)) << "the corner is cut";
    EXPECT_TRUE(near(atScreen(560, 390), {255, 255, 255})) << "inside the corner arc";
    // The arc's edge is blended, not stair-stepped: some pixel along the diagonal is in between.
    bool blended = false;
    // Walks from the panel's top-left corner inwards, with the half steps aiming at pixel centres.
    // The arc crosses this diagonal about 30 - 30 / 1.414 = 8.8 pixels in. Red is 0 in the
    // background and 255 in the panel, so a value between 30 and 225 is a blended edge.
    for (int d = 0; d < 30 && !blended; ++d) {
        const Rgb p = atScreen(540.0f + d + 0.5f, 410.0f - d - 0.5f);
        blended = p.r > 30 && p.r < 225;
    }
    EXPECT_TRUE(blended);

    // Bar spans x 440..840, y 140..180; a quarter is filled.
    EXPECT_TRUE(near(atScreen(500, 160), {255, 0, 0}));
    EXPECT_TRUE(near(atScreen(560, 160), {0, 0, 0}));
    EXPECT_TRUE(near(atScreen(700, 160), {0, 0, 0}));
}

TEST_F(RendererTest, MixedScriptTextUsesBothFontsOnOneLine) {
    plat::FontSet& fonts = renderer_.fonts();
    ASSERT_TRUE(fonts.ready());
    ASSERT_TRUE(fonts.hasCjk());

    // Ten characters: "Hi", a no-break space, six Cyrillic letters and a narrow no-break space.
    // With the three ideographs that makes the 13 glyphs expected below, of which the first ten
    // must use the Latin face.
    const std::string latin = "Hi\u00A0Привет\u202F";
    const std::string mixed = latin + "日本語";
    std::vector<plat::FontSet::PlacedGlyph> placed;
    fonts.layout(mixed, 32, true, 0, plat::TextAlign::Left, placed);
    ASSERT_EQ(placed.size(), 13u);
    for (size_t i = 0; i < placed.size(); ++i)
        EXPECT_EQ(placed[i].face, i < 10 ? plat::FontSet::Face::Latin : plat::FontSet::Face::Cjk)
            << "character " << i << ": no-break spaces come from the Latin font";
    EXPECT_NE(fonts.fontFile(plat::FontSet::Face::Cjk, false).find("DroidSansFallback"), std::string::npos);

    const SDL_Point latinSize = fonts.measure(latin, 32, true);
    const SDL_Point mixedSize = fonts.measure(mixed, 32, true);
    EXPECT_GT(mixedSize.x, latinSize.x + 60) << "three ideographs add width";

    // Drawn through the interface: white letters with a black outline, centred on the element.
    auto* label = element("Label", nullptr, {1000, 80}, {0, 200});
    // Size and weight are left at UiText's defaults; the width check below holds as long as these
    // match the bold 32 pixels measured above.
    auto* text = label->gameObject()->add<plat::UiText>();
    text->text = mixed;
    text->color = {1, 1, 1, 1};
    text->outline = 2;
    text->outlineColor = {0, 0, 0, 1};
    draw();
    // The element's centre is at screen y = 560, which is surface row 160, and it is 80 high. Rows
    // 100 to 220 therefore hold it with 20 to spare on both sides.
    const SDL_Rect box = inkBounds(100, 220);
    EXPECT_NEAR(box.x + box.w / 2, 640, 4);
    // The measure was taken without an outline, and an outline of 2 adds 2 pixels on the left and
    // 2 on the right.
    EXPECT_NEAR(box.w, mixedSize.x + 4, 8);
    bool white = false, black = false;
    int ideographInk = 0;  // the ideographs really carry ink: not boxes, not blanks
    for (int y = box.y; y < box.y + box.h; ++y)
        for (int x = box.x; x < box.x + box.w; ++x) {
            white = white || near(at(x, y), {255, 255, 255}, 10);
            black = black || near(at(x, y), {0, 0, 0}, 10);
            // Starts past the width of the Latin part plus both outline margins, so only white ink
            // of the ideographs is counted. An empty box or a blank would stay well below the 200
            // pixels asked for.
            if (x > box.x + latinSize.x + 4 && near(at(x, y), {255, 255, 255}, 60)) ++ideographInk;
        }
    EXPECT_TRUE(white && black);
    EXPECT_GT(ideographInk, 200);
}

// The size is looked for near where the full-size measure points; whatever the box, it must be the
// largest size that fits, or the smallest allowed when none does.
TEST_F(RendererTest, FitSizeIsTheLargestSizeThatFitsTheBoxWhateverLimitsIt) {
    plat::FontSet& fonts = renderer_.fonts();
    struct Box {
        const char* what;
        std::string text;
        int px, outline;
        float w, h;
    };
    // Comparisons with NaN are false, so no size counts as fitting and the smallest allowed size
    // has to come back, rather than a search that does not end or a nonsense size.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const Box boxes[] = {
        {"width limits", "A rather long label that cannot fit", 48, 2, 300, 60},
        {"height limits", "Tall", 64, 0, 1000, 30},
        {"both, with a thick outline", "Outlined words", 40, 6, 150, 40},
        {"two lines", "First line\nand a second, longer one", 36, 1, 220, 50},
        {"Japanese and Latin", "日本語 and more", 40, 2, 120, 40},
        {"nothing fits", "Far too long for a box this small", 30, 0, 10, 5},
        {"fits at full size", "OK", 20, 0, 400, 100},
        {"a box that is not a number", "Label", 30, 0, nan, 40},
        {"full size is the smallest allowed", "Long label", 6, 0, 5, 5},
    };
    for (const Box& b : boxes) {
        SCOPED_TRACE(b.what);
        // The reference for a fit: text measured at this size, outline included, is within the box
        // on both axes.
        auto fitsAt = [&](int px) {
            const SDL_Point m = fonts.measure(b.text, px, false, b.outline);
            return static_cast<float>(m.x) <= b.w && static_cast<float>(m.y) <= b.h;
        };
        const int size = fonts.fitSize(b.text, b.px, false, b.outline, b.w, b.h);
        ASSERT_GE(size, std::min(6, b.px));
        ASSERT_LE(size, b.px);
        // The smallest size allowed is 6, or the full size where that is smaller. It is also the
        // answer when nothing fits: 30-pixel text for a 10x5 box comes back as 6.
        int largest = std::min(6, b.px);
        // Tries every size from the top down and stops at the first that fits, which is slow but
        // needs no assumption about how width grows with size. fitSize() must agree exactly.
        for (int px = b.px; px > largest; --px)
            if (fitsAt(px)) {
                largest = px;
                break;
            }
        EXPECT_EQ(size, largest);
    }
}

TEST_F(RendererTest, FitToRectShrinksTextIntoItsElementAndLinesStack) {
    plat::FontSet& fonts = renderer_.fonts();
    const std::string longText = "A rather long label that cannot fit";
    const int fitted = fonts.fitSize(longText, 48, true, 2, 300, 60);
    EXPECT_LT(fitted, 48);
    const SDL_Point m = fonts.measure(longText, fitted, true, 2);
    EXPECT_LE(m.x, 300);
    // One size more is already too wide, so it is the width of 300 and not the height of 60 that
    // limits this text.
    EXPECT_GT(fonts.measure(longText, fitted + 1, true, 2).x, 300) << "the largest size that fits";

    const SDL_Point one = fonts.measure("Line", 32, false);
    const SDL_Point two = fonts.measure("Line\nLine", 32, false);
    EXPECT_EQ(two.x, one.x);
    // Line spacing may be a little less than the height measured for a single line, hence the 4
    // pixels of slack.
    EXPECT_GE(two.y, 2 * one.y - 4);

    auto* rt = element("Label", nullptr, {300, 60});
    // fitToRect is not set here; the first half relies on fitting being on by default.
    auto* text = rt->gameObject()->add<plat::UiText>();
    text->text = longText;
    text->fontSize = 48;
    // With no outline the ink bounds are those of the letters alone, to be compared with the
    // element's span of 640 - 150 = 490 to 790.
    text->outline = 0;
    draw();
    SDL_Rect box = inkBounds(200, 520);
    EXPECT_GE(box.x, 490);
    EXPECT_LE(box.x + box.w, 790);
    EXPECT_GT(box.w, 200) << "shrunk, not vanished";

    text->fitToRect = false;
    draw();
    box = inkBounds(200, 520);
    EXPECT_GT(box.w, 400) << "without fitting the text overflows its element";
}

// An atlas page of two solid halves, red on the left and green on the right, each sprite's
// rectangle 2 px inside its half as the art tools pack them.
void writeAtlasPage(const fs::path& file) {
    // The sprites' rectangles on this page are {2, 2, 8, 8} and {14, 2, 8, 8}. The 2 pixels around
    // each have its own colour, so filtering at an edge changes nothing, while a sprite taking
    // pixels from too far out would show the other colour.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 24, 12, 32, SDL_PIXELFORMAT_ARGB8888);
    const SDL_Rect left{0, 0, 12, 12}, right{12, 0, 12, 12};
    SDL_FillRect(s, &left, SDL_MapRGBA(s->format, 255, 0, 0, 255));
    SDL_FillRect(s, &right, SDL_MapRGBA(s->format, 0, 255, 0, 255));
    IMG_SavePNG(s, file.c_str());
    SDL_FreeSurface(s);
}

// What SDL_ttf draws for a line: the outline face in the outline colour, the letters `outline`
// pixels right and down of it, on the background. Each label drawn from the glyph pages must look
// the same, merged into one call or not.
TEST_F(RendererTest, TextFromTheGlyphPagesLooksAsTheFontDrawsTheLine) {
    struct Line {
        std::string text;
        int px;
        bool bold;
        int outline;
    };
    const Line lines[] = {
        {"Again +125", 32, true, 0},   {"jumpy Ty fj", 17, false, 0}, {"Привет, мир", 24, true, 2},
        {"+25 coins!", 40, true, 3},   {"Wave 7/10", 20, false, 1},
    };
    plat::FontSet& fonts = renderer_.fonts();
    auto* rt = element("Label", nullptr, {1200, 120});
    auto* label = rt->gameObject()->add<plat::UiText>();
    label->fitToRect = false;
    label->color = {1, 1, 1, 1};
    label->outlineColor = {0, 0, 0, 1};
    for (const Line& l : lines) {
        // The reference picture is built by SDL_ttf alone, on the same background colour, so that
        // differences come from the glyph pages and not from the blending underneath.
        SDL_Surface* expected = SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_FillRect(expected, nullptr, SDL_MapRGB(expected->format, kBg.r, kBg.g, kBg.b));
        // The same file the renderer uses for this weight. The sample lines are Latin and
        // Cyrillic, so the Latin face is enough for all of them.
        const std::string& file = fonts.fontFile(plat::FontSet::Face::Latin, l.bold);
        // The rim goes first so that the letters land on top of it. A line with outline 0 has no
        // rim to draw.
        for (const bool rim : {true, false}) {
            if (rim && l.outline == 0) continue;
            TTF_Font* f = TTF_OpenFont(file.c_str(), l.px);
            ASSERT_NE(f, nullptr);
            if (rim) TTF_SetFontOutline(f, l.outline);
            SDL_Surface* s = TTF_RenderUTF8_Blended(f, l.text.c_str(), rim ? SDL_Color{0, 0, 0, 255} : SDL_Color{255, 255, 255, 255});
            // An outlined render is larger by the outline on every side, so the letters move in by
            // the same amount to sit in its middle: with an outline of 3 the rim goes to (100,
            // 300) and the letters to (103, 303).
            SDL_Rect to{100 + (rim ? 0 : l.outline), 300 + (rim ? 0 : l.outline), 0, 0};
            SDL_BlitSurface(s, nullptr, expected, &to);
            SDL_FreeSurface(s);
            TTF_CloseFont(f);
        }
        label->text = l.text;
        label->fontSize = l.px;
        label->bold = l.bold;
        label->outline = l.outline;
        for (const bool merge : {false, true}) {
            SCOPED_TRACE(l.text + (merge ? ", merged" : ", one call per glyph"));
            renderer_.setMergesDraws(merge);
            draw();
            // Compared ink box to ink box: where the label stands on screen is another test's.
            auto inkOf = [&](auto pixel) {
                // While scanning, w and h hold the right and bottom edges found so far; they
                // become a width and a height only in the return.
                SDL_Rect box{1 << 30, 1 << 30, -1, -1};
                for (int y = 0; y < 720; ++y)
                    for (int x = 0; x < 1280; ++x)
                        if (!near(pixel(x, y), kBg, 40)) {
                            box.x = std::min(box.x, x), box.y = std::min(box.y, y);
                            box.w = std::max(box.w, x), box.h = std::max(box.h, y);
                        }
                return SDL_Rect{box.x, box.y, box.w - box.x + 1, box.h - box.y + 1};
            };
            auto want = [&](int x, int y) {
                const uint32_t p = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(expected->pixels) +
                                                                     y * expected->pitch)[x];
                return Rgb{int((p >> 16) & 0xFF), int((p >> 8) & 0xFF), int(p & 0xFF)};
            };
            const SDL_Rect got = inkOf([&](int x, int y) { return at(x, y); });
            const SDL_Rect ref = inkOf(want);
            // The boxes must have the same size before pixels are paired up by offset from their
            // corners, otherwise the comparison would read outside the ink of one of them.
            ASSERT_EQ(got.w, ref.w);
            ASSERT_EQ(got.h, ref.h);
            int off = 0, worst = 0;
            for (int y = 0; y < ref.h; ++y)
                for (int x = 0; x < ref.w; ++x) {
                    const Rgb a = at(got.x + x, got.y + y), b = want(ref.x + x, ref.y + y);
                    const int d = std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
                    worst = std::max(worst, d);
                    if (d > 24) ++off;
                }
            // At most one pixel in 200 may differ clearly, which allows for rounding along glyph
            // edges: for a box of 200 by 40 that is 40 pixels.
            EXPECT_LE(off, ref.w * ref.h / 200) << "pixels off by more than 24 of 255; the worst by " << worst;
        }
        SDL_FreeSurface(expected);
    }
}

// A fading label fades as one picture: half faded, where its letters are drawn solid they show
// their colour half over the background, not darkened by the outline round them.
TEST_F(RendererTest, AHalfFadedOutlinedLabelShowsTheBackgroundThroughItsLettersNotItsOutline) {
    struct Line {
        std::string text;
        int px;
        bool bold;
        int outline;
    };
    const Line lines[] = {{"+25", 38, true, 4}, {"Wave 7/10", 20, false, 1}, {"Привет", 24, true, 2}};
    constexpr Rgb kFill{255, 255, 0};
    // Half of each colour, rounded: yellow {255, 255, 0} over blue {0, 0, 255} gives {128, 128,
    // 128}.
    const Rgb halfOver{(kFill.r + kBg.r + 1) / 2, (kFill.g + kBg.g + 1) / 2, (kFill.b + kBg.b + 1) / 2};
    auto* rt = element("Label", nullptr, {1200, 120});
    auto* label = rt->gameObject()->add<plat::UiText>();
    label->fitToRect = false;
    for (const Line& l : lines) {
        SCOPED_TRACE(l.text);
        label->text = l.text;
        label->fontSize = l.px;
        label->bold = l.bold;
        label->outline = l.outline;
        label->color = {1, 1, 0, 1};
        label->outlineColor = {0, 0, 0, 1};
        draw();
        // Marks the pixels that show the pure letter colour at full strength. Tolerance 0 leaves
        // out the blended edges, where the outline may rightly show through.
        std::vector<bool> solid;
        for (int y = 0; y < 720; ++y)
            for (int x = 0; x < 1280; ++x) solid.push_back(near(at(x, y), kFill, 0));
        // Both colours fade together. Drawn one over the other, the black outline would first turn
        // blue into {0, 0, 128} and the letters then into {128, 128, 64}; that blue is 64 short of
        // the expected 128, well past the tolerance of 12.
        label->color.a = label->outlineColor.a = 0.5f;
        draw();
        int letters = 0, dark = 0;
        Rgb worst = halfOver;
        for (int y = 0; y < 720; ++y)
            for (int x = 0; x < 1280; ++x)
                if (solid[static_cast<size_t>(y * 1280 + x)]) {
                    ++letters;
                    if (!near(at(x, y), halfOver)) ++dark, worst = at(x, y);
                }
        // Without any solid pixels the check for dark ones would pass while testing nothing.
        EXPECT_GT(letters, 0);
        EXPECT_EQ(dark, 0) << "of " << letters << " solid letter pixels, such as " << worst << " for " << halfOver;
    }
}

// A counter that changes every frame draws from glyphs already on the page, and a label over a
// sprite of the interface's atlas page goes out in the sprite's draw call.
TEST_F(RendererTest, ACountingLabelReusesItsGlyphsAndJoinsTheCallOfTheSpriteUnderIt) {
    fs::create_directories(dir_ / "sprites/atlas");
    writeAtlasPage(dir_ / "sprites/atlas/p.png");
    // A sprite's entry is the page's number in "pages" followed by x, y, width and height, so
    // coin.svg is the left half of page 0. There is no coin.svg file here; the picture can only
    // come from the page.
    std::ofstream(dir_ / plat::Renderer::kAtlasIndex)
        << R"({"pages": ["sprites/atlas/p.png"], "sprites": {"sprites/ui/coin.svg": [0, 2, 2, 8, 8]}, "whites": [[14, 2, 8, 8]]})";
    // The index was written after SetUp() started the renderer, so it has to drop what it knows
    // and read the assets again.
    renderer_.clearCaches();
    renderer_.setMergesDraws(true);
    auto* panel = element("Panel", nullptr, {300, 60});
    panel->gameObject()->add<plat::UiImage>()->sprite = {"sprites/ui/coin.svg"};
    auto* counter = element("Counter", panel->gameObject(), {300, 60});
    auto* text = counter->gameObject()->add<plat::UiText>();
    auto* rim = element("Rim", nullptr, {320, 70});
    rim->gameObject()->add<plat::UiImage>()->color = {0, 0, 0, 0.5f};  // a fill after the text
    size_t glyphs = 0;
    for (int i = 0; i < 120; ++i) {
        // Four digits each time, and a different number on each of the 120 frames: 1000, 1037,
        // 1074, and so on, up to 1999 at i = 27. All ten digits have appeared by i = 8.
        text->text = std::to_string(i * 37 % 1000 + 1000);
        draw();
        // Taken long after the last new digit was needed, so a later rise means that glyphs are
        // being added again although they are already on the page.
        if (i == 100) glyphs = renderer_.glyphs().glyphCount();
    }
    EXPECT_TRUE(renderer_.glyphs().hosted());
    EXPECT_EQ(renderer_.glyphs().pageCount(), 1u) << "the glyphs sit below the interface's sprites";
    EXPECT_EQ(renderer_.glyphs().glyphCount(), glyphs) << "ten digits, drawn with their outline, and nothing more";
    EXPECT_EQ(renderer_.drawStats().drawCalls, 1) << "sprite, label and fill in one call";
}

// A page that fills up is emptied for the glyphs that come next, after what was queued from it has
// been drawn: no label may show another glyph's pixels.
TEST_F(RendererTest, GlyphPagesThatFillUpAreEmptiedWithoutDrawingWrongGlyphs) {
    const char* texts[] = {"ABCDEFGHIJKLM", "NOPQRSTUVWXYZ", "abcdefghijklm", "nopqrstuvwxyz"};
    for (int i = 0; i < 4; ++i) {
        // Stacks the labels 120 pixels apart, from 240 above the centre down to 120 below it, so
        // no label covers another.
        auto* rt = element("Label" + std::to_string(i), nullptr, {1200, 60}, {0, 240.0f - 120.0f * static_cast<float>(i)});
        auto* text = rt->gameObject()->add<plat::UiText>();
        text->text = texts[i];
        text->fontSize = 40;
        text->fitToRect = false;
    }
    renderer_.setMergesDraws(true);
    draw();
    // Copies the surface as one block, which relies on rows of exactly 1280 * 4 bytes with no
    // padding. This frame, drawn with the default page setup, is the reference.
    std::vector<uint32_t> roomy(static_cast<const uint32_t*>(surface_->pixels),
                                static_cast<const uint32_t*>(surface_->pixels) + 1280 * 720);
    plat::Log::clearRecent();
    // One page that holds about one label's glyphs with their outlines.
    renderer_.glyphs().setPages(256, 1);
    // Twice, so that the second frame starts from a page already filled by the first and has to
    // empty it before its own first label is complete.
    draw();
    draw();
    const std::vector<uint32_t> cramped(static_cast<const uint32_t*>(surface_->pixels),
                                        static_cast<const uint32_t*>(surface_->pixels) + 1280 * 720);
    // Compared bit for bit, alpha included, since the same glyphs are drawn whichever page they
    // come from.
    EXPECT_TRUE(cramped == roomy) << "the same picture from a page emptied again and again";
    bool told = false;
    for (const std::string& line : plat::Log::recentLines()) told = told || line.find("glyph pages are full") != std::string::npos;
    EXPECT_TRUE(told);

    // A glyph larger than a whole page is left out, and said so, rather than drawn wrong.
    plat::Log::clearRecent();
    // Letters at 40 pixels with their outline do not fit a 16-pixel page even when it is empty, so
    // emptying it cannot help and the glyph has to be skipped.
    renderer_.glyphs().setPages(16, 1);
    draw();
    told = false;
    for (const std::string& line : plat::Log::recentLines()) told = told || line.find("larger than a glyph page") != std::string::npos;
    EXPECT_TRUE(told);
}

TEST_F(RendererTest, MissingOrBrokenArtIsLoggedOnceAndSkipped) {
    plat::Log::clearRecent();
    sprite("Missing", "nope/absent.png", {2, 1, 0}, {2, 2});
    auto* rt = element("Broken", nullptr, {100, 100}, {300, 0});
    rt->gameObject()->add<plat::UiImage>()->sprite = {"broken.png"};
    sprite("Fine", "red.png", {4, 3, 0}, {1, 1});
    draw();
    // The second frame meets the same failures again. The counts below stay at 1 only if a failed
    // path is remembered and not tried and logged in each frame.
    draw();

    EXPECT_TRUE(near(atScreen(640, 360), kBg));
    EXPECT_TRUE(near(atScreen(940, 360), kBg));
    EXPECT_TRUE(near(atScreen(784, 504), {255, 0, 0})) << "the rest of the frame still draws";
    int missing = 0, broken = 0;
    for (const std::string& line : plat::Log::recentLines()) {
        // The comparison adds 0 or 1 for each line, so this counts log lines that name the file,
        // whatever the rest of their wording.
        missing += line.find("nope/absent.png") != std::string::npos;
        broken += line.find("broken.png") != std::string::npos;
    }
    EXPECT_EQ(missing, 1);
    EXPECT_EQ(broken, 1);
}

TEST_F(RendererTest, SpritesOfAnAtlasDrawFromTheirRectangleOrFallBackToTheirOwnFile) {
    fs::create_directories(dir_ / "sprites/atlas");
    writeAtlasPage(dir_ / "sprites/atlas/p.png");
    // "white.png" also exists as a file of its own: white shows that the atlas was not used.
    struct Case {
        // second is the colour expected at the right-hand sprite: green when it comes from the
        // atlas, white when it falls back to its own file.
        std::string name, index;
        Rgb second;
    };
    const std::string page = R"("pages": ["sprites/atlas/p.png"])";
    // In the last case the rectangle runs from x = 20 to 28 on a page only 24 wide, so the entry
    // has to be turned down even though the page itself loads.
    const std::vector<Case> cases = {
        {"from the atlas", "{" + page + R"(, "sprites": {"left.svg": [0, 2, 2, 8, 8], "white.png": [0, 14, 2, 8, 8]}})",
         {0, 255, 0}},
        {"broken index", "{ not json", {255, 255, 255}},
        {"page missing", R"({"pages": ["sprites/atlas/gone.png"], "sprites": {"white.png": [0, 14, 2, 8, 8]}})",
         {255, 255, 255}},
        {"rectangle off the page", "{" + page + R"(, "sprites": {"white.png": [0, 20, 2, 8, 8]}})", {255, 255, 255}},
    };
    // left.svg has no file of its own, so it can appear only by way of the atlas, and it is
    // checked only where the index is good.
    auto* first = sprite("Left", "left.svg", {0, 1, 0}, {1, 1});
    auto* second = sprite("Right", "white.png", {4, 1, 0}, {2, 1});
    for (const Case& c : cases) {
        std::ofstream(dir_ / plat::Renderer::kAtlasIndex) << c.index;
        for (const bool merge : {false, true}) {
            // Needed for each round: the index on disk changes with the case, and both drawing
            // modes should start from nothing loaded.
            renderer_.clearCaches();
            renderer_.setMergesDraws(merge);
            // Turned and mirrored: the picture must still come from the sprite's own rectangle only.
            second->gameObject()->transform().setRotation(merge ? 30.0f : 0.0f);
            second->flipX = merge;
            draw();
            const std::string what = c.name + (merge ? ", merged" : ", one call each");
            EXPECT_TRUE(near(atWorld(4, 1), c.second)) << what << ": " << atWorld(4, 1);
            // Still inside the 2x1 sprite when it is turned by 30 degrees: the point is then about
            // 0.57 along it and 0.21 across, within the half sizes of 1 and 0.5.
            EXPECT_TRUE(near(atWorld(4.6f, 1.1f), c.second, 40)) << what << " near the end: " << atWorld(4.6f, 1.1f);
            if (c.name == "from the atlas") {
                EXPECT_TRUE(near(atWorld(0, 1), {255, 0, 0})) << what;
                EXPECT_TRUE(near(atWorld(0.4f, 1.4f), {255, 0, 0}, 40)) << what << ": a corner shows its own rectangle";
                // Both come from one page: one switch; merged, one call for both.
                EXPECT_EQ(renderer_.drawStats().textureSwitches, 1) << what;
                // Unmerged, two sprites take two calls but still bind the shared page once.
                EXPECT_EQ(renderer_.drawStats().drawCalls, merge ? 1 : 2) << what;
            }
        }
    }
    first->color = {1, 1, 1, 0.5f};
    renderer_.setMergesDraws(true);
    // The loop left the index with the bad rectangle on disk, so the good one is written back
    // before the caches are cleared.
    std::ofstream(dir_ / plat::Renderer::kAtlasIndex) << cases[0].index;
    renderer_.clearCaches();
    draw();
    // Red at half strength over blue gives {128, 0, 128}.
    EXPECT_TRUE(near(atWorld(0, 1), {128, 0, 128}, 20)) << "a tint travels with the merged sprite: " << atWorld(0, 1);
}

TEST_F(RendererTest, ParticlesDrawAtTheirSortingOrderAndFollowTheirColourOverLife) {
    plat::Random::seed(7);
    auto* bg = sprite("Floor", "white.png", {2, 1, 0}, {4, 4}, 10);
    auto* emitter = make("Emitter");
    emitter->transform().setPosition({2, 1, 0});
    auto* ps = emitter->add<plat::ParticleSystem>();
    ps->startColor = {1, 0, 0, 1};
    ps->endColor = {0, 1, 0, 1};
    // Constant size, no speed and no gravity keep the single particle at world (2, 1), covering
    // 1.5 to 2.5, so one probe can follow its colour. 3.2 is outside it and still on the floor,
    // which reaches to 4.
    ps->startSize = ps->endSize = 1;
    ps->speedMin = ps->speedMax = 0;
    ps->gravity = 0;
    ps->burst = 1;
    ps->lifetime = 2;
    ps->sortingOrder = 20;
    ps->playOnAwake = true;
    draw();
    ASSERT_EQ(ps->particles().size(), 1u);
    EXPECT_TRUE(near(atWorld(2, 1), {255, 0, 0})) << "over the floor: order 20 above 10";
    EXPECT_TRUE(near(atWorld(3.2f, 1), {255, 255, 255}));

    // draw() does not advance the particles, so time is moved by hand. One second of a lifetime of
    // 2 is half way, where red to green gives {128, 128, 0}.
    plat::Time::beginFrame(1.0f);
    ps->update();
    draw();
    EXPECT_TRUE(near(atWorld(2, 1), {128, 128, 0}, 20)) << "half way through its life " << atWorld(2, 1);

    ps->sortingOrder = 0;
    draw();
    EXPECT_TRUE(near(atWorld(2, 1), {255, 255, 255})) << "now under the floor";
    bg->setEnabled(false);

    // 1 + 1.5 = 2.5 seconds is past the lifetime of 2, so the particle has to be removed.
    plat::Time::beginFrame(1.5f);
    ps->update();
    EXPECT_TRUE(ps->particles().empty());
    // Time is shared by the whole process; later tests should not start with this frame's step.
    plat::Time::reset();
}

TEST_F(RendererTest, ScreenshotWritesTheFrameAsPng) {
    sprite("Red", "red.png", {4, 3, 0}, {1, 1});
    draw();
    const fs::path png = dir_ / "shot.png";
    ASSERT_TRUE(renderer_.saveScreenshot(png.string()));
    SDL_Surface* loaded = IMG_Load(png.c_str());
    ASSERT_NE(loaded, nullptr);
    // The loaded picture may have another channel order, so it is converted before the pixels are
    // read as 0xAARRGGBB.
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(argb, nullptr);
    EXPECT_EQ(argb->w, 1280);
    EXPECT_EQ(argb->h, 720);
    auto px = [&](int x, int y) {
        return reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(argb->pixels) + y * argb->pitch)[x] & 0xFFFFFF;
    };
    // Exact values, as the sprite is opaque and PNG loses nothing. World (4, 3) is screen (784,
    // 504), or row 216 counted from the top, which also shows that the file is not upside down.
    EXPECT_EQ(px(784, 216), 0xFF0000u);
    EXPECT_EQ(px(10, 10), 0x0000FFu);
    SDL_FreeSurface(argb);
}

}  // namespace

// The tests from here on stand outside the unnamed namespace, but its fixture and helpers remain
// visible in this source file.
TEST_F(RendererTest, ATurnedElementTurnsItsChildrenAboutItsCentre) {
    // A wheel at the screen centre with a marker on its rim, above the centre.
    auto* wheel = element("Wheel", nullptr, {300, 300});
    wheel->gameObject()->add<plat::UiImage>()->sprite = {"white.png"};
    auto* marker = element("Marker", wheel->gameObject(), {40, 40}, {0, 120});
    marker->gameObject()->add<plat::UiImage>()->color = {1, 0, 0, 1};
    draw();
    EXPECT_TRUE(near(atScreen(640, 480), {255, 0, 0}));
    wheel->gameObject()->transform().setLocalRotation(90);  // a quarter turn counter-clockwise
    draw();
    EXPECT_TRUE(near(atScreen(520, 360), {255, 0, 0})) << "the marker went round to the left";
    EXPECT_TRUE(near(atScreen(640, 480), {255, 255, 255})) << "and left the top";
    wheel->gameObject()->transform().setLocalRotation(45);
    draw();
    // At 45 degrees the marker's 120 pixels split into about 85 to the left and 85 up.
    EXPECT_TRUE(near(atScreen(640 - 85, 360 + 85), {255, 0, 0}));
    // 120 on both axes is about 170 from the centre along the diagonal, where the turned 300-pixel
    // square reaches only 150. Its corners now point along the axes and reach about 212, so the
    // probe at 200 is white although the unturned square ended at 150.
    EXPECT_TRUE(near(atScreen(640 + 120, 360 - 120), kBg)) << "the turned square's corner left the diagonal";
    EXPECT_TRUE(near(atScreen(640 + 200, 360), {255, 255, 255})) << "and now points along the axis";
}

TEST_F(RendererTest, AMaskCutsItsChildrenAndAScrollBarShowsWhereTheListStands) {
    auto* viewport = element("Viewport", nullptr, {400, 200});
    viewport->gameObject()->add<plat::UiMask>();
    // Taller than its viewport: the list spans y 60 to 660 and the viewport 260 to 460, so the
    // probes at 470 and 250 lie on the list but outside the mask.
    auto* list = element("List", viewport->gameObject(), {300, 600});
    list->gameObject()->add<plat::UiImage>()->color = {1, 0, 0, 1};
    auto* track = element("Track", nullptr, {20, 200}, {230, 0});
    auto* bar = track->gameObject()->add<plat::UiScrollbar>();
    // A quarter of the 200-pixel track is a handle of 50, covering y 410 to 460 at value 0 and 260
    // to 310 at value 1. The probes at 445 and 275 swap colours between the two.
    bar->handleShare = 0.25f;
    bar->trackColor = {0, 0, 0, 1};
    bar->handleColor = {1, 1, 1, 1};
    bar->travel = {0, 400};
    draw();
    EXPECT_TRUE(near(atScreen(640, 455), {255, 0, 0})) << "inside the viewport";
    EXPECT_TRUE(near(atScreen(640, 470), kBg)) << "the list goes on above, cut off";
    EXPECT_TRUE(near(atScreen(640, 250), kBg)) << "and below";
    EXPECT_TRUE(near(atScreen(870, 445), {255, 255, 255})) << "value 0: the handle at the top";
    EXPECT_TRUE(near(atScreen(870, 275), {0, 0, 0}));
    bar->setValue(1);
    draw();
    EXPECT_TRUE(near(atScreen(870, 275), {255, 255, 255})) << "value 1: the handle at the bottom";
    EXPECT_TRUE(near(atScreen(870, 445), {0, 0, 0}));
}

TEST_F(RendererTest, ParticlesOfAnInterfaceElementDrawInCanvasPixelsOverItsParent) {
    auto* panel = element("Panel", nullptr, {400, 200}, {200, 100});
    panel->gameObject()->add<plat::UiImage>()->color = {1, 1, 1, 1};
    // The panel's centre is at (840, 460), so 100 to its left puts the particle at (740, 460),
    // still on the white panel.
    auto* sparks = element("Sparks", panel->gameObject(), {10, 10}, {-100, 0});
    auto* ps = sparks->gameObject()->add<plat::ParticleSystem>();
    ps->startColor = ps->endColor = {1, 0, 0, 1};
    ps->startSize = ps->endSize = 40;  // pixels, as everything on the canvas
    ps->speedMin = ps->speedMax = 0;
    ps->gravity = 0;
    ps->burst = 1;
    ps->playOnAwake = true;
    draw();
    ASSERT_EQ(ps->particles().size(), 1u);
    EXPECT_TRUE(near(atScreen(740, 460), {255, 0, 0})) << "on the element, above its parent " << atScreen(740, 460);
    // The particle covers x 720 to 760, so 765 is panel again. Taken as world units, a size of 40
    // would be 2880 pixels and cover this point too.
    EXPECT_TRUE(near(atScreen(740 + 25, 460), {255, 255, 255})) << "forty pixels wide";
}

// Sizes a script sets in code skip the loader's ranges: a mask, a rounded panel and a fitted label
// far larger than any screen are drawn without overflowing the conversion to whole pixels (which the
// sanitizer build stops at), and what comes after them draws as usual.
TEST_F(RendererTest, AMaskAndARoundedPanelBeyondAnyScreenStillDraw) {
    // Close to the largest float and far beyond the range of int, so edges have to be limited
    // before they are converted to pixels.
    auto* viewport = element("Viewport", nullptr, {3e38f, 3e38f});
    viewport->gameObject()->add<plat::UiMask>();
    auto* panel = element("Panel", viewport->gameObject(), {3e38f, 3e38f});
    auto* img = panel->gameObject()->add<plat::UiImage>();
    img->color = {1, 0, 0, 1};
    img->cornerRadius = 3e38f;
    auto* text = element("Label", viewport->gameObject(), {3e38f, 100})->gameObject()->add<plat::UiText>();
    text->text = "wide";
    text->fitToRect = true;
    // Not a child of the viewport and drawn after it, so it shows at the centre only if the mask's
    // clip was ended and the huge shapes before it did not upset the frame.
    auto* marker = element("Marker", nullptr, {100, 100});
    marker->gameObject()->add<plat::UiImage>()->color = {0, 1, 0, 1};
    draw();
    EXPECT_TRUE(near(atScreen(640, 360), {0, 255, 0})) << "the mask's clip outlived it";
}
