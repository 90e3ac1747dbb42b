// The daily reward calendar: one claim per calendar day, in order, credited by its handlers.
#include <gtest/gtest.h>

#include <string>

#include "platform/core/Clock.h"
#include "platform/services/DailyRewardCalendar.h"
#include "support/SaveFile.h"
#include "support/SceneHarness.h"
#include "support/TempDir.h"
#include "wheel/ClaimRewards.h"

namespace {

using plat::DailyRewardCalendar;

// Takes the reward calendar from claim to credit. The scene tests build a seven-reward calendar
// with the handler components they need, set plat::Clock, claim, and read the outcome from the
// shared save store, the scene objects and the log. The calendar keeps its claimed count and last
// day in that store, while the handlers turn a claimed day into money, crystals or unlock keys. A
// claim is judged by the clock at that moment, so the clock has to move first, and a test of a
// saved state stores it before the first frame.
constexpr double kDay = 86400;
// Taking off the remainder rounds down to midnight: 1,700,000,000 % 86,400 is 80,000, so midnight
// is 1,699,920,000 and noon is 1,699,963,200.
constexpr double kNoonDay0 = 1'700'000'000 - 1'700'000'000 % 86400 + 43200;  // a noon, UTC

// The week; the handlers are set per test ("ClaimRewards", "CalendarClaimCredit", both switched on or off).
std::string calendarScene(const std::string& handlers) {
    // The lower-case "coins" of day 3 tells the two handlers apart: ClaimRewards skips it,
    // CalendarClaimCredit pays its 70. With empty handlers no comma is added, which keeps the JSON
    // valid.
    return R"({"objects": [
        {"name": "Claim", "components": [{"type": "RectTransform"}, {"type": "UiButton"}]},
        {"name": "ComeBack"},
        {"name": "Day1", "children": [{"name": "Claimed"}, {"name": "Today"}]},
        {"name": "Day2", "children": [{"name": "Claimed"}, {"name": "Today"}]},
        {"name": "Calendar", "components": [{"type": "DailyRewardCalendar", "claimButton": "Claim", "comeBackLabel": "ComeBack",
            "dayCards": ["Day1", "Day2"], "rewards": [
            {"unit": "Coins", "amount": 50}, {"unit": "Cristall", "amount": 5, "crystal": true}, {"unit": "coins", "amount": 70},
            {"unit": "Shotgun", "amount": 1}, {"unit": "Boxy man", "amount": 1}, {"unit": "Coins", "amount": 9999},
            {"unit": "Cristall", "amount": 20, "crystal": true}]}]})" +
           (handlers.empty() ? "" : ",\n" + handlers) + "]}";
}

const char* kBoth =
    R"({"name": "Credit", "components": [{"type": "ClaimRewards"}, {"type": "CalendarClaimCredit"}]})";
const char* kClaimRewards = R"({"name": "Credit", "components": [{"type": "ClaimRewards"}]})";
const char* kCalendarCredit = R"({"name": "Credit", "components": [{"type": "CalendarClaimCredit"}]})";

struct Wallet {
    int money, crystals;
};
Wallet wallet() {
    // The store key is "Kristall" although the calendar's unit is spelled "Cristall". A key that
    // is not stored reads as 0.
    return {plat::SaveStore::shared().getInt("money"), plat::SaveStore::shared().getInt("Kristall")};
}

// Claims on `days` consecutive days, from day 0's noon.
void claimDaily(SceneHarness& h, int days) {
    for (int d = 0; d < days; ++d) {
        // The clock moves before the claim, or the second claim would fall on the first one's day
        // and be refused. After claimDaily(h, 2) it still stands at day 1's noon.
        plat::Clock::set(kNoonDay0 + d * kDay);
        DailyRewardCalendar::instance->Claim();
        h.frame();
    }
}

}  // namespace

