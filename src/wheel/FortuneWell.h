#pragma once
// The older wheel: turns its own transform in steps of 22.5 degrees, slowing down in four stages,
// and shows a text for one outcome only. It credits nothing.
#include "platform/core/Script.h"
#include "platform/ui/UiText.h"

class FortuneWell : public plat::Script {
  public:
    bool canTurn = false;
    plat::Ref<plat::UiText> WinT;

    void Turn();
    void start() override;
    // Switching the wheel off ends a running turn before it could set `canTurn` again; without
    // this the wheel would stay locked until the scene is loaded anew.
    void onEnable() override;

  private:
    plat::Sequence TurnWell();

    plat::SequenceHandle turning_;

    int numberOfTurns = 0;
    int reward = 0;
    float speed = 0;
};
