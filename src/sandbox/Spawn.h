#pragma once
// Places copies of sandbox objects, as many as the player likes.
#include "sandbox/TapToPlace.h"

class Spawn : public TapToPlace {
public:
    static inline plat::Ref<Spawn> instance;
    void start() override;
};
