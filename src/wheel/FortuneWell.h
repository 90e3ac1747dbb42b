#pragma once
// The older wheel: turns its own transform in steps of 22.5 degrees, slowing down in four stages,
// and shows a text for one outcome only. It credits nothing.
#include "platform/Script.h"
#include "platform/UiText.h"

class FortuneWell : public plat::Script {
  public:
    bool canTurn = false;
    plat::Ref<plat::UiText> WinT;

    void Turn();
    void start() override;

  private:
    plat::Sequence TurnWell();

    int numberOfTurns = 0;
    int reward = 0;
    float speed = 0;
};
