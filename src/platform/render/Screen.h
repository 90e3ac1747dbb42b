#pragma once
// The logical screen the game draws to, in pixels. Screen points have their origin at the
// bottom-left corner, y up; window and replay pixels (top-left origin) are turned around on entry.
namespace plat {

class Screen {
public:
    static int width() { return width_; }
    static int height() { return height_; }
    static void setSize(int w, int h) {
        if (w > 0 && h > 0) {
            width_ = w;
            height_ = h;
        }
    }
    // The logical screen for a window of w x h pixels: the 1280x720 reference grown along the
    // window's longer side to the window's shape, so any phone or tablet is filled without bars
    // and interface elements anchored to an edge sit at that edge.
    static void fitWindow(int w, int h) {
        if (w <= 0 || h <= 0) return;
        if (w * kReferenceHeight >= h * kReferenceWidth)
            setSize((kReferenceHeight * w + h / 2) / h, kReferenceHeight);
        else
            setSize(kReferenceWidth, (kReferenceWidth * h + w / 2) / w);
    }
    static constexpr int kReferenceWidth = 1280, kReferenceHeight = 720;

private:
    static inline int width_ = 1280, height_ = 720;
};

}  // namespace plat
