/*
 * Two references drive the tool: selections is the object under the pointer, frozen once isSelect
 * is set, and _selections is the one wearing the highlight. Each update first gives the
 * highlighted object its own material back, then picks again and highlights anew. A press on a
 * highlighted object freezes the choice and opens the menu; selectFunk then starts scale mode, in
 * which update applies the sliders every frame. Confirm and disableFunk both end it by clearing
 * the flags, and the next update removes the highlight.
 */
#include "sandbox/SelectScale.h"

#include "platform/core/Scene.h"
#include "platform/core/TypeRegistry.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/RectTransform.h"
#include "sandbox/PointerWorld.h"

namespace {

// Scales an object and rebuilds its colliders, which take the object's scale when they are built.
void rescale(plat::SceneObject& o, plat::Vec3 scale) {
    // Scale mode calls this every frame, so an unchanged scale must not cost a collider rebuild.
    if (o.transform().localScale() == scale) return;
    o.transform().setLocalScale(scale);
    std::vector<plat::Collider*> colliders;
    o.getComponentsInChildren(colliders, false);
    for (plat::Collider* c : colliders) c->refresh();
}

// The material slot of an object's renderer (a sprite or a mesh); null when it has neither.
std::shared_ptr<plat::Material>* materialOf(plat::SceneObject& o) {
    if (auto* sr = o.getComponent<plat::SpriteRenderer>()) return &sr->material;
    if (auto* mr = o.getComponent<plat::MeshRenderer>()) return &mr->material;
    return nullptr;
}

}  // namespace

void SelectScale::update() {
    // Must run before the new pick: otherwise an object hovered for two frames would have the
    // highlight saved as its defaultMaterial. It also comes before the SelectMethod test, so
    // switching the tool off still clears a hover highlight.
    if (plat::SceneObject* old = _selections.get(); old && !isSelect) {
        if (auto* slot = materialOf(*old)) *slot = defaultMaterial;
        _selections.reset();
    }
    if (!SelectMethod) return;
    if (isSelectFunk)
        if (plat::SceneObject* s = selections.get()) {
            const float x = slideScaleX ? slideScaleX->value() : 0, y = slideScaleY ? slideScaleY->value() : 0;
            // A slider at 0, or a missing one, gives scale 1; a value of 0.5 with a multiple of 2
            // gives 2.
            rescale(*s, {x * scaleMultipleX + 1, y * scaleMultipleY + 1, 0});
        }
    // An unrotated tool looks straight into the screen: the ray has no length, a point query.
    plat::Collider* picked = scene()->physics().overlapPoint(pointerWorldPoint(*scene()).xy());
    // A selected object stays the target wherever the pointer goes, for instance onto the sliders.
    if (isSelect) return;
    selections = plat::Ref<plat::SceneObject>(picked ? picked->gameObject() : nullptr);
    plat::SceneObject* s = selections.get();
    if (!s || s->tag != selectableTag) return;
    if (auto* slot = materialOf(*s)) {
        defaultMaterial = *slot;
        *slot = highLightMaterial;
        if (plat::Input::pointerDown()) {
            isSelect = true;
            if (plat::SceneObject* menu = selectMenu.get()) menu->setActive(true);
        }
    }
    _selections = selections;
}

void SelectScale::placeOver(plat::UiSlider& slider, plat::Vec3 world) const {
    if (const plat::Camera* cam = scene()->mainCamera()) placeElementAt(*slider.gameObject(), cam->worldToScreen(world).xy());
}

void SelectScale::selectFunk() {
    plat::SceneObject* s = selections.get();
    if (!s) return;
    const plat::Vec3 at = s->transform().position();
    if (plat::UiSlider* x = slideScaleX.get()) {
        placeOver(*x, at);
        const plat::Vec3 p = x->transform().localPosition();
        // Both sliders are placed on the same point, so this one is lowered by 5 to keep them
        // apart.
        x->transform().setLocalPosition({p.x, p.y - 5, p.z});
    }
    if (plat::UiSlider* y = slideScaleY.get()) placeOver(*y, at);
    if (plat::SceneObject* menu = selectMenu.get()) menu->setActive(false);
    const plat::Vec3 scale = s->transform().localScale();
    // Remembered for disableFunk, before the sliders change the scale in update.
    buferselections = {scale.x, scale.y};
    isSelectFunk = true;
}

void SelectScale::disableFunk() {
    // Runs before the flags are cleared, while selections is still frozen on the scaled object.
    if (plat::SceneObject* s = selections.get()) rescale(*s, {buferselections.x, buferselections.y, 0});
    isSelect = false;
    isSelectFunk = false;
}

void SelectScale::Confirm() {
    isSelect = false;
    isSelectFunk = false;
}

RAGROOM_TYPE(SelectScale) {
    t.field("selectableTag", &SelectScale::selectableTag);
    t.field("highLightMaterial", &SelectScale::highLightMaterial);
    t.field("slideScaleX", &SelectScale::slideScaleX);
    t.field("slideScaleY", &SelectScale::slideScaleY);
    t.field("selectMenu", &SelectScale::selectMenu);
    t.field("scaleMultipleX", &SelectScale::scaleMultipleX);
    t.field("scaleMultipleY", &SelectScale::scaleMultipleY);
    t.op("selectFunk", &SelectScale::selectFunk);
    t.op("disableFunk", &SelectScale::disableFunk);
    t.op("Confirm", &SelectScale::Confirm);
}
