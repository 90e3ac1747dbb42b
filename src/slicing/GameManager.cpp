/*
 * Runs a round of the slicing game from `NewGame` to `Explode`. In between, each cut stickman
 * calls `IncreaseScore`, which updates the score, the coins and the best result in the save store
 * at once. `Explode` then switches the blade and the spawner off and pays the final score.
 * `ended_` separates the two phases, and only `NewGame` clears it.
 */
#include "slicing/GameManager.h"

#include <string>
#include <vector>

#include "economy/_ScoreUpdateCounter.h"
#include "platform/core/Log.h"
#include "platform/core/Math.h"
#include "platform/core/Scene.h"
#include "platform/core/SetActive.h"
#include "platform/core/Time.h"
#include "platform/core/TypeRegistry.h"
#include "platform/store/SaveStore.h"
#include "platform/text/NumberFormat.h"
#include "slicing/Blade.h"
#include "slicing/Bomb.h"
#include "slicing/SpawnerStckman.h"
#include "slicing/StickScript.h"

namespace {

void enable(plat::Component* c, bool on) {
    if (c) c->setEnabled(on);
}

}  // namespace

// Set in `awake` so that bombs and stickmen can reach the game without a reference of their own.
void GameManager::awake() { Instance = plat::Ref<GameManager>(this); }

void GameManager::start() {
    plat::SaveStore& store = plat::SaveStore::shared();
    // The language must be read before any text is written, because `writesTexts` and `caption`
    // depend on it.
    lang = store.getInt("LangNum", 1);
    if (writesTexts()) showBest(highText.get(), store.getFloat("hiscore", 0));
    NewGame();
}

void GameManager::showScore(plat::UiText* label) const {
    if (label) label->text = caption("Счет:", "Score:") + std::to_string(score);
}

void GameManager::showBest(plat::UiText* label, float best) const {
    if (label) label->text = caption("Рекорд:", "High score:") + plat::NumberFormat::general(best);
}

void GameManager::NewGame() {
    // The time scale is global, so a round begun from a paused or slowed state has to restore it.
    plat::Time::setTimeScale(1);
    ClearScene();
    enable(blade.get(), true);
    enable(spawner.get(), true);
    // Only the round's score starts over; coins and the best score live in the save store and
    // carry on.
    score = 0;
    ended_ = false;
    if (writesTexts()) showScore(scoreText.get());
}

void GameManager::ClearScene() {
    plat::Scene* s = scene();
    // The objects are gathered first and destroyed afterwards, so the searches are finished before
    // anything is removed.
    std::vector<plat::SceneObject*> thrown;
    for (StickScript* stickman : s->findObjectsOfType<StickScript>()) thrown.push_back(stickman->gameObject());
    for (Bomb* bomb : s->findObjectsOfType<Bomb>()) thrown.push_back(bomb->gameObject());
    for (plat::SceneObject* o : thrown) s->destroy(o);
}

void GameManager::IncreaseScore(int points) {
    score = plat::wrapAdd(score, points);
    plat::SaveStore& store = plat::SaveStore::shared();
    // A cut pays one coin whatever its `points` are: a cut worth 3 adds 3 to the score and 1 to
    // the money.
    store.setInt("money", plat::wrapAdd(store.getInt("money"), 1));
    if (_ScoreUpdateCounter* counter = _ScoreUpdateCounter::instance.get()) counter->SetValue();
    if (writesTexts()) showScore(scoreText.get());
    // An equal score writes nothing: with a best of 7, reaching 7 changes neither text nor store,
    // and 8 changes both.
    if (store.getFloat("hiscore", 0) < static_cast<float>(score)) {
        if (writesTexts()) showBest(highText.get(), static_cast<float>(score));
        store.setFloat("hiscore", static_cast<float>(score));
    }
}

void GameManager::Explode() {
    // A second bomb cut before the first one's fuse ran out (or one bomb the blade entered twice)
    // must not pay the final score a second time: the game has already ended.
    if (ended_) {
        plat::Log::info("the game has already ended: this bomb pays nothing");
        return;
    }
    ended_ = true;
    plat::SaveStore& store = plat::SaveStore::shared();
    const float best = store.getFloat("hiscore", 0);
    // Switching these off runs their `onDisable`, which ends the slice in progress and stops the
    // throwing. Objects already in the air are left alone.
    enable(blade.get(), false);
    enable(spawner.get(), false);
    plat::setActive(Dead_Panel, true);
    Money = score;
    plat::Log::infof("Money{}", Money);
    if (plat::UiText* t = Money_T.get(); t && writesTexts()) t->text = caption("Монеты:", "Coins:") + std::to_string(Money);
    // This comes on top of the coins paid per cut: twelve cuts of 1 point have already paid 12,
    // and 12 more are added here.
    store.setInt("money", plat::wrapAdd(store.getInt("money"), Money));
    if (writesTexts()) {
        // `best` already includes this round, since `IncreaseScore` stores a new record as soon as
        // it is reached.
        showBest(HightScore_End.get(), best);
        showScore(Score_End.get());
    }
}

RAGROOM_TYPE(GameManager) {
    t.field("Dead_Panel", &GameManager::Dead_Panel);
    t.field("blade", &GameManager::blade);
    t.field("spawner", &GameManager::spawner);
    t.field("scoreText", &GameManager::scoreText);
    t.field("highText", &GameManager::highText);
    t.field("Score_End", &GameManager::Score_End);
    t.field("HightScore_End", &GameManager::HightScore_End);
    t.field("Money_T", &GameManager::Money_T);
    t.op("NewGame", &GameManager::NewGame);
}
