#pragma once
// Bullets: each frame a short ray finds a part of the target; a hit damages, pays and ends the
// bullet. `Bullets` moves itself and pays before it damages; `BulletHell` rides the velocity its
// gun gave it and damages before it pays.
#include "platform/core/Script.h"

class Bullets : public plat::Script {
public:
    float speed = 20;
    float lifetime = 2;
    float distance = 0.5f;
    float damage = 5;
    int scoreDecrease = 1;

    void update() override;

protected:
    // True when the ray met the target (the bullet is then on its way out).
    bool checkHit(bool payFirst);
    // Ends the bullet `lifetime` after its first frame. Asked once: a repeat in a later frame would
    // be due later, and the earliest request is the one that counts.
    void askForEnd();

private:
    bool endAsked_ = false;
};

class BulletHell : public Bullets {
public:
    void update() override;
};
