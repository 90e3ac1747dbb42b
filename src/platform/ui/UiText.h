#pragma once
// A text label. Fonts cover all eight interface languages (Latin, Cyrillic, Japanese, Chinese).
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace plat {

enum class TextAlign { Left, Center, Right };

class UiText : public Component {
public:
    UiText() { setDrawKind(DrawKind::Text); }
    std::string text;
    int fontSize = 32;
    Color color{1, 1, 1, 1};
    TextAlign align = TextAlign::Center;
    bool bold = true;
    int outline = 2;  // dark outline in pixels, for readability over busy art
    Color outlineColor{0.11f, 0.14f, 0.25f, 1};
    // Shrinks the font until the text fits the element's rect, so no language overflows its button.
    bool fitToRect = true;

    void setText(const std::string& t) { text = t; }
};

}  // namespace plat
