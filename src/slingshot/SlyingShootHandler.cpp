/*
 * Runs the slingshot as a cycle of sequences and per-frame input. A figure's animation ends in a
 * spawn, which marks a projectile as ready; update then follows a drag that began in the touch
 * area and launches on release. The launch counts the shot with the level manager, starts the
 * bands' snap back and, if shots remain, schedules the next figure. `_angieBirdCount` runs down
 * through the templates and also selects the figure, while `_birdOnSlignShot` and
 * `_clickedwithArea` decide whether a drag has any effect.
 */
#include "slingshot/SlyingShootHandler.h"

#include <cmath>

#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/core/TypeRegistry.h"
#include "slingshot/AngryBird.h"
#include "slingshot/CameraManager.h"
#include "slingshot/GameMagers.h"
#include "slingshot/IconHandler.h"
#include "slingshot/InputManager.h"
#include "slingshot/ShotTrail.h"
#include "slingshot/SlinigShotArea.h"
#include "slingshot/SoundManagers.h"

namespace {

// An unset reference counts as the world origin.
plat::Vec3 positionOf(const plat::Ref<plat::SceneObject>& o) { return o ? o->transform().position() : plat::Vec3{}; }

float lengthSquared(plat::Vec3 v) { return v.x * v.x + v.y * v.y + v.z * v.z; }

}  // namespace

AngryBird* SlyingShootHandler::projectile() const { return _spawnAngrieBird.get(); }

void SlyingShootHandler::awake() {
    _audioSource = plat::Ref<plat::AudioSource>(gameObject()->getComponent<plat::AudioSource>());
    // The bands stay hidden until `SetLines` has end points for them.
    if (plat::LineRenderer* l = _leftLineRend.get()) l->setEnabled(false);
    if (plat::LineRenderer* r = _rightLineRend.get()) r->setEnabled(false);
    startSequence(anim_1());
}

// Figures are used from the back of the `animator` list: 2 for the first projectile, then 1, then
// 0.
plat::Sequence SlyingShootHandler::anim_1() { return bringFigure(2, 0.4f); }
plat::Sequence SlyingShootHandler::anim_2() { return bringFigure(1, 0.4f); }
plat::Sequence SlyingShootHandler::anim_3() { return bringFigure(0, 0.49f); }

plat::Sequence SlyingShootHandler::bringFigure(size_t animatorIndex, float wait) {
    co_await plat::nextFrame();
    // An index past the list gives no figure, but the projectile still comes after the same wait.
    plat::Animator* figure = animatorIndex < animator.size() ? animator[animatorIndex].get() : nullptr;
    if (figure) figure->setEnabled(true);
    co_await plat::gameSeconds(wait);
    if (figure && figure->gameObject()) figure->gameObject()->setActive(false);
    SpawnAngieBird();
}

void SlyingShootHandler::SpawnAngieBird() {
    // Ends a snap still in progress before the bands are set to the idle point.
    if (_elasticTween) scene()->tweens().finish(_elasticTween);
    const plat::Vec3 idle = positionOf(_idleStartPosition);
    SetLines(idle);
    const plat::Vec3 toCentre = positionOf(_centrePosition) - idle;
    const float dist = std::sqrt(lengthSquared(toCentre));
    // When the idle and centre points coincide there is no direction, so the zero vector avoids a
    // division by zero and the projectile spawns on the idle point.
    const plat::Vec3 d = dist > 0.00001f ? toCentre * (1.0f / dist) : plat::Vec3{};
    // The count drops below zero once template 0 has been used.
    if (_angieBirdCount < 0) {
        plat::Log::info("Конец");
        return;
    }
    if (static_cast<size_t>(_angieBirdCount) >= _angieBirdTemplates.size()) {
        plat::Log::warnf("slingshot {}: no projectile template at index {} ({} set)", gameObject()->path(), _angieBirdCount,
                         _angieBirdTemplates.size());
        return;
    }
    // Placed ahead of the pouch, toward the centre: with idle (0, 0), centre (3, 4) and offset 2,
    // it spawns at (1.2, 1.6).
    plat::SceneObject* bird = scene()->spawn(_angieBirdTemplates[static_cast<size_t>(_angieBirdCount)],
                                             {idle.x + d.x * _angieBirdPositionOffset, idle.y + d.y * _angieBirdPositionOffset, 0}, 0);
    if (!bird) return;
    _spawnedObject = plat::Ref<plat::SceneObject>(bird);
    _spawnAngrieBird = plat::Ref<AngryBird>(bird->getComponent<AngryBird>());
    bird->transform().setRotation(plat::angleDeg(d.xy()));
    _birdOnSlignShot = true;
    plat::Log::info("angieBirdCount ==    " + std::to_string(_angieBirdCount));
    // Lowered only after a successful spawn, so from here on the count is the index of the next
    // template.
    --_angieBirdCount;
}

