#pragma once
// Where the ad service's pieces sit on the logical screen (pixels, bottom-left origin), shared by
// the renderer that draws them and the overlay that takes the pointer.
#include "platform/services/AdsBannerView.h"
#include "platform/ui/RectTransform.h"

namespace plat {

class AdsOverlayLayout {
  public:
    static Rect banner(const AdsBannerView& view);
    static Rect card();
    static Rect closeButton();
    // The countdown badge of a rewarded video, in the card's top-right corner next to close.
    static Rect countdown();
    // The "Ad" pill in the card's top-left corner.
    static Rect adLabel();
};

}  // namespace plat
