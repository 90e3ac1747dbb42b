#pragma once
// Sandbox marker scripts without behaviour: `Detect` marks the arena weapons that the weapon
// spawner placed, `MOuse` marks the pointer's helper object.
#include "platform/core/Script.h"

class Detect : public plat::Script {};
class MOuse : public plat::Script {};
