#pragma once
// The arena's item panel. This part of it ends the round: when the target dies its ragdoll falls
// apart and the win panel shows the coins of this visit.
#include "platform/Script.h"
#include "platform/UiText.h"

class ObgCompanion : public plat::Script {
public:
    static inline plat::Ref<ObgCompanion> instance;

    plat::Ref<plat::SceneObject> Personag;
    plat::Ref<plat::SceneObject> Panel_win;
    plat::Ref<plat::UiText> Money_End;

    void Dead();

    void awake() override;
    void start() override;

private:
    void ExplodeSequence();
};
