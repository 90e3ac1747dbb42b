#pragma once
// The item shop: characters and sandbox items for crystals. Each entry carries an ObgTakeReward
// that says what it grants; lock overlays and "owned" markers follow the store.
#include <vector>

#include "platform/core/Script.h"
#include "platform/ui/UiScrollbar.h"

class ObgShop : public plat::Script {
  public:
    std::vector<plat::Ref<plat::SceneObject>> Obgect;  // the entries
    std::vector<int> price;                            // crystals, by entry
    int ObgId = 0;                                     // the entry of the last purchase
    plat::Ref<plat::UiScrollbar> scroll;
    std::vector<plat::Ref<plat::SceneObject>> Loked_Panel;  // elements may be empty
    std::vector<plat::Ref<plat::SceneObject>> Green_Panel;  // elements may be empty

    void Dostup();
    void Buy(int id);
    void TakeReward(int Id);

    void start() override;
};
