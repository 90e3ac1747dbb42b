#pragma once
// Marks a weapon placed by Spawn_Weapon with the number of the gun it stands for; the last one
// to start is the static `instance`.
#include "platform/core/Script.h"

class index_SC : public plat::Script {
public:
    int id = 0;
    static inline plat::Ref<index_SC> instance;

    void start() override { instance = plat::Ref<index_SC>(this); }
};
