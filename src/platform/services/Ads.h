#pragma once
// The ad mediation service as a whole: which implementation serves this run (`--ads
// local|scripted|none`), the app's manager ids, the event delivery setting, and the one manager
// that is live, which the engine ticks and the renderer draws.
#include <memory>
#include <string>
#include <vector>

#include "platform/services/AdsManager.h"

namespace plat {

enum class AdsMode { Local, Scripted, None };

class Ads {
  public:
    static void setMode(AdsMode mode) { mode_ = mode; }
    static AdsMode mode() { return mode_; }
    // "local", "scripted" or "none"; false for anything else.
    static bool parseMode(const std::string& text, AdsMode& out);

    static const std::vector<std::string>& managerIds();
    // Builds the manager for the app's manager id at `index` and makes it the live one; empty when
    // this run has no ads (mode None) or the index is not configured.
    static std::shared_ptr<AdsManager> createManager(int index);
    static AdsManager* current() { return current_.lock().get(); }
    // An interstitial, rewarded video or return-to-app ad is on screen.
    static bool covering() {
        const AdsManager* ads = current();
        return ads && ads->showing() != AdKind::None;
    }

    static void setDeliverOnMainThread(bool on) { deliverOnMainThread_ = on; }
    static bool deliverOnMainThread() { return deliverOnMainThread_; }

    // The engine's per-frame moment: runs the live manager's clock; while an ad covers the screen
    // it takes the pointer (the close button, or Escape) so the scene sees none; then delivers the
    // queued reports.
    static void frame(float realDelta);
    static void appFocus(bool focused);
    // Forgets the live manager and restores the defaults (between tests).
    static void reset();

  private:
    static inline AdsMode mode_ = AdsMode::Local;
    static inline bool deliverOnMainThread_ = false;
    static inline std::weak_ptr<AdsManager> current_;
};

}  // namespace plat
