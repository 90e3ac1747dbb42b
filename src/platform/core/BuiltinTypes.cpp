// The engine components that scene files may name, with their fields.
#include "platform/render/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/Camera.h"
#include "platform/physics/Collider.h"
#include "platform/physics/HingeJoint.h"
#include "platform/render/ParticleSystem.h"
#include "platform/physics/PhysicsSettings.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/core/Scene.h"
#include "platform/ui/RectTransform.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/core/TypeRegistry.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiInputField.h"
#include "platform/ui/UiSlider.h"
#include "platform/ui/UiText.h"

namespace plat {

// The words a scene file uses for each body type. The specialization has to stand before the
// registration of RigidBody, whose field needs it, and inside `plat`, where the template lives. A
// new enumerator needs a row here before scenes can name it.
template <>
struct EnumNames<BodyType> {
    static std::vector<std::pair<BodyType, const char*>> list() {
        return {{BodyType::Dynamic, "dynamic"}, {BodyType::Kinematic, "kinematic"}, {BodyType::Static, "static"}};
    }
};

// Same arrangement for the `align` field of UiText below.
template <>
struct EnumNames<TextAlign> {
    static std::vector<std::pair<TextAlign, const char*>> list() {
        return {{TextAlign::Left, "left"}, {TextAlign::Center, "center"}, {TextAlign::Right, "right"}};
    }
};

}  // namespace plat

using namespace plat;

// In each of these blocks `t` is the TypeBuilder of the named class; a string is the key in the
// scene file and the member pointer says where its value goes. Renaming a key breaks the scenes
// that use it, while renaming a member does not.
RAGROOM_TYPE(Camera) {
    // No limits are given here; ComponentRules refuses a value that is not above 0, NaN included.
    t.field("orthographicSize", &Camera::orthographicSize);
    t.field("background", &Camera::background);
}

RAGROOM_TYPE(RigidBody) {
    t.field("bodyType", &RigidBody::bodyType);
    // As with the camera's size, the lower bound is kept by ComponentRules: 0 is refused, and any
    // value above it passes that check.
    t.field("mass", &RigidBody::mass);
    t.field("gravityScale", &RigidBody::gravityScale);
    t.field("linearDamping", &RigidBody::linearDamping);
    t.field("angularDamping", &RigidBody::angularDamping);
    t.field("fixedRotation", &RigidBody::fixedRotation);
    t.field("bullet", &RigidBody::bullet);
}

// The fields common to the three collider types, written once so that their keys cannot drift
// apart. It is a template because `t` has a different type in each block; a field added here
// reaches the box, the circle and the polygon, and each block then adds only its own shape.
template <typename C>
static void describeCollider(TypeBuilder<C>& t) {
    t.field("isTrigger", &C::isTrigger);
    t.field("offset", &C::offset);
    t.field("density", &C::density);
    t.field("friction", &C::friction);
    t.field("bounciness", &C::bounciness);
}

RAGROOM_TYPE(BoxCollider) {
    describeCollider(t);
    t.field("size", &BoxCollider::size);
}

RAGROOM_TYPE(CircleCollider) {
    describeCollider(t);
    t.field("radius", &CircleCollider::radius);
}

RAGROOM_TYPE(PolygonCollider) {
    describeCollider(t);
    t.field("paths", &PolygonCollider::paths);
}

RAGROOM_TYPE(HingeJoint) {
    t.field("connectedBody", &HingeJoint::connectedBody);
    t.field("anchor", &HingeJoint::anchor);
    t.field("connectedAnchor", &HingeJoint::connectedAnchor);
    t.field("autoConfigureConnectedAnchor", &HingeJoint::autoConfigureConnectedAnchor);
    t.field("enableCollision", &HingeJoint::enableCollision);
    t.field("useLimits", &HingeJoint::useLimits);
    // ComponentRules refuses a lower angle above the upper one, and does so even when `useLimits`
    // is false. Equal angles are accepted.
    t.field("lowerAngle", &HingeJoint::lowerAngle);
    t.field("upperAngle", &HingeJoint::upperAngle);
}

RAGROOM_TYPE(SpriteRenderer) {
    t.field("sprite", &SpriteRenderer::sprite);
    t.field("color", &SpriteRenderer::color);
    t.field("size", &SpriteRenderer::size);
    t.field("sortingOrder", &SpriteRenderer::sortingOrder);
    t.field("flipX", &SpriteRenderer::flipX);
    t.field("angle", &SpriteRenderer::angle);
    t.field("readable", &SpriteRenderer::readable);
    t.field("material", &SpriteRenderer::material);
}

// No fields to read, but the registration itself is what lets a scene file name the type.
RAGROOM_TYPE(MeshFilter) {}

RAGROOM_TYPE(MeshRenderer) {
    t.field("material", &MeshRenderer::material);
    t.field("sortingOrder", &MeshRenderer::sortingOrder);
}

