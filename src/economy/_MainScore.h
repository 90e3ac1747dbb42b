#pragma once
// The on-screen wallet counters. A counter never shows the balance directly: given a new value it
// counts its label from the last target to the new one in small timed steps.
#include <string>

#include "platform/core/Script.h"
#include "platform/ui/UiText.h"

class _MainScore : public plat::Script {
public:
    static inline plat::Ref<_MainScore> instance;

    plat::Ref<plat::UiText> Text;
    int CountFPS = 30;
    float Duration = 1;
    std::string NumberFormat = "N0";
    int _value = 0;

    int Value() const { return _value; }
    // Starts the count first and only then stores the target, so the count starts from the old one.
    void setValue(int v);
    void UpdateText(int newValue);
    plat::Sequence CountText(int newValue);
    void prom();

    void awake() override;

protected:
    virtual void claimInstance();

private:
    plat::SequenceHandle counting_;
    bool countStarted_ = false;
};

// The crystal counter: the same counting, its own instance.
class _MainScore_Kr : public _MainScore {
public:
    static inline plat::Ref<_MainScore_Kr> instance;

protected:
    void claimInstance() override;
};