void SlyingShootHandler::update() {
    SlinigShotArea* area = _sliningShoatArea.get();
    // The press has to begin in the area, but the drag may leave it, since only `launch` clears
    // the flag.
    if (InputManager::WasLeftMouseButtonPressed && area && area->IsWithSliningInArea()) {
        _clickedwithArea = true;
        if (_birdOnSlignShot) {
            if (SoundManagers* sounds = SoundManagers::instance.get()) sounds->PlayClip(_mLastPulledClip, _audioSource.get());
            if (CameraManager* cams = _cameraManager.get(); cams && _spawnedObject)
                cams->SwitchToFollowCam(&_spawnedObject->transform());
        }
    }
    if (InputManager::IsLeftMousePressed && _clickedwithArea && _birdOnSlignShot) {
        // Must come first: it computes the pouch point and direction that the next call places the
        // projectile by.
        DrawLineShotot();
        PositionAndRotateAngleBird();
    }
    GameMagers* manager = GameMagers::instance.get();
    // `launch` uses the manager without a check of its own, so it has to be tested here. The shot
    // takes the `_direction` left by the last drag step.
    if (InputManager::WasLeftMouseButtonRealesed && _birdOnSlignShot && _clickedwithArea && manager && manager->HasEnoughShots())
        launch();
}

void SlyingShootHandler::launch() {
    GameMagers* manager = GameMagers::instance.get();
    _clickedwithArea = false;
    if (AngryBird* bird = _spawnAngrieBird.get()) bird->LaunchBird(_direction, _shotForce);
    if (ShotTrail* trail = _shotTrail.get()) trail->Begin(_spawnedObject.get());
    if (SoundManagers* sounds = SoundManagers::instance.get()) sounds->PlayRandomClip(_mLastReleasedClips, _audioSource.get());
    // Counted before the icon and the respawn test read the total: the first launch marks icon 1,
    // and the last one finds no shots left and schedules nothing.
    manager->UseShot();
    if (IconHandler* icons = _shotIcons.get()) icons->UseShot(manager->_usedNumberOfShots);
    _birdOnSlignShot = false;
    AnimateSlignShot();
    if (manager->HasEnoughShots()) startSequence(SpawnAngieBirdAfterTime());
}

void SlyingShootHandler::DrawLineShotot() {
    const plat::Vec3 p = InputManager::PointerWorldPoint();
    const plat::Vec3 c = positionOf(_centrePosition);
    plat::Vec3 v = p - c;
    // The limit is on the full 3D offset, so depth counts too: with a limit of 3.5, an offset of
    // (6, 0, 8) has length 10 and shrinks to (2.1, 0, 2.8).
    if (lengthSquared(v) > _maxDistance * _maxDistance) v = v * (_maxDistance / std::sqrt(lengthSquared(v)));
    _slingShotLinesPosition = {c.x + v.x, c.y + v.y};
    SetLines({_slingShotLinesPosition.x, _slingShotLinesPosition.y, 0});
    // Points from the pouch to the centre, against the pull. It keeps its length, which the launch
    // depends on; the unit copy below serves placement and rotation.
    _direction = c.xy() - _slingShotLinesPosition;
    const float len = _direction.length();
    _directionNormolized = len > 0.00001f ? _direction / len : plat::Vec2{};
}

void SlyingShootHandler::PositionAndRotateAngleBird() {
    plat::SceneObject* bird = _spawnedObject.get();
    if (!bird) return;
    const plat::Vec2 at = _slingShotLinesPosition + _directionNormolized * _angieBirdPositionOffset;
    bird->transform().setPosition({at.x, at.y, 0});
    bird->transform().setRotation(plat::angleDeg(_directionNormolized));
}

void SlyingShootHandler::SetLines(plat::Vec3 position) {
    plat::LineRenderer* left = _leftLineRend.get();
    plat::LineRenderer* right = _rightLineRend.get();
    // Undoes the hiding done in awake, on the first call where both bands exist and are off.
    if (left && right && !left->enabled() && !right->enabled()) {
        left->setEnabled(true);
        right->setEnabled(true);
    }
    if (left) {
        // Point 0 is the pouch end, which `AnimateSlignShot` reads back as its start; point 1 is
        // the fixed end.
        left->setPosition(0, position);
        left->setPosition(1, positionOf(_leftStartPosition));
    }
    if (right) {
        right->setPosition(0, position);
        right->setPosition(1, positionOf(_rightStartPosition));
    }
}

