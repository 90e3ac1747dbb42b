/*
 * Computes the rectangles of the ad pieces from the current screen size on each call, with nothing
 * cached. The close button and the label are placed from the card and the countdown from the close
 * button, so a change to the card moves them all.
 */
#include "platform/services/AdsOverlayLayout.h"

#include <algorithm>

#include "platform/render/Screen.h"

namespace plat {

namespace {

constexpr float kMargin = 8;
constexpr float kCloseSize = 56;
constexpr float kCardPad = 18;

float screenW() { return static_cast<float>(Screen::width()); }
float screenH() { return static_cast<float>(Screen::height()); }

}  // namespace

Rect AdsOverlayLayout::banner(const AdsBannerView& view) {
    const float w = std::min(view.size().width, screenW()), h = std::min(view.size().height, screenH());
    // Starts at bottom centre; the first switch changes only x, the second only y.
    float x = (screenW() - w) * 0.5f, y = 0;
    switch (view.position()) {
        case AdsBannerPosition::TopLeft:
        case AdsBannerPosition::BottomLeft:
            x = 0;
            break;
        case AdsBannerPosition::TopRight:
        case AdsBannerPosition::BottomRight:
            x = screenW() - w;
            break;
        default:
            break;
    }
    switch (view.position()) {
        case AdsBannerPosition::TopCenter:
        case AdsBannerPosition::TopLeft:
        case AdsBannerPosition::TopRight:
            y = screenH() - h;
            break;
        default:
            break;
    }
    return {x, y, w, h};
}

Rect AdsOverlayLayout::card() {
    // Shrinks on small screens to keep the margin: a width of 600 gives a card of 584.
    const float w = std::min(720.0f, screenW() - 2 * kMargin), h = std::min(460.0f, screenH() - 2 * kMargin);
    return {(screenW() - w) * 0.5f, (screenH() - h) * 0.5f, w, h};
}

Rect AdsOverlayLayout::closeButton() {
    const Rect c = card();
    // y grows upwards, so the top corner is y + h: a 720 by 460 card at 0, 0 puts the button at
    // 646, 386.
    return {c.x + c.w - kCardPad - kCloseSize, c.y + c.h - kCardPad - kCloseSize, kCloseSize, kCloseSize};
}

Rect AdsOverlayLayout::countdown() {
    const Rect close = closeButton();
    return {close.x - kCardPad * 0.5f - kCloseSize, close.y, kCloseSize, kCloseSize};
}

Rect AdsOverlayLayout::adLabel() {
    const Rect c = card();
    // Its top edge lines up with the close button's, both 18 below the card's top.
    return {c.x + kCardPad, c.y + c.h - kCardPad - 40, 64, 40};
}

}  // namespace plat
