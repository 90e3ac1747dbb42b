/*
 * Builds the ad manager that `mode_` selects and drives it once per frame. Only a weak reference
 * is kept here, so the shared pointer handed to the caller decides how long the manager lives;
 * `frame` and `appFocus` do nothing when there is none.
 */
#include "platform/services/Ads.h"

#include "platform/services/AdsLocal.h"
#include "platform/services/AdsOverlayLayout.h"
#include "platform/services/AdsScripted.h"
#include "platform/text/DeviceLanguage.h"
#include "platform/input/Input.h"
#include "platform/core/Log.h"

namespace plat {

// `out` is left untouched when the text is not recognised.
bool Ads::parseMode(const std::string& text, AdsMode& out) {
    if (text == "local")
        out = AdsMode::Local;
    else if (text == "scripted")
        out = AdsMode::Scripted;
    else if (text == "none")
        out = AdsMode::None;
    else
        return false;
    return true;
}

const std::vector<std::string>& Ads::managerIds() {
    static const std::vector<std::string> ids{"ragroom-main"};
    return ids;
}

std::shared_ptr<AdsManager> Ads::createManager(int index) {
    if (mode_ == AdsMode::None) {
        Log::info("ads: switched off for this run");
        return nullptr;
    }
    if (index < 0 || index >= static_cast<int>(managerIds().size())) {
        Log::warnf("ads: no manager id at index {}", index);
        return nullptr;
    }
    const std::string& id = managerIds()[static_cast<size_t>(index)];
    std::shared_ptr<AdsManager> manager;
    if (mode_ == AdsMode::Scripted)
        manager = std::make_shared<AdsScripted>(id);
    else
        manager = std::make_shared<AdsLocal>(id);
    manager->setLanguage(DeviceLanguage::current().language);
    current_ = manager;
    return manager;
}

void Ads::frame(float realDelta) {
    AdsManager* ads = current();
    if (!ads) return;
    // Ticked first: a video that ends in this tick is already off the screen below and no longer
    // takes the pointer.
    ads->tick(realDelta);
    if (ads->showing() != AdKind::None) {
        const bool closePressed =
            Input::pointerDown() && AdsOverlayLayout::closeButton().contains(Input::pointerPosition());
        if (closePressed || Input::keyDown("escape")) ads->closeShowing();
        // Also runs in the frame that closes the ad, so the closing press does not reach the scene
        // behind it.
        Input::consumePointer();
    }
    ads->dispatchEvents();
}

void Ads::appFocus(bool focused) {
    if (AdsManager* ads = current()) ads->onAppFocus(focused);
}

void Ads::reset() {
    mode_ = AdsMode::Local;
    deliverOnMainThread_ = false;
    current_.reset();
}

}  // namespace plat
