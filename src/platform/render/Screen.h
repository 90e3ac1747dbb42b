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

private:
    static inline int width_ = 1280, height_ = 720;
};

}  // namespace plat
