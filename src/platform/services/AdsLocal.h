#pragma once
// The ad service the game uses by default: house ads of its own, always ready, no network. A
// rewarded video runs its countdown in real time and reports itself watched when it reaches zero;
// the player may close any ad at any moment.
#include "platform/services/AdsManager.h"

namespace plat {

class AdsLocal : public AdsManager {
  public:
    using AdsManager::AdsManager;

  protected:
    bool hasFill(AdKind /*kind*/) const override { return true; }
    bool countsDownByItself() const override { return true; }
};

}  // namespace plat
