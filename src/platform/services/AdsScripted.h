#pragma once
// The ad service of tests and replays: ads show as the local ones do, but a rewarded video never
// ends by itself; the test or the replay finishes it (completeShowing) or cuts it (closeShowing).
// A kind can be made unavailable to play out "no ad ready".
#include <array>

#include "platform/services/AdsManager.h"

namespace plat {

class AdsScripted : public AdsManager {
  public:
    using AdsManager::AdsManager;

    void setFill(AdKind kind, bool ready) { fill_[static_cast<size_t>(kind)] = ready; }

  protected:
    bool hasFill(AdKind kind) const override { return fill_[static_cast<size_t>(kind)]; }
    bool countsDownByItself() const override { return false; }

  private:
    std::array<bool, 4> fill_{true, true, true, true};
};

}  // namespace plat
