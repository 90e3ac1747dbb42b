/*
 * Turns one frame's pointer state into button clicks and script press and release calls. `process`
 * finds the topmost button by a hierarchy walk and the collider through the main camera, and keeps
 * both in static references until the release. The interface and the physics world are asked
 * independently, so one press can reach a button and an object behind it. `clickByName` skips the
 * pointer and these references and clicks directly.
 */
#include "platform/UiEvents.h"

#include <functional>

#include "platform/Camera.h"
#include "platform/Collider.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/PhysicsWorld.h"
#include "platform/RectTransform.h"
#include "platform/Scene.h"
#include "platform/Script.h"
#include "platform/UiButton.h"

namespace plat {
namespace {

// Later elements in hierarchy order are drawn on top, so the last hit wins.
void findButton(SceneObject& o, Vec2 p, UiButton*& hit) {
    // An inactive object ends the walk for its whole subtree.
    if (!o.activeInHierarchy()) return;
    if (auto* b = o.getComponent<UiButton>(); b && b->enabled() && b->interactable)
        if (auto* r = o.getComponent<RectTransform>(); r && r->screenRect().contains(p)) hit = b;
    // Children are visited even when the point misses this object's own rectangle, so a button
    // that sticks out of its parent can still be hit.
    for (SceneObject* child : o.transform().children()) findButton(*child, p, hit);
}

// Indexes and rereads the size on every pass because a handler may add components, which could
// invalidate the iterators of a range loop.
void sendPress(SceneObject& o, bool down) {
    for (size_t i = 0; i < o.components().size(); ++i)
        if (auto* s = dynamic_cast<Script*>(o.components()[i].get()); s && s->started() && s->isActiveAndEnabled()) {
            if (down) s->onPointerDown();
            else s->onPointerUp();
        }
}

// Depth-first, parent before children. An object with the right name but no button does not end
// the search.
SceneObject* findNamed(SceneObject& o, const std::string& name) {
    if (o.name == name && o.getComponent<UiButton>()) return &o;
    for (SceneObject* child : o.transform().children())
        if (SceneObject* f = findNamed(*child, name)) return f;
    return nullptr;
}

}  // namespace

UiButton* UiEvents::buttonAt(Scene& scene, float x, float y) {
    UiButton* hit = nullptr;
    for (SceneObject* root : scene.roots()) findButton(*root, {x, y}, hit);
    return hit;
}

void UiEvents::process(Scene& scene) {
    const Vec2 p = Input::pointerPosition();
    if (Input::pointerDown()) {
        // Assigned even when nothing was hit, so a press on empty space replaces whatever an
        // earlier press left here.
        pressedButton_ = Ref<UiButton>(buttonAt(scene, p.x, p.y));
        if (UiButton* b = pressedButton_.get()) b->setPressed(true);
        // Cleared before the lookup, since without a camera or a collider under the point nothing
        // below would overwrite the old object.
        pressedObject_.reset();
        if (Camera* cam = scene.mainCamera()) {
            const Vec3 w = cam->screenToWorld({p.x, p.y, 0});
            if (Collider* c = scene.physics().overlapPoint(w.xy())) {
                pressedObject_ = Ref<SceneObject>(c->gameObject());
                sendPress(*c->gameObject(), true);
            }
        }
    }
    // A separate test, not an `else`: when press and release are reported in the same frame, both
    // are handled, in that order.
    if (Input::pointerUp()) {
        if (UiButton* b = pressedButton_.get()) {
            b->setPressed(false);
            // Looked up again at the release point: sliding off cancels the click, sliding off and
            // back does not. A button disabled or made non-interactable while held is no longer
            // found and is not clicked.
            if (buttonAt(scene, p.x, p.y) == b) b->click();
        }
        pressedButton_.reset();
        // The release goes to the object that got the press, wherever the pointer is now.
        if (SceneObject* o = pressedObject_.get()) sendPress(*o, false);
        pressedObject_.reset();
    }
}

bool UiEvents::clickByName(Scene& scene, const std::string& objectName) {
    for (SceneObject* root : scene.roots())
        if (SceneObject* o = findNamed(*root, objectName)) {
            // Only the first match counts: if it is inactive the call fails, even if an active
            // button of the same name comes later.
            if (!o->activeInHierarchy()) {
                Log::warnf("button \"{}\" is not on screen; the click is ignored", objectName);
                return false;
            }
            o->getComponent<UiButton>()->click();
            return true;
        }
    return false;
}

void UiEvents::reset() {
    pressedButton_.reset();
    pressedObject_.reset();
}

}  // namespace plat
