#pragma once
// The shot display of a level: one icon per shot; a used shot's icon takes `_usedColor`.
#include <cstdint>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Script.h"
#include "platform/ui/UiImage.h"

class IconHandler : public plat::Script {
  public:
    std::vector<plat::Ref<plat::UiImage>> _icons;
    plat::Color _usedColor{0.3f, 0.3f, 0.3f, 0.6f};

    // Shots count from 1; any other number changes nothing.
    void UseShot(int32_t shotNumber);
};