TEST(DailyReward, OneClaimPerCalendarDay) {
    SceneHarness h(calendarScene(kClaimRewards));
    ASSERT_TRUE(h.loaded()) << h.error();
    plat::Clock::set(kNoonDay0);
    h.frame();
    DailyRewardCalendar& calendar = *DailyRewardCalendar::instance;
    EXPECT_TRUE(h.object("Day1/Today")->activeSelf());
    EXPECT_FALSE(h.object("Day1/Claimed")->activeSelf());
    EXPECT_TRUE(h.object("Claim")->activeSelf());
    calendar.Claim();
    calendar.Claim();                         // the same day again: nothing
    plat::Clock::set(kNoonDay0 + 11 * 3600);  // 23:00, still the same day
    calendar.Claim();
    // Three calls but one credit: 50, not 150.
    EXPECT_EQ(wallet().money, 50);
    EXPECT_TRUE(h.object("Day1/Claimed")->activeSelf());
    EXPECT_FALSE(h.object("Claim")->activeSelf());
    EXPECT_TRUE(h.object("ComeBack")->activeSelf());
    EXPECT_TRUE(plat::Log::contains("daily reward: today's reward is already claimed"));
    plat::Clock::set(kNoonDay0 + kDay);
    // No frame runs after the clock moves, so refresh is what brings the cards to the new day.
    calendar.refresh();
    EXPECT_TRUE(h.object("Day2/Today")->activeSelf());
    calendar.Claim();
    EXPECT_EQ(wallet().crystals, 5);
    // Claim was called four times; the count holds the two that were accepted.
    EXPECT_EQ(plat::SaveStore::shared().getInt(DailyRewardCalendar::kClaimedKey), 2);
}

TEST(DailyReward, AMissedDayLosesNothingAndTheWeekStartsOver) {
    SceneHarness h(calendarScene(kClaimRewards));
    h.frame();
    claimDaily(h, 2);
    plat::Clock::set(kNoonDay0 + 5 * kDay);  // three days away
    // Two claims were made, so day 3 is next whatever the gap: the round advances by claims, not
    // by dates.
    EXPECT_EQ(DailyRewardCalendar::instance->nextDay(), 3);
    // Writing the count directly stands in for five more claims. nextDay follows the store without
    // a refresh, and 7 of 7 wraps to day 1; the cards are checked after the refresh below.
    plat::SaveStore::shared().setInt(DailyRewardCalendar::kClaimedKey, 7);
    EXPECT_EQ(DailyRewardCalendar::instance->nextDay(), 1);
    DailyRewardCalendar::instance->refresh();
    EXPECT_FALSE(h.object("Day1/Claimed")->activeSelf());  // a new week shows nothing claimed
    EXPECT_TRUE(h.object("Day1/Today")->activeSelf());
}

TEST(DailyReward, ClaimRewardsCreditsByTheExactUnitName) {
    SceneHarness h(calendarScene(kClaimRewards));
    h.frame();
    claimDaily(h, 7);
    plat::SaveStore& store = plat::SaveStore::shared();
    // Coins 50, Cristall 5, "coins" (wrong case) nothing, Shotgun, Boxy man, Coins 9999, Cristall 20.
    EXPECT_EQ(wallet().money, 50 + 9999);
    EXPECT_EQ(wallet().crystals, 25);
    // An unlock is the presence of a key. Shotgun on day 4 stores this one, Boxy man on day 5 the
    // next.
    EXPECT_TRUE(store.hasKey("BuyObg_Prem1"));
    EXPECT_TRUE(store.hasKey("BuyPers_Prem1"));
    EXPECT_TRUE(plat::Log::contains("+Kristall"));
}

TEST(DailyReward, CalendarClaimCreditPaysCoinsAndABonusForNineNines) {
    SceneHarness h(calendarScene(kCalendarCredit));
    h.frame();
    claimDaily(h, 7);
    // This handler adds the amount of each day to the money, whatever its unit, so the crystal
    // days count here too: 10,147 in all.
    EXPECT_EQ(wallet().money, 50 + 5 + 70 + 1 + 1 + 9999 + 20);
    // Not day 2's 5 or day 7's 20, which went to the money, but a bonus of 10 on top.
    EXPECT_EQ(wallet().crystals, 10);
    EXPECT_TRUE(plat::Log::contains("GetCrystall"));
}

TEST(DailyReward, BothHandlersSwitchedOnCreditTwiceAndOffNotAtAll) {
    SceneHarness h(calendarScene(kBoth));
    h.frame();
    claimDaily(h, 1);
    // Each handler adds day 1's 50 on its own, without regard to the other.
    EXPECT_EQ(wallet().money, 100);
    // Both handlers are components of this one object, so this silences them together.
    h.object("Credit")->setActive(false);
    plat::Clock::set(kNoonDay0 + kDay);
    DailyRewardCalendar::instance->Claim();
    EXPECT_EQ(wallet().crystals, 0);  // day 2 claimed while nobody credits it
    EXPECT_EQ(plat::SaveStore::shared().getInt(DailyRewardCalendar::kClaimedKey), 2);
}

