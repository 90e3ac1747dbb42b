#pragma once
// The selection tool: an object with the selectable tag is highlighted while the pointer is over
// it and selected by a press, which shows the selection menu. In scale mode two sliders set its
// width and height; Confirm keeps the new size, disableFunk puts the old one back.
#include <memory>
#include <string>

#include "platform/core/Script.h"
#include "platform/render/Material.h"
#include "platform/ui/UiSlider.h"

class SelectScale : public plat::Script {
public:
    std::string selectableTag;
    std::shared_ptr<plat::Material> highLightMaterial;
    plat::Ref<plat::UiSlider> slideScaleX;
    plat::Ref<plat::UiSlider> slideScaleY;
    plat::Ref<plat::SceneObject> selectMenu;
    float scaleMultipleX = 1;
    float scaleMultipleY = 1;

    bool SelectMethod = false;
    plat::Ref<plat::SceneObject> selections;
    bool isSelect = false;

    void update() override;
    void selectFunk();
    void disableFunk();
    void Confirm();

    bool inScaleMode() const { return isSelectFunk; }

private:
    // Puts a slider's anchor point on the screen point of a world position.
    void placeOver(plat::UiSlider& slider, plat::Vec3 world) const;

    plat::Vec2 buferselections;
    bool isSelectFunk = false;
    std::shared_ptr<plat::Material> defaultMaterial;
    plat::Ref<plat::SceneObject> _selections;
};
