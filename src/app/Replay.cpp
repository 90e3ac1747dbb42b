/*
 * Reads timed input events from a file with one JSON object per line, then plays them back as
 * input. Loading checks each line and leaves the list sorted by time; feeding walks that list once
 * with a cursor, pushing pointer and key events straight to the input queue. Taps and buttons are
 * first resolved to a screen position in the current scene, and ad events go to the ads manager. A
 * tap or button press leaves a pending release that the next feed sends, so feeding must go on
 * after the last event.
 */
#include "app/Replay.h"

#include <algorithm>
#include <fstream>

#include <nlohmann/json.hpp>

#include "platform/services/Ads.h"
#include "platform/render/Camera.h"
#include "platform/input/Input.h"
#include "platform/core/Log.h"
#include "platform/ui/RectTransform.h"
#include "platform/core/Scene.h"
#include "platform/render/Screen.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiEvents.h"

using nlohmann::json;

// Stops at the first bad line with its path and number in the error; events from the lines before
// it stay in the list.
bool Replay::load(const std::string& path, std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = path + ": cannot read the replay";
        return false;
    }
    std::string line;
    int lineNo = 0;
    while (std::getline(in, line)) {
        ++lineNo;
        // Blank lines are skipped but still counted, so reported line numbers match the file.
        if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
        const std::string where = path + ":" + std::to_string(lineNo) + ": ";
        // With exceptions off, malformed text comes back as a discarded value, which the next
        // check catches.
        json j = json::parse(line, nullptr, false);
        if (j.is_discarded() || !j.is_object()) {
            error = where + "not a JSON object";
            return false;
        }
        if (!j.contains("t") || !j["t"].is_number() || j["t"].get<double>() < 0) {
            error = where + "\"t\" must be a number of seconds, 0 or more";
            return false;
        }
        Event e;
        e.t = j["t"].get<double>();
        // A missing or non-string value becomes an empty string, which the checks in each branch
        // reject.
        auto text = [&](const char* key) { return j.contains(key) && j[key].is_string() ? j[key].get<std::string>() : std::string(); };
        if (j.contains("pointer")) {
            e.kind = "pointer";
            e.what = text("pointer");
            if ((e.what != "down" && e.what != "up" && e.what != "move") || !j.contains("x") || !j.contains("y") ||
                !j["x"].is_number() || !j["y"].is_number()) {
                error = where + "a pointer event needs \"pointer\": down|up|move and numbers \"x\", \"y\"";
                return false;
            }
            e.x = j["x"].get<float>();
            e.y = j["y"].get<float>();
        } else if (j.contains("tap") || j.contains("button")) {
            e.kind = j.contains("tap") ? "tap" : "button";
            e.what = text(e.kind.c_str());
            if (e.what.empty()) {
                error = where + "\"" + e.kind + "\" needs an object name";
                return false;
            }
        } else if (j.contains("key")) {
            e.kind = "key";
            e.what = text("key");
            // Leaving out "down" means a press; a value that is present but not a boolean counts
            // as a release.
            e.down = !j.contains("down") || (j["down"].is_boolean() && j["down"].get<bool>());
            if (e.what.empty()) {
                error = where + "\"key\" needs a key name";
                return false;
            }
        } else if (j.contains("ad")) {
            e.kind = "ad";
            e.what = text("ad");
            if (e.what != "complete" && e.what != "close") {
                error = where + "\"ad\" must be \"complete\" or \"close\"";
                return false;
            }
        } else {
            error = where + "unknown event";
            return false;
        }
        events_.push_back(e);
    }
    // Stable, so events with equal times keep their file order, such as a "down" and an "up" both
    // at 1.0.
    std::stable_sort(events_.begin(), events_.end(), [](const Event& a, const Event& b) { return a.t < b.t; });
    return true;
}

// Takes the first active object of that name in the scene's visiting order. An interface element
// is pressed at the centre of its rectangle, anything else where the main camera shows it.
bool Replay::tap(const std::string& name, plat::Scene& scene) {
    plat::SceneObject* target = nullptr;
    scene.forEachObject([&](plat::SceneObject& o) {
        if (!target && o.name == name && o.activeInHierarchy()) target = &o;
    });
    if (!target) return false;
    plat::Vec2 screen;
    if (auto* rect = target->getComponent<plat::RectTransform>()) {
        screen = rect->screenRect().center();
    } else if (plat::Camera* cam = scene.mainCamera()) {
        screen = cam->worldToScreen(target->transform().position()).xy();
    } else {
        return false;
    }
    // The position counts y upwards but pointer input counts it downwards: at height 720, y 700
    // becomes 20.
    pressAndReleaseLater(screen.x, static_cast<float>(plat::Screen::height()) - screen.y);
    return true;
}

