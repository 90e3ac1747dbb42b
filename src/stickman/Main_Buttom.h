#pragma once
// The stickman scene's two buttons: back to the main menu, and the same scene again.
#include "platform/core/Script.h"

class Main_Buttom : public plat::Script {
public:
    void menu();
    void Restart();
};
