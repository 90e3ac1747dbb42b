#pragma once
// The daily reward calendar: a week (or more) of days, each with a reward record set in the
// scene. One day can be claimed per calendar day, in order; after the last day the calendar starts
// over at day 1, and a missed day loses nothing. Each claim is reported to the handlers of the
// class-wide claim event, which turn it into the game's own credit.
//
// State, in the save store under keys of its own:
//   "DailyCalendar_Claimed" (int)  days claimed in the current round, 0 to the number of days
//   "DailyCalendar_LastDay" (int)  calendar day of the last claim, in days since 1970-01-01 in
//                                  the device's time zone; absent until the first claim
//
// Display: each element of `dayCards` (day 1 first) has children "Claimed" (shown once that day is
// claimed in this round) and "Today" (shown on the day that can be claimed now); `claimButton` is
// shown while a claim waits and `comeBackLabel` once today's is taken.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/FieldCodec.h"
#include "platform/core/Script.h"

namespace plat {

struct DailyRewardRecord {
    std::string unit;  // "Coins", "Cristall", or the name of an unlock
    int32_t amount = 0;
    bool Crystall = false;
};

template <>
struct FieldCodec<DailyRewardRecord> {
    static bool read(const nlohmann::json& j, DailyRewardRecord& out, LoadContext& ctx,
                     const std::string& path);
};

class DailyRewardCalendar : public Script {
  public:
    static inline Ref<DailyRewardCalendar> instance;
    using ClaimAction = std::function<void(int day)>;

    std::vector<DailyRewardRecord> rewards;  // day 1 first
    std::vector<Ref<SceneObject>> dayCards;
    Ref<SceneObject> claimButton;
    Ref<SceneObject> comeBackLabel;

    static constexpr int kMinDays = 7;
    static constexpr const char* kClaimedKey = "DailyCalendar_Claimed";
    static constexpr const char* kLastDayKey = "DailyCalendar_LastDay";

    // The claim event. Actions run with the claimed day (1 = the first) for as long as `owner`
    // lives; removing drops every action of `owner`.
    static void addClaimListener(const Tracked& owner, ClaimAction action);
    static void removeClaimListener(const Tracked& owner);

    // The record of `day` (1 to the number of days); null outside.
    const DailyRewardRecord* reward(int day) const;
    bool canClaim();
    // The day the next claim gives.
    int nextDay();
    // Claims today's day, if it is still waiting, and reports it.
    void Claim();
    void refresh();

    // The calendar day of a UTC time in the device's time zone, as days since 1970-01-01.
    static int32_t calendarDay(double utcSeconds);

    void awake() override;
    void onEnable() override;

  private:
    struct Listener {
        Ref<const Tracked> owner;
        ClaimAction run;
    };
    static std::vector<Listener>& listeners();
    static void report(int day);
    // Days claimed this round, repaired (and logged) when the store holds something impossible.
    int claimedDays();
    int dayCount() const { return static_cast<int>(rewards.size()); }
    bool claimedToday();
};

}  // namespace plat
