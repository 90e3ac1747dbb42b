#pragma once
// The arena's bin button. A press on it arms the drag tool's delete (`mouseMove.Clear`) for the
// next press in the arena: the body under the finger goes in a puff with a sound, and the tool
// disarms. The button's glow shows it is armed; a second press on it disarms without deleting.
#include "kick/mouseMove.h"
#include "platform/core/FieldCodec.h"
#include "platform/core/Script.h"

class ClearTool : public plat::Script {
public:
    plat::Ref<mouseMove> drag;
    plat::Ref<plat::SceneObject> armedGlow;  // shown while armed
    plat::Ref<plat::SceneObject> puff;       // a particle burst moved to the deleted body
    plat::AssetPath sound;
    bool armed = false;

    void Arm();

    void start() override;
    void update() override;

private:
    void setArmed(bool on);
};
