/*
 * Runs a boost from the first video to its last second. Reward_Play stores the chosen option in
 * "X2", Close_reward counts videos for it and, at the target, starts the boost through
 * showRunning. From then on update counts down the option's own entry in TimeF_M, while
 * "Safety_Fl" holds the full duration that End_Bust puts back. The remaining seconds go to the
 * save store along the way, and start picks them up through resumeBoost.
 */
#include "menu/Speed_Up.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/core/Math.h"
#include "platform/text/NumberFormat.h"
#include "platform/store/SaveStore.h"
#include "platform/core/SetActive.h"
#include "platform/core/Time.h"
#include "platform/core/TypeRegistry.h"

namespace {

plat::SaveStore& store() { return plat::SaveStore::shared(); }

constexpr plat::Color kWhite{1, 1, 1, 1};
constexpr plat::Color kGold{1, 215.0f / 255.0f, 0, 1};
// The running boost's option and the seconds it has left, so that it outlives a reload.
constexpr const char* kOptionKey = "Bust_Option";
constexpr const char* kLeftKey = "Bust_Left";

}  // namespace

void Speed_Up::start() {
    plat::setActive(Panel_Have_Bust, false);
    instance = plat::Ref<Speed_Up>(this);
    setLabels(Speed_X_Text_Weapon, "");
    setLabels(Speed_X_Text_Personaj, "");
    for (size_t i = 0; i < VideoAds_Text_Count.size(); ++i) {
        if (plat::UiText* label = VideoAds_Text_Count[i].get();
            label && i < number_VideoAd.size() && i < Curnumber_VideoAd.size()) {
            // An option that needs a single video shows no count; one that needs three and has
            // none shows "0/3".
            if (number_VideoAd[i] == 1)
                label->setText("");
            else if (number_VideoAd[i] > 1)
                showCount(static_cast<int>(i));
        }
        if (i < obvodka.size())
            if (plat::UiImage* outline = obvodka[i].get()) outline->color = kWhite;
    }
    // Must come last, since the steps above blank the labels and whiten the outlines that a
    // resumed boost sets again.
    resumeBoost();
}

void Speed_Up::resumeBoost() {
    if (store().getInt("Activ_Bust") == 0) return;
    // The videos bought the boost's whole duration: a reload (Restart, Again, the menu and back)
    // carries on with the seconds it had left, which still run out in game time.
    const int option = store().getInt(kOptionKey, -1);
    const float left = store().getFloat(kLeftKey);
    // A boost resumes only with a saved time above 0 and an option that both lists still contain.
    if (!store().hasKey(kLeftKey) || left <= 0 || option < 0 || static_cast<size_t>(option) >= TimeF_M.size() ||
        static_cast<size_t>(option) >= X_Speed_M.size()) {
        // Nothing says how long it had left: ended, or it would hold or speed the countdowns for good.
        plat::Log::infof("a boost of level {} was still marked as running from an earlier visit; it has ended",
                         store().getInt("Speed_Up_X="));
        store().setInt("Activ_Bust", 0);
        store().setFloat("Safety_Fl", 0);
        forgetRemaining();
        return;
    }
    id_Bust = option;
    // The time left replaces the full duration in the list. If 25 of 60 s remain, the entry
    // becomes 25 while "Safety_Fl" still holds 60, which End_Bust writes back.
    TimeF_M[static_cast<size_t>(option)] = left;
    plat::Log::infof("the boost of level {} carries on with {} s left", store().getInt("Speed_Up_X="), left);
    showRunning(store().getInt("Speed_Up_X="));
}

// Shared by a new and a resumed boost: it sets the flags that let update count and make
// Reward_Play refuse another request. It expects id_Bust and its TimeF_M entry to be ready.
void Speed_Up::showRunning(int level) {
    Play_Bust = true;
    setLabels(level > 5 ? Speed_X_Text_Personaj : Speed_X_Text_Weapon, levelText(level));
    plat::setActive(Bust_Panel, true);
    timerIsRunning = true;
    whitenOutlines();
    if (level >= 0 && static_cast<size_t>(level) < obvodka.size())
        if (plat::UiImage* outline = obvodka[static_cast<size_t>(level)].get()) outline->color = kGold;
}