RAGROOM_TYPE(RectTransform) {
    t.field("anchor", &RectTransform::anchor);
    t.field("pivot", &RectTransform::pivot);
    // The limits are symmetric, so negative sizes are within them.
    t.field("size", &RectTransform::size, {-1e6, 1e6});  // pixels
    t.field("stretch", &RectTransform::stretch);
}

RAGROOM_TYPE(UiImage) {
    t.field("sprite", &UiImage::sprite);
    t.field("color", &UiImage::color);
    // The braces hold the lowest and highest value; 0, for square corners, is included. UiSlider
    // uses the same pair for its own radius.
    t.field("cornerRadius", &UiImage::cornerRadius, {0, 1e5});
}

RAGROOM_TYPE(UiText) {
    t.field("text", &UiText::text);
    // The range starts at 1, so unlike the outline below, a font size of 0 is outside it.
    t.field("fontSize", &UiText::fontSize, {1, 1000});
    t.field("color", &UiText::color);
    t.field("align", &UiText::align);
    t.field("bold", &UiText::bold);
    t.field("outline", &UiText::outline, {0, 100});
    t.field("outlineColor", &UiText::outlineColor);
    t.field("fitToRect", &UiText::fitToRect);
}

RAGROOM_TYPE(UiSlider) {
    t.field("minValue", &UiSlider::minValue);
    t.field("maxValue", &UiSlider::maxValue);
    t.field("background", &UiSlider::background);
    t.field("fill", &UiSlider::fill);
    t.field("cornerRadius", &UiSlider::cornerRadius, {0, 1e5});
    t.field("interactable", &UiSlider::interactable);
    t.field("handle", &UiSlider::handle);
    // A property, not a field: the value goes through `setValue`, so loading runs the same code as
    // a change made at run time. The type is spelled out because it cannot be deduced from a
    // lambda.
    t.property<float>("value", [](UiSlider& s, float v) { s.setValue(v); });
}

RAGROOM_TYPE(UiInputField) {
    t.field("characterLimit", &UiInputField::characterLimit);
    // Goes through `setText` for the same reason as the slider's value, instead of writing the
    // text directly.
    t.property<std::string>("text", [](UiInputField& f, const std::string& v) { f.setText(v); });
}

RAGROOM_TYPE(UiButton) {
    t.field("onClick", &UiButton::onClick);
    // UiEvents passes over a button with this off, so a press there can land on another button
    // beneath it.
    t.field("interactable", &UiButton::interactable);
    t.field("clickSound", &UiButton::clickSound);
}

RAGROOM_TYPE(Animator) {
    t.field("stateNames", &Animator::stateNames);
    t.field("stateFrames", &Animator::stateFrames);
    t.field("framesPerSecond", &Animator::framesPerSecond);
    t.field("loop", &Animator::loop);
    t.field("hideWhenDone", &Animator::hideWhenDone);
    t.field("frameSize", &Animator::frameSize);
}

RAGROOM_TYPE(ParticleSystem) {
    t.field("sprite", &ParticleSystem::sprite);
    t.field("startColor", &ParticleSystem::startColor);
    t.field("endColor", &ParticleSystem::endColor);
    t.field("startSize", &ParticleSystem::startSize);
    t.field("endSize", &ParticleSystem::endSize);
    t.field("lifetime", &ParticleSystem::lifetime);
    t.field("speedMin", &ParticleSystem::speedMin);
    t.field("speedMax", &ParticleSystem::speedMax);
    t.field("direction", &ParticleSystem::direction);
    t.field("spread", &ParticleSystem::spread);
    t.field("gravity", &ParticleSystem::gravity);
    // The burst, the rate and the particle count carry upper limits, so a mistyped number in a
    // scene cannot ask for an unbounded amount of particles. The rate may go up to 1e6, ten times
    // the other two.
    t.field("burst", &ParticleSystem::burst, {0, 1e5});
    t.field("rate", &ParticleSystem::rate, {0, 1e6});
    t.field("duration", &ParticleSystem::duration);
    t.field("loop", &ParticleSystem::loop);
    t.field("playOnAwake", &ParticleSystem::playOnAwake);
    t.field("maxParticles", &ParticleSystem::maxParticles, {0, 1e5});
    t.field("sortingOrder", &ParticleSystem::sortingOrder);
    t.field("sendCollisions", &ParticleSystem::sendCollisions);
    t.field("realTime", &ParticleSystem::realTime);
}

RAGROOM_TYPE(AudioSource) {
    // May be left empty: `play` then returns at once and does not count the request.
    t.field("clip", &AudioSource::clip);
    // Has no limits here because Audio handles the range at play time: above 1 it is clamped to
    // full volume, and 0, negative or non-finite values play nothing.
    t.field("volume", &AudioSource::volume);
    // Read once, in `awake`, so it must be loaded before that call; changing it later starts
    // nothing.
    t.field("playOnAwake", &AudioSource::playOnAwake);
}

RAGROOM_TYPE(PhysicsSettings) { t.field("ignoreLayerPairs", &PhysicsSettings::ignoreLayerPairs); }
