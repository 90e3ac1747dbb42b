/*
 * Collects the targets of the scene at awake and then waits for two kinds of event: a shot used
 * and a target removed. The shot that reaches the limit starts a delayed look at the list, and a
 * removal that empties the list starts a shorter delay. Both roads end in `losse` or `WinGame`,
 * which share `ended_` so that only one of them takes effect. A win reads the shot count to choose
 * the stars and coins.
 */
#include "slingshot/GameMagers.h"

#include <algorithm>
#include <string>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/SetActive.h"
#include "platform/core/TweenManager.h"
#include "platform/core/TypeRegistry.h"
#include "platform/store/SaveStore.h"
#include "slingshot/Baddie.h"
#include "slingshot/SlyingShootHandler.h"

void GameMagers::awake() {
    plat::setActive(LosePanel, false);
    // A manager that is already registered is kept; a second one does not replace it.
    if (!instance) instance = plat::Ref<GameMagers>(this);
    // Nothing else adds to this list, so a target spawned after awake is not counted.
    for (Baddie* b : scene()->findObjectsOfType<Baddie>()) _baddies.emplace_back(b);
    for (const auto& star : Star) plat::setActive(star, false);
}

void GameMagers::UseShot() {
    ++_usedNumberOfShots;
    CheckForLastShot();
}

void GameMagers::CheckForLastShot() {
    // Equality, not "at least", starts the wait once: with a limit of 3, the third shot does it.
    if (_usedNumberOfShots == MaxNumberOfShots) startSequence(CheckAfterWaitTime());
}

plat::Sequence GameMagers::CheckAfterWaitTime() {
    // Targets that die during this wait leave the list, so the last shot can still win.
    co_await plat::gameSeconds(_secondsToWaitBeforeDeathCheck);
    if (!_baddies.empty()) losse();
    else WinGame();
}

void GameMagers::RemoveBaddies(Baddie* baddie) {
    const auto it = std::find_if(_baddies.begin(), _baddies.end(), [baddie](const plat::Ref<Baddie>& b) { return b.get() == baddie; });
    // A target that is not in the list removes nothing, but the check below runs all the same.
    if (it != _baddies.end()) _baddies.erase(it);
    startSequence(CheckForAllDeadBaddies());
}

plat::Sequence GameMagers::CheckForAllDeadBaddies() {
    if (!_baddies.empty()) co_return;
    co_await plat::gameSeconds(0.3);
    WinGame();
}

void GameMagers::losse() {
    if (ended_) return;
    ended_ = true;
    plat::setActive(LosePanel, true);
    if (SlyingShootHandler* h = _slingShotHandler.get()) h->setEnabled(false);
}

void GameMagers::WinGame() {
    if (ended_) return;
    ended_ = true;
    plat::setActive(_restartScreenObject, true);
    if (SlyingShootHandler* h = _slingShotHandler.get()) h->setEnabled(false);
    payStars();
    // Written for any win, even one whose shot count has no row in `payStars`; level 4 uses the
    // key "SceneId4".
    plat::SaveStore::shared().setString("SceneId" + std::to_string(LevelId), "");
}

bool GameMagers::payStars() {
    // Shots used -> stars shown, index of `Reward`, star key, log line.
    struct Row {
        int stars, reward;
        const char* key;
        const char* log;
    };
    // Indexed by shots used minus one: one shot takes the first row (3 stars, `Reward[2]`,
    // "Star_2"), three shots the last (1 star, `Reward[0]`, "Star_0").
    static constexpr Row kRows[] = {{3, 2, "Star_2", "Star-3"}, {2, 1, "Star_1", nullptr}, {1, 0, "Star_0", "Star-1"}};
    if (_usedNumberOfShots < 1 || _usedNumberOfShots > 3) return false;
    const Row& row = kRows[_usedNumberOfShots - 1];
    // The three-star row shows the whole `Star` list, whatever its size; the others show the first
    // two or the first one.
    const int shown = row.stars == 3 ? static_cast<int>(Star.size()) : row.stars;
    for (int i = 0; i < shown && i < static_cast<int>(Star.size()); ++i) plat::setActive(Star[static_cast<size_t>(i)], true);
    // A short `Reward` list costs only the coins: the star key is still stored and the result is
    // still true.
    if (static_cast<size_t>(row.reward) >= Reward.size()) {
        plat::Log::warnf("GameMagers on {}: Reward has {} entries, a win with {} stars needs {}", gameObject()->path(),
                         Reward.size(), row.stars, row.reward + 1);
    } else {
        const int32_t amount = Reward[static_cast<size_t>(row.reward)];
        plat::SaveStore& store = plat::SaveStore::shared();
        store.setInt("money", plat::wrapAdd(store.getInt("money"), amount));
        if (plat::UiText* label = Reward_T.get()) label->setText("+" + std::to_string(amount));
    }
    plat::SaveStore::shared().setString(std::string(row.key) + std::to_string(LevelId), "");
    if (row.log) plat::Log::info(row.log);
    return true;
}

void GameMagers::RestartGame() {
    scene()->tweens().clear();
    plat::Engine::loadScene(plat::Engine::instance().activeSceneIndex());
}

// Levels follow one another by scene index: from scene 4 this loads scene 5.
void GameMagers::NextLevel() { plat::Engine::loadScene(plat::Engine::instance().activeSceneIndex() + 1); }

RAGROOM_TYPE(GameMagers) {
    t.field("MaxNumberOfShots", &GameMagers::MaxNumberOfShots);
    t.field("_secondsToWaitBeforeDeathCheck", &GameMagers::_secondsToWaitBeforeDeathCheck);
    t.field("_restartScreenObject", &GameMagers::_restartScreenObject);
    t.field("_slingShotHandler", &GameMagers::_slingShotHandler);
    t.field("_usedNumberOfShots", &GameMagers::_usedNumberOfShots);
    t.field("LevelId", &GameMagers::LevelId);
    t.field("Star", &GameMagers::Star);
    t.field("Reward", &GameMagers::Reward);
    t.field("Reward_T", &GameMagers::Reward_T);
    t.field("LosePanel", &GameMagers::LosePanel);
    t.op("RestartGame", &GameMagers::RestartGame);
    t.op("NextLevel", &GameMagers::NextLevel);
}
