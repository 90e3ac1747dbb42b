#pragma once
// A banner view of the ad service: a strip of the service's standard size at one of six screen
// positions. The view is owned by whoever asked for it; releasing (destroying) it takes the
// banner off the screen for good.
namespace plat {

enum class AdsBannerPosition { TopCenter, TopLeft, TopRight, BottomCenter, BottomLeft, BottomRight };

// The service's standard banner, in canvas pixels.
struct AdsBannerSize {
    float width = 468;
    float height = 60;
};

class AdsBannerView {
  public:
    explicit AdsBannerView(AdsBannerSize size) : size_(size) {}

    void setPosition(AdsBannerPosition position) { position_ = position; }
    AdsBannerPosition position() const { return position_; }
    AdsBannerSize size() const { return size_; }
    void show() { visible_ = true; }
    void hide() { visible_ = false; }
    bool visible() const { return visible_; }

  private:
    AdsBannerSize size_;
    AdsBannerPosition position_ = AdsBannerPosition::BottomCenter;
    bool visible_ = false;
};

}  // namespace plat
