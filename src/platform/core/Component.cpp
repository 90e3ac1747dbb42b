/*
 * Reaches the scene and transform through the owning object; `transform` needs that object to
 * exist, while `scene` returns null without one.
 */
#include "platform/core/Component.h"

#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"

namespace plat {

Transform& Component::transform() const { return object_->transform(); }

Scene* Component::scene() const { return object_ ? object_->scene() : nullptr; }

void Component::setEnabled(bool on) {
    if (on == enabled_) return;
    enabled_ = on;
    // The flag is already changed when the hook runs. On an inactive object it changes without a
    // call.
    if (object_ && object_->activeInHierarchy()) onEnabledChanged(on);
}

bool Component::isActiveAndEnabled() const { return enabled_ && object_ && object_->activeInHierarchy(); }


}  // namespace plat
