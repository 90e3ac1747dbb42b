// The daily reward on the real menu: one claim per calendar day, kept in the save across runs.
#include <gtest/gtest.h>

#include "platform/services/DailyRewardCalendar.h"
#include "scenario/MenuRun.h"
#include "support/SaveFile.h"

namespace {

// 1'800'000'000 leaves 28800 over a whole day, so it falls at 08:00 UTC; taking that off gives
// midnight, and 43200 s more gives noon.
constexpr long long kNoon = 1'800'000'000 - 1'800'000'000 % 86400 + 43200;  // a noon, UTC

MenuRun claimAt(const TempDir& dir, long long now, const std::string& name) {
    // The second ClaimDay press tries for another reward in the same run, so the count of ignored
    // clicks tells a fresh claim (one) from a day already claimed (two).
    MenuRun run{
        dir, {pressAt(0.3, "DailyButton"), pressAt(0.6, "ClaimDay"), pressAt(0.9, "ClaimDay")}, 80, now};
    run.name = name;
    return run;
}

}  // namespace

TEST(DailyRewardScenario, ClaimsOncePerDayAndTheNextDayGivesTheNextReward) {
    TempDir dir("ragroom-daily");
    const std::vector<std::string> first = claimAt(dir, kNoon, "first").play();
    EXPECT_EQ(SaveFile(dir.file("save.db")).intOr("money", -1), 50);  // day 1
    EXPECT_EQ(countLines(first, "button \"ClaimDay\" is not on screen; the click is ignored"), 1);

    // Five hours past noon is 17:00 UTC, still the same day; sharing `dir` carries the first claim
    // over.
    const std::vector<std::string> sameDay = claimAt(dir, kNoon + 5 * 3600, "same-day").play();
    EXPECT_EQ(countLines(sameDay, "button \"ClaimDay\" is not on screen; the click is ignored"), 2);
    EXPECT_EQ(SaveFile(dir.file("save.db")).intOr("money", -1), 50);

    claimAt(dir, kNoon + 86400, "next-day").play();
    const SaveFile save(dir.file("save.db"));
    EXPECT_EQ(save.intOr("money", -1), 150);  // day 2: 100 more
    // Three runs, yet 2 here: the same-day run did not advance it.
    EXPECT_EQ(save.intOr(plat::DailyRewardCalendar::kClaimedKey, -1), 2);
}