void Speed_Up::keepRemaining() {
    // Saves only while a boost runs. Otherwise leaving the scene after End_Bust would write back
    // the keys that forgetRemaining had deleted.
    if (!timerIsRunning || id_Bust < 0 || static_cast<size_t>(id_Bust) >= TimeF_M.size()) return;
    store().setInt(kOptionKey, id_Bust);
    store().setFloat(kLeftKey, TimeF_M[static_cast<size_t>(id_Bust)]);
}

void Speed_Up::forgetRemaining() {
    store().deleteKey(kOptionKey);
    store().deleteKey(kLeftKey);
}

void Speed_Up::onDestroy() { keepRemaining(); }

void Speed_Up::onAppPause(bool paused) {
    if (paused) keepRemaining();
}

bool Speed_Up::isOption(int id, const char* operation) const {
    // An option exists only where all four lists have an entry: sizes 6, 6, 5 and 6 give options 0
    // to 4. Callers can then index these lists without further checks.
    const size_t options =
        std::min({number_VideoAd.size(), Curnumber_VideoAd.size(), TimeF_M.size(), X_Speed_M.size()});
    if (id >= 0 && static_cast<size_t>(id) < options) return true;
    plat::Log::warnf("{}: {}({}) names no boost option (there are {}); nothing changes", gameObject()->path(),
                     operation, id, options);
    return false;
}

void Speed_Up::Reward_Play(int id) {
    // During a boost the request is refused: the notice shows for a moment, and neither id_Bust
    // nor "X2" changes, so the countdown keeps its entry.
    if (Play_Bust) {
        plat::setActive(Panel_Have_Bust, true);
        startSequence(num());
        return;
    }
    if (!isOption(id, "Reward_Play")) return;
    id_Bust = id;
    store().setInt("X2", id);
}

plat::Sequence Speed_Up::num() {
    co_await plat::nextFrame();
    // The wait is in real seconds, not game time, so the notice does not depend on the game clock.
    co_await plat::realSeconds(1);
    plat::setActive(Panel_Have_Bust, false);
}

// Checks only the label list; the caller must already know that both count lists contain the
// option.
void Speed_Up::showCount(int option) {
    const size_t i = static_cast<size_t>(option);
    if (i >= VideoAds_Text_Count.size()) return;
    if (plat::UiText* label = VideoAds_Text_Count[i].get())
        label->setText(std::to_string(Curnumber_VideoAd[i]) + "/" + std::to_string(number_VideoAd[i]));
}

// Adds one video and starts the boost once the target is met. With a target of 3, the second video
// shows "2/3" and returns; the third resets the count to 0, blanks the label and goes on to the
// start.
void Speed_Up::Close_reward(int id) {
    if (!isOption(id, "Close_reward")) return;
    const size_t option = static_cast<size_t>(id);
    Curnumber_VideoAd[option] = plat::wrapAdd(Curnumber_VideoAd[option], 1);
    showCount(id);
    if (Curnumber_VideoAd[option] < number_VideoAd[option]) return;
    Curnumber_VideoAd[option] = 0;
    if (option < VideoAds_Text_Count.size())
        if (plat::UiText* label = VideoAds_Text_Count[option].get()) label->setText("");
    // The request is fulfilled, so later videos no longer count towards this option.
    store().setInt("X2", 0);

    const int level = X_Speed_M[option];
    store().setInt("Speed_Up_X=", level);
    plat::Log::info("X_speed    " + std::to_string(level));
    // Timer_buy_Weap reads this every frame: 1 applies the level's factor, 2 holds the weapon
    // countdowns.
    store().setInt("Activ_Bust", level > 5 ? 2 : 1);
    // The duration has to be copied before update starts to use up the entry.
    if (isOption(id_Bust, "Close_reward"))
        store().setFloat("Safety_Fl", TimeF_M[static_cast<size_t>(id_Bust)]);
    showRunning(level);
    // Comes after showRunning, because keepRemaining does nothing until timerIsRunning is set.
    keepRemaining();
}

