/*
 * Turns the pointer state from Input into button clicks, press and release calls on scripts, and
 * scroll bar and slider movement. process() records what lies under the pointer on a press, runs
 * the drag and wheel handlers, and settles the click on release. The static Refs carry those
 * targets from press to release and are resolved again at each use, since a script may remove an
 * object in between. The pointer searches walk the tree parents first and let a later match
 * replace an earlier one.
 */
#include "platform/ui/UiEvents.h"

#include <functional>

#include "platform/render/Camera.h"
#include "platform/physics/Collider.h"
#include "platform/input/Input.h"
#include "platform/core/Log.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/ui/RectTransform.h"
#include "platform/core/Scene.h"
#include "platform/core/Script.h"
#include "platform/render/Screen.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiScrollbar.h"
#include "platform/ui/UiSlider.h"

namespace plat {
namespace {

// Whether `p` lies inside `o`'s rect, for an object with a rect.
bool under(const SceneObject& o, Vec2 p) {
    const auto* r = o.getComponent<RectTransform>();
    return r && r->screenRect().contains(p);
}

// Later elements in hierarchy order are drawn on top, so the last hit wins. What a mask cuts off
// cannot be pressed.
void findButton(SceneObject& o, Vec2 p, UiButton*& hit) {
    if (!o.activeInHierarchy()) return;
    // An element without a usable button leaves `hit` alone, so it does not shield a button drawn
    // beneath it.
    if (auto* b = o.getComponent<UiButton>(); b && b->enabled() && b->interactable && under(o, p)) hit = b;
    // A mask on an object without a RectTransform contains no point, so nothing below it can be
    // hit.
    if (o.getComponent<UiMask>() && !under(o, p)) return;
    for (SceneObject* child : o.transform().children()) findButton(*child, p, hit);
}

// A bar is found through its own rect or its active viewport. `onTrack` is written together with
// `hit`, so it describes the bar that finally wins.
void findScrollbar(SceneObject& o, Vec2 p, UiScrollbar*& hit, bool& onTrack) {
    if (!o.activeInHierarchy()) return;
    if (auto* bar = o.getComponent<UiScrollbar>(); bar && bar->enabled()) {
        const SceneObject* viewport = bar->viewport.get();
        if (under(o, p) || (viewport && viewport->activeInHierarchy() && under(*viewport, p))) {
            hit = bar;
            onTrack = under(o, p);
        }
    }
    for (SceneObject* child : o.transform().children()) findScrollbar(*child, p, hit, onTrack);
}

// The topmost interactable slider under `p`; its knob reaches a little past the bar's ends.
void findSlider(SceneObject& o, Vec2 p, UiSlider*& hit) {
    if (!o.activeInHierarchy()) return;
    if (auto* s = o.getComponent<UiSlider>(); s && s->enabled() && s->interactable)
        if (const auto* r = o.getComponent<RectTransform>()) {
            const Rect box = r->screenRect();
            // The knob is 1.6 bars tall, centred on the bar: it reaches 0.3 bars above and below.
            const float side = box.h * 0.8f, above = box.h * 0.3f;
            // For a bar 20 px tall this accepts 16 px past each end and 6 px above and below.
            if (p.x >= box.x - side && p.x <= box.x + box.w + side && p.y >= box.y - above && p.y <= box.y + box.h + above)
                hit = s;
        }
    for (SceneObject* child : o.transform().children()) findSlider(*child, p, hit);
}

// The topmost interface element under `p` that has a script of its own to tell.
void findScriptedElement(SceneObject& o, Vec2 p, SceneObject*& hit) {
    if (!o.activeInHierarchy()) return;
    if (!o.scripts().empty() && under(o, p)) hit = &o;
    if (o.getComponent<UiMask>() && !under(o, p)) return;
    for (SceneObject* child : o.transform().children()) findScriptedElement(*child, p, hit);
}

// Goes by index and reads the size afresh each time, because a handler may add components and so
// invalidate iterators. A script that has not started, or that an earlier handler switched off, is
// not called.
void sendPress(SceneObject& o, bool down) {
    for (size_t i = 0; i < o.components().size(); ++i)
        if (auto* s = dynamic_cast<Script*>(o.components()[i].get()); s && s->started() && s->isActiveAndEnabled()) {
            if (down) s->onPointerDown();
            else s->onPointerUp();
        }
}

// Depth first, and the first match wins. An object with the right name but no button is passed
// over and its children are still searched.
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

void UiEvents::dragScrollbar(Scene& scene, Vec2 p) {
    if (Input::pointerDown()) {
        UiScrollbar* hit = nullptr;
        for (SceneObject* root : scene.roots()) findScrollbar(*root, p, hit, dragOnTrack_);
        dragged_ = Ref<UiScrollbar>(hit);
        dragStart_ = p;
        // Kept so that a drag is measured from the press as a whole, not summed up frame by frame.
        dragStartValue_ = hit ? hit->value() : 0;
        dragMoved_ = false;
    }
    UiScrollbar* bar = dragged_.get();
    if (!bar) return;
    // Below the slop the press can still become a click. Past it the button is let go for good, so
    // process() finds none to click on release.
    if (!dragMoved_ && (p - dragStart_).length() >= kDragSlop) {
        dragMoved_ = true;
        if (UiButton* b = pressedButton_.get()) b->setPressed(false);
        pressedButton_.reset();
    }
    // On the track the handle jumps to the pointer at the press itself. In the viewport the list
    // waits for the slop, then follows the full distance, the first pixels included.
    if (dragOnTrack_)
        bar->setValue(bar->valueAtTrackPoint(p));
    else if (dragMoved_)
        bar->setValue(bar->valueAfterDrag(dragStartValue_, p - dragStart_));
    // Released only after the value is set, so the last movement counts.
    if (!Input::pointerHeld() || Input::pointerUp()) dragged_.reset();
}

void UiEvents::scrollByWheel(Scene& scene, Vec2 p) {
    const float notches = Input::wheelScroll();
    if (notches == 0 || dragged_.get()) return;
    UiScrollbar* hit = nullptr;
    bool onTrack = false;
    for (SceneObject* root : scene.roots()) findScrollbar(*root, p, hit, onTrack);
    // Without travel the division below would be by zero. With 400 px of travel a notch changes
    // the value by 80 / 400 = 0.2.
    if (!hit || hit->travel.length() <= 0) return;
    // A notch away from the player brings back what is above (or left of) the view, as on a desktop.
    hit->setValue(hit->value() - notches * kWheelStep / hit->travel.length());
}

void UiEvents::dragSlider(Scene& scene, Vec2 p) {
    if (Input::pointerDown()) {
        UiSlider* hit = nullptr;
        for (SceneObject* root : scene.roots()) findSlider(*root, p, hit);
        slider_ = Ref<UiSlider>(hit);
    }
    UiSlider* s = slider_.get();
    if (!s) return;
    if (const auto* r = s->gameObject()->getComponent<RectTransform>()) {
        const Rect box = r->screenRect();
        // Runs in the frame of the press too, so a press without movement sets the value. Only x
        // matters: the pointer may stray above or below the bar.
        s->setValue(s->valueAt(p.x, box.x, box.w));
    }
    if (!Input::pointerHeld() || Input::pointerUp()) slider_.reset();
}

void UiEvents::process(Scene& scene) {
    const Vec2 p = Input::pointerPosition();
    if (Input::pointerDown()) {
        pressedButton_ = Ref<UiButton>(buttonAt(scene, p.x, p.y));
        if (UiButton* b = pressedButton_.get()) b->setPressed(true);
        pressedObject_.reset();
        SceneObject* element = nullptr;
        for (SceneObject* root : scene.roots()) findScriptedElement(*root, p, element);
        pressedElement_ = Ref<SceneObject>(element);
        if (element) sendPress(*element, true);
        // Looked up even when an interface element was hit, so both can hear the same press.
        if (Camera* cam = scene.mainCamera()) {
            const Vec3 w = cam->screenToWorld({p.x, p.y, 0});
            if (Collider* c = scene.physics().overlapPoint(w.xy())) {
                // Stored before the call, so that a handler which ends the object leaves a Ref to
                // check on release.
                pressedObject_ = Ref<SceneObject>(c->gameObject());
                sendPress(*c->gameObject(), true);
            }
        }
    }
    // The drag must run before the release below: it may clear `pressedButton_` and thereby cancel
    // the click.
    dragScrollbar(scene, p);
    scrollByWheel(scene, p);
    dragSlider(scene, p);
    if (Input::pointerUp()) {
        if (UiButton* b = pressedButton_.get()) {
            b->setPressed(false);
            // The button is searched again at the release point, so sliding off it before letting
            // go cancels the click.
            if (buttonAt(scene, p.x, p.y) == b) b->click();
        }
        pressedButton_.reset();
        // The release goes to the object that got the press, wherever the pointer is now.
        if (SceneObject* o = pressedObject_.get()) sendPress(*o, false);
        pressedObject_.reset();
        if (SceneObject* e = pressedElement_.get()) sendPress(*e, false);
        pressedElement_.reset();
    }
}

UiButton* UiEvents::buttonNamed(Scene& scene, const std::string& objectName) {
    for (SceneObject* root : scene.roots())
        if (SceneObject* o = findNamed(*root, objectName)) return o->getComponent<UiButton>();
    return nullptr;
}

Vec2 UiEvents::pressPoint(const UiButton& button) {
    const auto* rect = button.gameObject()->getComponent<RectTransform>();
    const Vec2 centre = rect ? rect->screenRect().center() : Vec2{};
    // Flips y from a bottom to a top origin: on a screen 720 high a centre at y = 100 becomes 620.
    return {centre.x, static_cast<float>(Screen::height()) - centre.y};
}

bool UiEvents::clickByName(Scene& scene, const std::string& objectName) {
    UiButton* button = buttonNamed(scene, objectName);
    if (!button) return false;
    if (!button->gameObject()->activeInHierarchy()) {
        Log::warnf("button \"{}\" is not on screen; the click is ignored", objectName);
        return false;
    }
    // True means only that click() was called; a button that is not interactable still does
    // nothing there.
    button->click();
    return true;
}

// Forgets the targets without sending a release or a click.
void UiEvents::reset() {
    pressedButton_.reset();
    pressedObject_.reset();
    pressedElement_.reset();
    dragged_.reset();
    slider_.reset();
}

}  // namespace plat
