#pragma once
// The level manager of a slingshot level: counts the shots, keeps the live counted targets, and
// ends the level: a loss after the last shot while targets are left, or a win (one to three stars
// by the shots used, coins, and the progress keys "SceneId" + level and "Star_0/1/2" + level).
//
// A level ends once: the all-dead check and the check after the last shot can both come to a
// verdict in one level (the last target dying within the wait after the last shot, or after the
// lose panel showed); the first verdict stands and a later one changes nothing, so coins are
// paid at most once per play.
#include <cstdint>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/Script.h"
#include "platform/ui/UiText.h"

class Baddie;
class SlyingShootHandler;

class GameMagers : public plat::Script {
  public:
    static inline plat::Ref<GameMagers> instance;

    int32_t MaxNumberOfShots = 3;
    float _secondsToWaitBeforeDeathCheck = 3;
    plat::Ref<plat::SceneObject> _restartScreenObject;
    plat::Ref<SlyingShootHandler> _slingShotHandler;
    int32_t _usedNumberOfShots = 0;
    int32_t LevelId = 0;
    std::vector<plat::Ref<plat::SceneObject>> Star;
    std::vector<int32_t> Reward;
    plat::Ref<plat::UiText> Reward_T;
    plat::Ref<plat::SceneObject> LosePanel;

    void UseShot();
    bool HasEnoughShots() const { return _usedNumberOfShots < MaxNumberOfShots; }
    void CheckForLastShot();
    void RemoveBaddies(Baddie* baddie);
    void losse();
    void RestartGame();
    void NextLevel();

    size_t liveTargetCount() const { return _baddies.size(); }
    bool hasEnded() const { return ended_; }

    void awake() override;

  private:
    void WinGame();
    // Pays the row of the win table for the shots used; false when no row applies.
    bool payStars();
    plat::Sequence CheckAfterWaitTime();
    plat::Sequence CheckForAllDeadBaddies();

    std::vector<plat::Ref<Baddie>> _baddies;
    bool ended_ = false;
};
