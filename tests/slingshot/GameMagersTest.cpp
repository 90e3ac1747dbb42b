// The level manager: stars, coins and progress keys of a win by the shots used, the loss after the
// last shot, and a level that ends only once.
#include <gtest/gtest.h>

#include "platform/audio/Audio.h"
#include "platform/core/Log.h"
#include "platform/ui/UiText.h"
#include "slingshot/Baddie.h"
#include "slingshot/GameMagers.h"
#include "slingshot/SlyingShootHandler.h"
#include "slingshot/SlingshotFixture.h"

namespace {

plat::SaveStore& store() { return plat::SaveStore::shared(); }

int starsShown(SceneHarness& h) {
    int n = 0;
    for (const char* s : {"Canvas/Win/S0", "Canvas/Win/S1", "Canvas/Win/S2"}) n += h.object(s)->activeSelf() ? 1 : 0;
    return n;
}

TEST(GameMagers, AWinPaysByTheShotsUsedAndAlwaysRecordsTheLevel) {
    struct Case {
        int shots, stars, money;
        const char* key;
        const char* log;
        const char* label;
    } cases[] = {
        {1, 3, 30, "Star_27", "Star-3", "+30"},
        {2, 2, 20, "Star_17", nullptr, "+20"},
        {3, 1, 10, "Star_07", "Star-1", "+10"},
        {0, 0, 0, nullptr, nullptr, "kept"},  // every target died before the first launch
        {4, 0, 0, nullptr, nullptr, "kept"},
    };
    for (const Case& c : cases) {
        SceneHarness h(slingshotFixture());
        ASSERT_TRUE(h.loaded()) << h.error();
        store().setInt("money", 5);
        h.frame();
        GameMagers* level = GameMagers::instance.get();
        ASSERT_NE(level, nullptr);
        EXPECT_EQ(starsShown(h), 0) << "stars wait for the win";
        EXPECT_FALSE(h.object("Canvas/Lose")->activeSelf());
        level->_usedNumberOfShots = c.shots;
        h.get<Baddie>("Target")->DamageBaddie(3);
        h.runFor(0.25);
        EXPECT_FALSE(h.object("Canvas/Win")->activeSelf()) << "the win comes 0.3 s after the last death";
        h.runFor(0.1);
        EXPECT_TRUE(h.object("Canvas/Win")->activeSelf()) << c.shots;
        EXPECT_FALSE(h.get<SlyingShootHandler>("Sling")->enabled()) << "the slingshot stops reading input";
        EXPECT_EQ(starsShown(h), c.stars) << c.shots;
        EXPECT_EQ(store().getInt("money"), 5 + c.money) << c.shots;
        EXPECT_TRUE(store().hasKey("SceneId7"));
        for (const char* key : {"Star_07", "Star_17", "Star_27"})
            EXPECT_EQ(store().hasKey(key), c.key && std::string(key) == c.key) << c.shots << " " << key;
        EXPECT_EQ(h.get<plat::UiText>("Canvas/Win/Reward")->text, c.label);
        for (const char* line : {"Star-3", "Star-1"}) EXPECT_EQ(plat::Log::contains(line), c.log && std::string(line) == c.log) << c.shots;
    }
}

TEST(GameMagers, TheLastShotWithATargetLeftLosesAfterTheWaitAndWritesNothing) {
    SceneHarness h(slingshotFixture());
    h.frame();
    GameMagers* level = GameMagers::instance.get();
    level->UseShot();
    level->UseShot();
    EXPECT_TRUE(level->HasEnoughShots());
    level->UseShot();
    EXPECT_FALSE(level->HasEnoughShots());
    h.runFor(2.9);
    EXPECT_FALSE(h.object("Canvas/Lose")->activeSelf());
    h.runFor(0.2);
    EXPECT_TRUE(h.object("Canvas/Lose")->activeSelf());
    EXPECT_FALSE(h.object("Canvas/Win")->activeSelf());
    EXPECT_FALSE(h.get<SlyingShootHandler>("Sling")->enabled());
    EXPECT_TRUE(store().entries().empty()) << "a loss leaves the save store as it was";

    // A target dying after the lose panel showed does not turn the loss into a win.
    h.get<Baddie>("Target")->DamageBaddie(5);
    h.runFor(1);
    EXPECT_FALSE(h.object("Canvas/Win")->activeSelf());
    EXPECT_TRUE(store().entries().empty());
}

TEST(GameMagers, OnlyTheExactLastShotStartsTheFinalCheck) {
    SceneHarness h(slingshotFixture());
    h.frame();
    GameMagers* level = GameMagers::instance.get();
    level->_usedNumberOfShots = 4;
    level->CheckForLastShot();
    h.runFor(4);
    EXPECT_FALSE(h.object("Canvas/Lose")->activeSelf()) << "a count past the maximum starts nothing";
}

TEST(GameMagers, ALevelWonByBothChecksPaysOnceAndADeadTargetReportsOnce) {
    SceneHarness h(slingshotFixture());
    store().setInt("money", 0);
    h.frame();
    GameMagers* level = GameMagers::instance.get();
    for (int i = 0; i < 3; ++i) level->UseShot();
    h.runFor(1);
    // The last target dies within the wait after the last shot: the all-dead check wins at once,
    // and the check after the wait finds no target left either.
    auto* target = h.get<Baddie>("Target");
    const long popsBefore = plat::Audio::requestsFor("sounds/pop.wav");
    target->DamageBaddie(3);
    target->DamageBaddie(3);  // the same frame: the target is dead but not yet gone
    plat::Collision late;
    late.relativeVelocity = {9, 0};
    target->onCollisionEnter(late);
    h.runFor(3);
    EXPECT_TRUE(h.object("Canvas/Win")->activeSelf());
    EXPECT_EQ(store().getInt("money"), 10) << "one star, paid once";
    size_t poofs = 0;
    h.scene().forEachObject([&](plat::SceneObject& o) { poofs += o.name == "Poof"; });
    EXPECT_EQ(poofs, 1u) << "one death, one effect";
    EXPECT_EQ(plat::Audio::requestsFor("sounds/pop.wav") - popsBefore, 1);
}

}  // namespace
