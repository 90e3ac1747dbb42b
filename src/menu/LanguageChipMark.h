#pragma once
// Marks the chip of the interface language in use, so the player sees which one is picked; the
// mark follows a switch on the next frame.
#include <vector>

#include "platform/core/Script.h"
#include "platform/ui/UiImage.h"

class LanguageChipMark : public plat::Script {
  public:
    std::vector<plat::Ref<plat::UiImage>> chips;  // by language number

    void update() override;
};
