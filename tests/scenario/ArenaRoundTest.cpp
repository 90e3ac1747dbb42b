// A round of the real arena played by the real program through a replay (arena_round.jsonl): one
// knife at the resting target, the shotgun and the pistol, rockets until it dies, then a bomb, a
// grenade and a push bomb on the fallen ragdoll. The save file, the log and the commit log must
// agree with what the arena's data says each hit pays and takes.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <set>

#include "platform/store/SaveStore.h"
#include "scenario/ArenaRun.h"
#include "support/GameLog.h"
#include "support/GameProcess.h"
#include "support/SaveFile.h"

namespace {

constexpr double kFrameTime = 0.0166667;
// When the replay's parts begin (seconds): the knife flies alone before the guns.
constexpr double kGunsFrom = 2.0, kRocketsFrom = 4.9;

struct Hit {
    long long damage;
    int paysPerHit;
};

long long frameAt(double seconds) { return static_cast<long long>(seconds / kFrameTime); }

// Replays the payouts against the target's health, each known by its coins, until health reaches
// 0, and returns the balance once that killing hit has paid. Every hit of these weapons both
// damages and pays; a rocket pays twice for the part it enters.
std::optional<long long> balanceAfterKillingHit(const std::vector<Payout>& paid,
                                                const std::map<long long, Hit>& hits, long long maxHealth) {
    long long health = maxHealth;
    for (size_t i = 0; i < paid.size(); ++i) {
        const auto hit = hits.find(paid[i].coins);
        if (hit == hits.end()) {
            ADD_FAILURE() << "payout " << i << " of " << paid[i].coins
                          << " coins came from no weapon that was used";
            return std::nullopt;
        }
        const size_t last = i + static_cast<size_t>(hit->second.paysPerHit) - 1;
        if (last >= paid.size()) return std::nullopt;
        for (size_t twin = i + 1; twin <= last; ++twin)
            EXPECT_EQ(paid[twin].coins, paid[i].coins)
                << "a hit of " << paid[i].coins << " coins paid only once";
        health -= hit->second.damage;
        if (health <= 0) return paid[last].balance;
        i = last;
    }
    return std::nullopt;
}

}  // namespace

