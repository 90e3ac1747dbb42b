#pragma once
// The unlock timer boost. Each option needs a number of watched videos; when an option's count is
// reached its boost level runs for the option's duration in game time. Levels 1 to 4 speed up the
// weapon countdowns and show their multiplier on the weapon labels; levels 6 to 9 show theirs on
// the character labels and hold the weapon countdowns meanwhile. The countdowns learn of the boost
// through "Activ_Bust" and "Speed_Up_X=".
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Script.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"

class Speed_Up : public plat::Script {
  public:
    static inline plat::Ref<Speed_Up> instance;

    plat::Ref<plat::UiText> timeText;
    std::vector<plat::Ref<plat::UiText>> Speed_X_Text_Weapon;
    std::vector<plat::Ref<plat::UiText>> Speed_X_Text_Personaj;
    std::vector<plat::Ref<plat::UiText>> VideoAds_Text_Count;
    std::vector<plat::Ref<plat::UiImage>> obvodka;
    std::vector<int32_t> number_VideoAd;
    std::vector<int32_t> Curnumber_VideoAd;
    std::vector<float> TimeF_M;
    std::vector<int32_t> X_Speed_M;
    int32_t id_Bust = 0;
    bool Play_Bust = false;
    plat::Ref<plat::SceneObject> Panel_Have_Bust;
    plat::Ref<plat::SceneObject> Bust_Panel;

    void Reward_Play(int id);
    void Close_reward(int id);
    void End_Bust();
    plat::Sequence num();

    void start() override;
    void update() override;
    void onDestroy() override;
    void onAppPause(bool paused) override;

    // The multiplier a level writes on its labels ("1.5X" in the player's number format, "2X"...);
    // empty for levels that show none.
    static std::string levelText(int level);

  private:
    bool isOption(int id, const char* operation) const;
    void DisplayTime(float timeToDisplay);
    void resumeBoost();
    void showRunning(int level);
    void keepRemaining();
    void forgetRemaining();
    void showCount(int option);
    void setLabels(const std::vector<plat::Ref<plat::UiText>>& labels, const std::string& text);
    void whitenOutlines();

    bool timerIsRunning = false;
};
