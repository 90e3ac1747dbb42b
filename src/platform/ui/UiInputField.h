#pragma once
// A text input field. The game also uses it as a conduit that a value passes through.
#include <string>

#include "platform/core/Component.h"

namespace plat {

class UiInputField : public Component {
public:
    int characterLimit = 0;  // 0: no limit

    const std::string& text() const { return text_; }
    // Keeps at most `characterLimit` characters, as a typed field would.
    void setText(const std::string& t);

private:
    std::string text_;
};

}  // namespace plat
