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
    return orthographicSize > 0 ? Screen::height() / (2 * orthographicSize) : 1;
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
