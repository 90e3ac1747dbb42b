#pragma once
// Script classes without behaviour: scene objects may carry them as markers.
#include "platform/core/Script.h"

class Rotate : public plat::Script {};
class DragObj : public plat::Script {};
class testScrpt : public plat::Script {};