TEST(ArenaRound, EveryWeaponPaysWhatItsDataSaysAndTheDeathBonusComesOnceTwoPointOneSecondsLater) {
    const long long knife = templateNumber("knife", "WeaponKick", "scoreDecrease");
    const long long rocket = templateNumber("rocket", "WeaponKick", "scoreDecrease");
    const long long pellet = templateNumber("pellet", "BulletHell", "scoreDecrease");
    const long long bullet = templateNumber("bullet", "Bullets", "scoreDecrease");
    const long long bomb = templateNumber("bomb", "Bomba", "scoreDecrease");
    const std::map<long long, Hit> hits{
        {knife, {templateNumber("knife", "WeaponKick", "damage"), 1}},
        {rocket, {templateNumber("rocket", "WeaponKick", "damage"), 2}},
        {pellet, {templateNumber("pellet", "BulletHell", "damage"), 1}},
        {bullet, {templateNumber("bullet", "Bullets", "damage"), 1}},
    };
    ASSERT_EQ(hits.size(), 4u) << "the weapons must pay different amounts for this test to tell them apart";
    const nlohmann::json arena = readAssetJson("scenes/arena.json");
    const long long maxHealth = componentNumber(arena, "PlayerKick", "maxHealth").value_or(-1);
    const long long deathBonus = componentNumber(arena, "PlayerKick", "scoreDecrease").value_or(-1);
    const std::set<long long> paying{knife,
                                     rocket,
                                     pellet,
                                     bullet,
                                     bomb,
                                     deathBonus,
                                     templateNumber("fragment", "BulletHell", "scoreDecrease")};

    TempDir dir("ragroom-round");
    const ArenaRun run{dir, "arena_round.jsonl", 760, 5};
    {
        // The shotgun is the daily reward's prize item; this player has claimed it.
        plat::SaveStore store;
        ASSERT_TRUE(store.open(run.save()));
        store.setString("BuyObg_Prem1", "");
        store.save();
        store.close();
    }
    const GameResult result = runGame(run.args());
    ASSERT_TRUE(result.exited() && result.exitCode == 0) << result.describe();

    const std::vector<std::string> log = readLogLines(run.log());
    // Every press in weapon mode spawned one weapon where it went down, as the spawner does not look
    // at the interface: on empty arena one knife, eight rockets and three explosives; under the
    // buttons, the weapon chosen by the time the spawn comes (a slot's choice lands with its release,
    // first): knives under Tab2 and GunSlot1, a rocket under Tab1, and under Slot7, Slot9 and Slot8
    // the explosive each picks.
    EXPECT_EQ(countLines(log, "ОГОНЬ=    0"), 12 + 6);
    EXPECT_EQ(countLines(log, "ОГОНЬ1"), 12 + 6);
    EXPECT_EQ(countLines(log, "i == index"),
              5);  // the first slot at start, then rocket, bomb, grenade, push bomb
    EXPECT_EQ(countLines(log, "Expolison"), 2);  // the bomb by the ragdoll and the one under Slot7

    const std::vector<Payout> paid = payouts(log);
    const std::vector<CommitRecord> commits = readCommitLog(run.commits());
    std::multiset<long long> knifeAlone, whileGunsFire;
    for (const Payout& p : paid) {
        EXPECT_TRUE(paying.count(p.coins)) << p.coins << " coins paid by nothing in the arena";
        const long long frame = firstFrameWith(commits, p.balance);
        if (frame < frameAt(kGunsFrom))
            knifeAlone.insert(p.coins);
        else if (frame < frameAt(kRocketsFrom))
            whileGunsFire.insert(p.coins);
    }
    ASSERT_FALSE(knifeAlone.empty()) << "the knife never reached the target";
    EXPECT_EQ(knifeAlone.count(knife), knifeAlone.size())
        << "a knife at a resting target pays its coins per part it enters";
    EXPECT_GT(whileGunsFire.count(pellet), 0u) << "the shotgun's pellets never paid";
    EXPECT_GT(whileGunsFire.count(bullet), 0u) << "the pistol's bullets never paid";
    EXPECT_GT(std::count_if(paid.begin(), paid.end(), [&](const Payout& p) { return p.coins == bomb; }), 1)
        << "the bomb pays per part of the target in its radius";

    const auto isBonus = [&](const Payout& p) { return p.coins == deathBonus; };
    EXPECT_EQ(std::count_if(paid.begin(), paid.end(), isBonus), 1);
    const auto bonus = std::find_if(paid.begin(), paid.end(), isBonus);
    ASSERT_NE(bonus, paid.end()) << "no death bonus";
    const std::optional<long long> killed = balanceAfterKillingHit({paid.begin(), bonus}, hits, maxHealth);
    ASSERT_TRUE(killed) << "the hits before the bonus never took the target's health to 0";

    // The bonus waits one frame, then 2.1 s of real time: 126 frames at this frame time.
    const long long deathFrame = firstFrameWith(commits, *killed);
    const long long bonusFrame = firstFrameWith(commits, bonus->balance);
    EXPECT_NEAR(static_cast<double>(bonusFrame - deathFrame), 1 + 2.1 / kFrameTime, 1.0);

    // Payouts went on after the death, and the save holds every one of them.
    const SaveFile save(run.save());
    ASSERT_EQ(save.error(), "");
    EXPECT_GT(paid.back().balance, bonus->balance);
    EXPECT_EQ(save.intOr("money", -1), paid.back().balance);
    EXPECT_EQ(save.intOr("+moneyOnGame", -1), paid.back().balance)
        << "a first visit's total is the whole wallet";
    EXPECT_EQ(commits.back().money, paid.back().balance);
    EXPECT_FALSE(save.row("Damage")) << "the payout hand-off must leave nothing behind";
    EXPECT_EQ(save.intOr("Activate", -1), 0);
}

TEST(ArenaRound, ANewVisitCountsItsTotalFromZeroWhileTheWalletKeepsEverything) {
    TempDir dir("ragroom-visits");
    const ArenaRun visit{dir, "one_knife.jsonl", 150, 1};
    std::vector<long long> earned;
    long long wallet = 0;
    for (int i = 0; i < 2; ++i) {
        const GameResult result = runGame(visit.args());
        ASSERT_TRUE(result.exited() && result.exitCode == 0) << result.describe();
        const SaveFile save(visit.save());
        earned.push_back(save.intOr("+moneyOnGame", -1));
        EXPECT_EQ(save.intOr("money", -1), wallet + earned.back());
        wallet = save.intOr("money", -1);
    }
    EXPECT_GT(earned[0], 0);
    EXPECT_EQ(earned[1], earned[0])
        << "the same knife at the same resting target earns the same in each visit";
}
