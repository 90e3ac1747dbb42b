#include "platform/render/Camera.h"

#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/render/Screen.h"
#include "platform/core/Transform.h"

namespace plat {

Camera* Camera::main() {
    Scene* s = Engine::instance().scene();
    return s ? s->mainCamera() : nullptr;
}

float Camera::pixelsPerUnit() const {
    if (!(orthographicSize > 0)) return 1;
    // The size is the half height of a 16:9 view; a narrower screen (a 4:3 tablet) keeps that
    // view's whole width in sight and shows more above and below instead of cutting the sides.
    const float byHeight = Screen::height() / (2 * orthographicSize);
    const float byWidth = Screen::width() * Screen::kReferenceHeight / (2 * orthographicSize * Screen::kReferenceWidth);
    return std::min(byHeight, byWidth);
}

Vec3 Camera::screenToWorld(Vec3 screen) const {
    const Vec3 c = transform().position();
    const float ppu = pixelsPerUnit();
    return {c.x + (screen.x - Screen::width() * 0.5f) / ppu, c.y + (screen.y - Screen::height() * 0.5f) / ppu,
            c.z + screen.z};
}

Vec3 Camera::worldToScreen(Vec3 world) const {
    const Vec3 c = transform().position();
    const float ppu = pixelsPerUnit();
    return {(world.x - c.x) * ppu + Screen::width() * 0.5f, (world.y - c.y) * ppu + Screen::height() * 0.5f,
            world.z - c.z};
}

}  // namespace plat
