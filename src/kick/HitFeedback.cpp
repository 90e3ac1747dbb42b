/*
 * Turns one reported hit into sound, particles, a coin label and a shove. `hit` runs these in
 * turn, and each is skipped when its asset, object or body is absent. Coin labels go through
 * `showCoins`, which first tries to extend the current run and otherwise spawns a label that
 * starts a new one. Nothing is paid here: `coins` is only the amount to show.
 */
#include "kick/HitFeedback.h"

#include "platform/audio/Audio.h"
#include "platform/core/Scene.h"
#include "platform/core/TypeRegistry.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/RisingLabel.h"
#include "platform/ui/UiText.h"

namespace {

void burstAt(plat::SceneObject* fx, plat::Vec2 point) {
    if (!fx) return;
    fx->transform().setPosition({point.x, point.y, 0});
    if (auto* particles = fx->getComponent<plat::ParticleSystem>()) particles->play();
}

}  // namespace

void HitFeedback::awake() { instance = plat::Ref<HitFeedback>(this); }

void HitFeedback::hit(HitKind kind, plat::Vec2 point, int coins, plat::RigidBody* part, plat::Vec2 direction) {
    const plat::Vec3 at{point.x, point.y, 0};
    // `Blunt` and `Bullet` share `hitSound`; below, every kind except `Blast` uses the sparks.
    const plat::AssetPath& sound = kind == HitKind::Blade ? stabSound : kind == HitKind::Blast ? blastSound : hitSound;
    if (!sound.empty()) plat::Audio::playClipAtPoint(sound.path, at);
    burstAt(kind == HitKind::Blast ? blast.get() : sparks.get(), point);
    if (coins > 0) {
        if (!coinSound.empty()) plat::Audio::playClipAtPoint(coinSound.path, at, 0.7f);
        showCoins(point, coins);
    }
    // The direction is scaled to length 1, so the shove does not depend on how long it is: (3, 4)
    // with shove 1.2 gives (0.72, 0.96). A zero direction is skipped, as it would divide by zero.
    if (part && direction.length() > 0)
        part->addForceAtPosition(direction / direction.length() * shove, point, plat::ForceMode::Impulse);
}

void HitFeedback::showCoins(plat::Vec2 point, int coins) {
    if (addToRun(coins)) return;
    plat::SceneObject* root = canvas.get();
    const plat::Camera* cam = scene()->mainCamera();
    if (!root || !cam || !coinLabel) return;
    const plat::Vec3 screen = cam->worldToScreen({point.x, point.y, 0});
    plat::SceneObject* label = scene()->spawn(coinLabel, {0, 0, 0}, 0, root);
    if (!label) return;
    // The label lives on the canvas, so the hit point is converted to screen coordinates and
    // raised by 30 to start above the contact.
    label->transform().setLocalPosition({screen.x, screen.y + 30, 0});
    if (auto* text = label->getComponent<plat::UiText>()) text->text = "+" + std::to_string(coins);
    // Remembered only once the label exists, so a failed spawn leaves the earlier run's state
    // alone.
    runLabel_ = plat::Ref<plat::SceneObject>(label);
    runCoins_ = coins;
}

// Changes nothing unless the label exists, has both components and is younger than `runWindow`.
// Two hits of 5 within the window make `runCoins_` 10 and the text "+10".
bool HitFeedback::addToRun(int coins) {
    plat::SceneObject* label = runLabel_.get();
    auto* rising = label ? label->getComponent<plat::RisingLabel>() : nullptr;
    auto* text = label ? label->getComponent<plat::UiText>() : nullptr;
    if (!rising || !text || !(rising->age() < runWindow)) return false;
    runCoins_ += coins;
    text->text = "+" + std::to_string(runCoins_);
    rising->renew();
    return true;
}

RAGROOM_TYPE(HitFeedback) {
    t.field("stabSound", &HitFeedback::stabSound);
    t.field("hitSound", &HitFeedback::hitSound);
    t.field("blastSound", &HitFeedback::blastSound);
    t.field("coinSound", &HitFeedback::coinSound);
    t.field("sparks", &HitFeedback::sparks);
    t.field("blast", &HitFeedback::blast);
    t.field("coinLabel", &HitFeedback::coinLabel);
    t.field("canvas", &HitFeedback::canvas);
    t.field("shove", &HitFeedback::shove);
    t.field("runWindow", &HitFeedback::runWindow);
}
