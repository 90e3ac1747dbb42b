#pragma once
// An on-screen key for touch screens: while a finger (or the mouse) rests on the element, the named
// key is held, exactly as if it were pressed on a keyboard. Scripts that read keys and the
// "Horizontal" axis ("left", "right") cannot tell the two apart. Several fingers may hold several
// of these at once (walk and jump).
#include <string>

#include "platform/core/Math.h"
#include "platform/core/Script.h"

namespace plat {

class UiHoldKey : public Script {
public:
    std::string key;
    // Tint of the element's image while it is held, so the finger sees it took.
    Color heldColor{0.75f, 0.85f, 1.0f, 1.0f};

    bool held() const { return held_; }

    void awake() override;
    void update() override;
    void onDisable() override;

private:
    bool touchedNow() const;
    void setHeld(bool on);
    Color restColor_{1, 1, 1, 1};
    bool held_ = false;
};

}  // namespace plat