// The release waits for the next feed, so the frame in between sees the pointer held down.
void Replay::pressAndReleaseLater(float x, float y) {
    plat::Input::pushPointerMove(x, y);
    plat::Input::pushPointer(true, x, y);
    releasePending_ = true;
    releaseX_ = x;
    releaseY_ = y;
}

// The press goes where a player's finger would, and the interface decides inside the frame what it
// hits; the log says when that will not be the named button.
void Replay::pressButton(const Event& e, plat::Scene& scene) {
    plat::UiButton* button = plat::UiEvents::buttonNamed(scene, e.what);
    if (!button) {
        plat::Log::warnf("replay at {:.2f} s: no button \"{}\" on screen", e.t, e.what);
        return;
    }
    const plat::Vec2 at = plat::UiEvents::pressPoint(*button);
    const float width = static_cast<float>(plat::Screen::width()), height = static_cast<float>(plat::Screen::height());
    // Returning here pushes nothing and leaves no release pending, so a following tap can still go
    // out in the same feed.
    if (!button->gameObject()->activeInHierarchy() || at.x < 0 || at.y < 0 || at.x > width || at.y > height) {
        plat::Log::warnf("button \"{}\" is not on screen; the click is ignored", e.what);
        return;
    }
    const plat::UiButton* top = plat::UiEvents::buttonAt(scene, at.x, height - at.y);
    // These cases only warn; the press is sent regardless.
    if (plat::Ads::covering())
        plat::Log::warnf("replay at {:.2f} s: an ad covers \"{}\"", e.t, e.what);
    else if (!button->enabled() || !button->interactable)
        plat::Log::warnf("replay at {:.2f} s: button \"{}\" is not interactable", e.t, e.what);
    else if (top && top != button)
        plat::Log::warnf("replay at {:.2f} s: button \"{}\" is covered by \"{}\"", e.t, e.what,
                         top->gameObject()->name);
    else if (!top)
        plat::Log::warnf("replay at {:.2f} s: button \"{}\" is covered (cut off by a mask)", e.t, e.what);
    pressAndReleaseLater(at.x, at.y);
}

void Replay::finishAd(const Event& e) {
    plat::AdsManager* ads = plat::Ads::current();
    if (!ads || ads->showing() == plat::AdKind::None) {
        plat::Log::warnf("replay at {:.2f} s: no ad on screen to {}", e.t, e.what);
        return;
    }
    // Loading admits only "complete" and "close", so the other case is a close.
    if (e.what == "complete") ads->completeShowing();
    else ads->closeShowing();
}

void Replay::feed(double now, plat::Scene* scene) {
    // The old release goes out before new events, so two presses never overlap.
    if (releasePending_) {
        plat::Input::pushPointer(false, releaseX_, releaseY_);
        releasePending_ = false;
    }
    // The small tolerance absorbs rounding in the summed time: an event at 0.3 still runs when now
    // is 0.2999999999. A tap that has to wait holds back all later events too, which keeps their
    // order.
    while (next_ < events_.size() && events_[next_].t <= now + 1e-9) {
        // One tap or button press per frame: a second one waits until the first one's release went out.
        if ((events_[next_].kind == "tap" || events_[next_].kind == "button") && releasePending_) break;
        // The cursor moves on before the event is handled, so one that fails with a warning isn't
        // tried again.
        const Event& e = events_[next_++];
        if (e.kind == "pointer") {
            if (e.what == "move") plat::Input::pushPointerMove(e.x, e.y);
            else {
                // The pointer is moved first so that the press or release happens at its new
                // position.
                plat::Input::pushPointerMove(e.x, e.y);
                plat::Input::pushPointer(e.what == "down", e.x, e.y);
            }
        } else if (e.kind == "key") {
            plat::Input::pushKey(e.what, e.down);
        } else if (e.kind == "ad") {
            finishAd(e);
        } else if (!scene) {
            plat::Log::warnf("replay at {:.2f} s: no scene for \"{}\"", e.t, e.what);
        } else if (e.kind == "button") {
            pressButton(e, *scene);
        } else if (e.kind == "tap") {
            if (!tap(e.what, *scene)) plat::Log::warnf("replay at {:.2f} s: no object \"{}\" to tap", e.t, e.what);
        }
    }
}
