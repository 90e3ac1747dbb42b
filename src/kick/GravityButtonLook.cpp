/*
 * Polls gravity every frame and recolours both images, so the button follows a change whoever
 * makes it.
 */
#include "kick/GravityButtonLook.h"

#include "platform/core/Scene.h"
#include "platform/core/TypeRegistry.h"
#include "platform/physics/PhysicsWorld.h"

namespace {

constexpr plat::Color kPlain{1, 1, 1, 1};
constexpr plat::Color kOffBack{0.45f, 0.75f, 1, 1};
constexpr plat::Color kOffIcon{1, 1, 1, 0.35f};

}  // namespace

void GravityButtonLook::update() {
    const plat::Vec2 g = scene()->physics().gravity();
    // Only exactly zero on both axes counts as off; weak or sideways gravity keeps the plain look.
    const bool off = g.x == 0 && g.y == 0;
    if (plat::UiImage* b = back.get()) b->color = off ? kOffBack : kPlain;
    if (plat::UiImage* i = icon.get()) i->color = off ? kOffIcon : kPlain;
}

RAGROOM_TYPE(GravityButtonLook) {
    t.field("back", &GravityButtonLook::back);
    t.field("icon", &GravityButtonLook::icon);
}