void Speed_Up::update() {
    if (!timerIsRunning) return;
    if (!isOption(id_Bust, "the boost countdown")) {
        End_Bust();
        return;
    }
    float& left = TimeF_M[static_cast<size_t>(id_Bust)];
    if (left > 0) {
        // Kept to compare whole seconds: going from 12.01 to 11.99 saves, going from 11.99 to
        // 11.97 does not.
        const float before = left;
        left -= plat::Time::deltaTime();
        // Once a second is enough for the save: a crash loses at most that much of the boost.
        if (std::floor(before) != std::floor(left)) keepRemaining();
    } else {
        plat::Log::info("Time has run out!");
        left = 0;
        timerIsRunning = false;
        End_Bust();
    }
    DisplayTime(TimeF_M[static_cast<size_t>(id_Bust)]);
}

// Shows only the seconds within the current minute: 75.4 leaves 15.4 and prints "15".
void Speed_Up::DisplayTime(float timeToDisplay) {
    if (plat::UiText* label = timeText.get())
        label->setText(std::to_string(plat::toInt32(std::floor(std::fmod(timeToDisplay, 60.0f)))));
}

void Speed_Up::End_Bust() {
    whitenOutlines();
    timerIsRunning = false;
    // The full duration returns to the list so that the option can be bought again in this visit;
    // it must be read before "Safety_Fl" is zeroed below.
    if (id_Bust >= 0 && static_cast<size_t>(id_Bust) < TimeF_M.size())
        TimeF_M[static_cast<size_t>(id_Bust)] = store().getFloat("Safety_Fl");
    store().setFloat("Safety_Fl", 0);
    store().setInt("Activ_Bust", 0);
    forgetRemaining();
    Play_Bust = false;
    plat::setActive(Bust_Panel, false);
    setLabels(Speed_X_Text_Weapon, "");
    setLabels(Speed_X_Text_Personaj, "");
}

void Speed_Up::setLabels(const std::vector<plat::Ref<plat::UiText>>& labels, const std::string& text) {
    for (const auto& l : labels)
        if (plat::UiText* label = l.get()) label->setText(text);
}

void Speed_Up::whitenOutlines() {
    for (const auto& o : obvodka)
        if (plat::UiImage* outline = o.get()) outline->color = kWhite;
}

// Levels 1 to 4 and 6 to 9 pair up on the same texts. Only the fractional one goes through
// NumberFormat, as the whole numbers have no decimal sign to localise.
std::string Speed_Up::levelText(int level) {
    switch (level) {
        case 1:
        case 6:
            return plat::NumberFormat::fixed(1.5, 1) + "X";
        case 2:
        case 7:
            return "2X";
        case 3:
        case 8:
            return "3X";
        case 4:
        case 9:
            return "4X";
        default:
            return "";
    }
}

RAGROOM_TYPE(Speed_Up) {
    t.field("timeText", &Speed_Up::timeText);
    t.field("Speed_X_Text_Weapon", &Speed_Up::Speed_X_Text_Weapon);
    t.field("Speed_X_Text_Personaj", &Speed_Up::Speed_X_Text_Personaj);
    t.field("VideoAds_Text_Count", &Speed_Up::VideoAds_Text_Count);
    t.field("obvodka", &Speed_Up::obvodka);
    t.field("number_VideoAd", &Speed_Up::number_VideoAd);
    t.field("Curnumber_VideoAd", &Speed_Up::Curnumber_VideoAd);
    t.field("TimeF_M", &Speed_Up::TimeF_M);
    t.field("X_Speed_M", &Speed_Up::X_Speed_M);
    t.field("Panel_Have_Bust", &Speed_Up::Panel_Have_Bust);
    t.field("Bust_Panel", &Speed_Up::Bust_Panel);
    t.op("Reward_Play", &Speed_Up::Reward_Play);
    t.op("Close_reward", &Speed_Up::Close_reward);
    t.op("End_Bust", &Speed_Up::End_Bust);
}
