#pragma once
// Refreshes a wallet counter: reads the balance and hands it to the counter label through a text
// input field.
#include "platform/core/Script.h"
#include "platform/ui/UiInputField.h"

class _ScoreUpdateCounter : public plat::Script {
public:
    static inline plat::Ref<_ScoreUpdateCounter> instance;

    plat::Ref<plat::UiInputField> inputField;
    int a = 0;

    void SetValue();
    void start() override;

protected:
    virtual const char* balanceKey() const { return "money"; }
    virtual void claimInstance();
    virtual void logBalance();
    virtual void passToLabel(int value);
};

// The crystal refresher: reads "Kristall", logs nothing, feeds the crystal counter.
class _ScoreUpdateCounter_Kr : public _ScoreUpdateCounter {
public:
    static inline plat::Ref<_ScoreUpdateCounter_Kr> instance;

protected:
    const char* balanceKey() const override { return "Kristall"; }
    void claimInstance() override;
    void logBalance() override {}
    void passToLabel(int value) override;
};