TEST(DailyReward, EveryClaimIsOnDiskAtOnceAndAnUnlockTwiceKeepsOneKey) {
    // Declared before the harness, so it is destroyed after it and the directory outlives the
    // scene.
    TempDir dir;
    SceneHarness h(calendarScene(kClaimRewards));
    plat::SaveStore::shared().open(dir.file("save.db"));
    h.frame();
    ClaimRewards& credit = *ClaimRewards::instance;
    // Calling the handler by day number goes past the calendar's one-a-day rule, so the same
    // unlock can arrive twice.
    credit.OnClaimPrizeDailyRewards(5);
    credit.OnClaimPrizeDailyRewards(5);
    size_t boxy = 0;
    for (const auto& e : plat::SaveStore::shared().entries()) boxy += e.key == "BuyPers_Prem1";
    EXPECT_EQ(boxy, 1u);
    // Gives the store a change that no credit made; finding it on disk shows that a claim writes
    // the whole store.
    plat::SaveStore::shared().setInt("money", 40);
    credit.OnClaimPrizeDailyRewards(3);  // "coins": credits nothing, still writes the store to storage
    EXPECT_EQ(wallet().money, 40);
    {
        // Reads the file apart from the live store. The fallback of -1 keeps a missing row from
        // passing as a balance.
        SaveFile file(dir.file("save.db"));  // before any frame ends
        EXPECT_TRUE(file.row("BuyPers_Prem1").has_value());
        EXPECT_EQ(file.intOr("money", -1), 40);
    }
    credit.OnClaimPrizeDailyRewards(99);
    EXPECT_TRUE(plat::Log::contains("ClaimRewards: the calendar has no reward for day 99"));
    plat::SaveStore::shared().close();
}

TEST(DailyReward, ATamperedStateIsRepairedAndLogged) {
    struct Case {
        int claimed;
        int lastDayFromToday;  // relative to today; 99: not stored
        bool claimableNow;
        int nextDay;
        const char* log;
    };
    // The first two counts lie outside 0 to 7 and restart the round. The third is possible, so it
    // is kept and day 4 comes next; only its date is wrong.
    const Case cases[] = {
        {-4, 99, true, 1,
         "daily reward: -4 days claimed is not possible with 7 days; the round starts again at day 1"},
        {12, -1, true, 1,
         "daily reward: 12 days claimed is not possible with 7 days; the round starts again at day 1"},
        {3, 400, false, 4, nullptr},  // dated in the future: waits one day, not 400
    };
    for (const Case& c : cases) {
        SceneHarness h(calendarScene(kClaimRewards));
        plat::Clock::set(kNoonDay0);
        // The last day is stored as a calendarDay number, so an offset of -1 means yesterday.
        const int today = DailyRewardCalendar::calendarDay(kNoonDay0);
        plat::SaveStore& store = plat::SaveStore::shared();
        store.setInt(DailyRewardCalendar::kClaimedKey, c.claimed);
        if (c.lastDayFromToday != 99)
            store.setInt(DailyRewardCalendar::kLastDayKey, today + c.lastDayFromToday);
        h.frame();
        DailyRewardCalendar& calendar = *DailyRewardCalendar::instance;
        EXPECT_EQ(calendar.canClaim(), c.claimableNow) << c.claimed;
        EXPECT_EQ(calendar.nextDay(), c.nextDay) << c.claimed;
        if (c.log) {
            EXPECT_TRUE(plat::Log::contains(c.log)) << c.log;
        }
        // One day on, the state dated 400 days ahead must be claimable as well.
        plat::Clock::set(kNoonDay0 + kDay);
        EXPECT_TRUE(calendar.canClaim()) << c.claimed;
    }
    SceneHarness h(calendarScene(kClaimRewards));
    // Text where a day number belongs must not block the claim.
    plat::SaveStore::shared().setString(DailyRewardCalendar::kLastDayKey, "yesterday");
    h.frame();
    EXPECT_TRUE(DailyRewardCalendar::instance->canClaim());
}

TEST(DailyReward, CalendarDaysFollowTheLocalDate) {
    // Compares day numbers with each other, so the test does not depend on which number a date
    // gets.
    EXPECT_EQ(
        DailyRewardCalendar::calendarDay(kNoonDay0 + kDay) - DailyRewardCalendar::calendarDay(kNoonDay0), 1);
    EXPECT_EQ(DailyRewardCalendar::calendarDay(kNoonDay0 + 3600),
              DailyRewardCalendar::calendarDay(kNoonDay0));
}
