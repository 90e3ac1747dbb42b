#pragma once
// The fortune wheel's 12-hour spin cooldown, counted down on screen as hh:mm:ss. When it reaches
// zero the wheel gets one spin. The remaining seconds ("TimeSave") and the clock of saving
// ("Time", whole UTC seconds in decimal) go into the store when the timer is switched off and on
// quit, and while it counts, so the time that passed in between is taken off at the next resume.
#include <cstdint>
#include <optional>

#include "platform/core/Script.h"
#include "platform/ui/UiText.h"

class Wait_Timer : public plat::Script {
  public:
    static inline plat::Ref<Wait_Timer> instance;

    float timeValue = 0;  // remaining seconds
    float TimeTest = 0;   // what the last resume that found time left computed
    plat::Ref<plat::UiText> Energytime;
    bool Time_b = false;  // the countdown runs

    static constexpr float kCooldownSeconds = 43200;
    // While counting, the remaining time is written this often (real seconds), so a crash or a
    // kill of the app loses at most this much of the countdown.
    static constexpr double kCheckpointSeconds = 5;

    void OnGoTime();
    void SaveTime();
    void StopTimer();

    void awake() override;
    void start() override;
    void onEnable() override;
    void onDisable() override;
    void update() override;
    void onAppQuit() override;

  private:
    void DisplayTime(float timeToDisplay);
    void resumeIfCoolingDown();
    // Seconds since the clock in "Time" was written; nullopt (logged) when "Time" is missing or
    // not a decimal whole number.
    static std::optional<int64_t> secondsSinceSaved(int64_t now);

    double nextCheckpoint_ = 0;
};