void SlyingShootHandler::AnimateSlignShot() {
    plat::SceneObject* elastic = _elasticTransform.get();
    if (!elastic) return;
    const plat::LineRenderer* left = _leftLineRend.get();
    // Starts where the pouch was let go, or at the elastic object's own place if the left band has
    // no points.
    const plat::Vec3 from = left && left->positionCount() > 0 ? left->positions[0] : elastic->transform().position();
    elastic->transform().setPosition(from);
    const plat::Vec3 to = positionOf(_centrePosition);
    // A longer pull takes longer: 3 units at a divider of 1.2 give 2.5 s.
    const float duration = plat::Vec2(from.x - to.x, from.y - to.y).length() / _elasticDivider;
    plat::Ref<plat::SceneObject> target(elastic);
    _elasticTween = scene()->tweens().tween(this, 0, 1, duration, 0, plat::Ease::Linear, [this, target, from, to](float k) {
        // The tween runs evenly from 0 to 1 and `_elasticCurve` shapes the motion. The reference
        // is looked up at each step, as the object may be gone by then.
        if (plat::SceneObject* e = target.get()) e->transform().setPosition(from + (to - from) * _elasticCurve.evaluate(k));
    });
    startSequence(AnimatedSlignShotLines(target, duration));
}

plat::Sequence SlyingShootHandler::AnimatedSlignShotLines(plat::Ref<plat::SceneObject> elastic, float duration) {
    float elapsed = 0;
    // The bands follow the object that the tween moves. `_maxAnimationTime` can end this before
    // the tween: at a limit of 1 s, a 2.5 s snap is redrawn only for the first second.
    while (elapsed < duration && elapsed < _maxAnimationTime) {
        elapsed += plat::Time::deltaTime();
        if (elastic) SetLines(elastic->transform().position());
        co_await plat::nextFrame();
    }
}

plat::Sequence SlyingShootHandler::SpawnAngieBirdAfterTime() {
    co_await plat::gameSeconds(_timeBetweenBirdRespawn);
    // The count was already lowered at the last spawn. Starting from 2, it is 1 after the first
    // projectile and 0 after the second; at any other value no figure is started.
    if (_angieBirdCount == 0) startSequence(anim_3());
    else if (_angieBirdCount == 1) startSequence(anim_2());
    // The camera returns as the figure starts, without waiting for the projectile to spawn.
    if (CameraManager* cams = _cameraManager.get()) cams->SwitchToIdleCam();
}

RAGROOM_TYPE(SlyingShootHandler) {
    t.field("_leftLineRend", &SlyingShootHandler::_leftLineRend);
    t.field("_rightLineRend", &SlyingShootHandler::_rightLineRend);
    t.field("_leftStartPosition", &SlyingShootHandler::_leftStartPosition);
    t.field("_rightStartPosition", &SlyingShootHandler::_rightStartPosition);
    t.field("_centrePosition", &SlyingShootHandler::_centrePosition);
    t.field("_idleStartPosition", &SlyingShootHandler::_idleStartPosition);
    t.field("_elasticTransform", &SlyingShootHandler::_elasticTransform);
    t.field("_maxDistance", &SlyingShootHandler::_maxDistance);
    t.field("_shotForce", &SlyingShootHandler::_shotForce);
    t.field("_timeBetweenBirdRespawn", &SlyingShootHandler::_timeBetweenBirdRespawn);
    t.field("_elasticDivider", &SlyingShootHandler::_elasticDivider);
    t.field("_elasticCurve", &SlyingShootHandler::_elasticCurve);
    t.field("_maxAnimationTime", &SlyingShootHandler::_maxAnimationTime);
    t.field("_sliningShoatArea", &SlyingShootHandler::_sliningShoatArea);
    t.field("_cameraManager", &SlyingShootHandler::_cameraManager);
    t.field("_angieBirdTemplates", &SlyingShootHandler::_angieBirdTemplates);
    t.field("_angieBirdPositionOffset", &SlyingShootHandler::_angieBirdPositionOffset);
    // Set to the index of the first template to use: three templates need 2 here for all of them
    // to come.
    t.field("_angieBirdCount", &SlyingShootHandler::_angieBirdCount);
    t.field("_mLastPulledClip", &SlyingShootHandler::_mLastPulledClip);
    t.field("_mLastReleasedClips", &SlyingShootHandler::_mLastReleasedClips);
    t.field("animator", &SlyingShootHandler::animator);
    t.field("_shotTrail", &SlyingShootHandler::_shotTrail);
    t.field("_shotIcons", &SlyingShootHandler::_shotIcons);
}
