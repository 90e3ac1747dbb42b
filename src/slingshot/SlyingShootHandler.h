#pragma once
// The slingshot: brings each projectile onto the pouch, follows the drag with the pouch and the
// two bands, launches on release with an impulse that grows with the pull, snaps the bands back,
// and brings the next projectile while the level manager has shots left.
#include <cstdint>
#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/core/AnimationCurve.h"
#include "platform/core/FieldCodec.h"
#include "platform/core/Script.h"
#include "platform/core/Template.h"
#include "platform/core/TweenManager.h"
#include "platform/render/Animator.h"
#include "platform/render/LineRenderer.h"

class AngryBird;
class CameraManager;
class IconHandler;
class ShotTrail;
class SlinigShotArea;

class SlyingShootHandler : public plat::Script {
  public:
    plat::Ref<plat::LineRenderer> _leftLineRend, _rightLineRend;
    plat::Ref<plat::SceneObject> _leftStartPosition, _rightStartPosition;
    plat::Ref<plat::SceneObject> _centrePosition;
    plat::Ref<plat::SceneObject> _idleStartPosition;
    plat::Ref<plat::SceneObject> _elasticTransform;
    float _maxDistance = 3.5f;
    float _shotForce = 5;
    float _timeBetweenBirdRespawn = 2;
    float _elasticDivider = 1.2f;
    plat::AnimationCurve _elasticCurve = plat::AnimationCurve::linear();
    float _maxAnimationTime = 1;
    plat::Ref<SlinigShotArea> _sliningShoatArea;
    plat::Ref<CameraManager> _cameraManager;
    std::vector<plat::Template> _angieBirdTemplates;
    float _angieBirdPositionOffset = 2;
    int32_t _angieBirdCount = 0;
    plat::AssetPath _mLastPulledClip;
    std::vector<plat::AssetPath> _mLastReleasedClips;
    std::vector<plat::Ref<plat::Animator>> animator;
    // Ours: the dotted path of the last shot and the shot icons, told of each launch.
    plat::Ref<ShotTrail> _shotTrail;
    plat::Ref<IconHandler> _shotIcons;

    plat::Sequence anim_1();
    plat::Sequence anim_2();
    plat::Sequence anim_3();

    // Read by tests and tools: the slingshot's state as the player sees it.
    bool birdOnSlingshot() const { return _birdOnSlignShot; }
    bool clickedWithArea() const { return _clickedwithArea; }
    plat::Vec2 pouchPoint() const { return _slingShotLinesPosition; }
    plat::Vec2 direction() const { return _direction; }
    AngryBird* projectile() const;

    void awake() override;
    void update() override;

  private:
    plat::Sequence bringFigure(size_t animatorIndex, float wait);
    void SpawnAngieBird();
    void DrawLineShotot();
    void PositionAndRotateAngleBird();
    void SetLines(plat::Vec3 position);
    void AnimateSlignShot();
    plat::Sequence AnimatedSlignShotLines(plat::Ref<plat::SceneObject> elastic, float duration);
    plat::Sequence SpawnAngieBirdAfterTime();
    void launch();

    bool _clickedwithArea = false;
    bool _birdOnSlignShot = false;
    plat::Vec2 _slingShotLinesPosition{};
    plat::Vec2 _direction{};
    plat::Vec2 _directionNormolized{};
    plat::Ref<AngryBird> _spawnAngrieBird;
    plat::Ref<plat::SceneObject> _spawnedObject;
    plat::Ref<plat::AudioSource> _audioSource;
    plat::TweenHandle _elasticTween;
};
