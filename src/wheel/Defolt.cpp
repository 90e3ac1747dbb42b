/*
 * Connects a spin button to a prize wheel and keeps the button locked for the length of a spin. A
 * click locks the button, hands the wheel an end action and starts it; that action logs the piece
 * and unlocks the button again. The button, its label and the wheel are each checked before use,
 * so a missing label does not stop a spin.
 */
#include "wheel/Defolt.h"

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/TypeRegistry.h"

void Defolt::start() {
    if (plat::UiButton* button = uiSpinButton.get())
        button->addOnClick(*this, [this] { spinPressed(); });
    else
        plat::Log::warnf("{}: Defolt has no spin button", gameObject()->path());
}

void Defolt::spinPressed() {
    plat::PrizeWheel* wheel = prizeWheel.get();
    if (!wheel) {
        plat::Log::warnf("{}: Defolt has no prize wheel to spin", gameObject()->path());
        return;
    }
    // The lock and the end action are both in place before spin() is called, so a spin that starts
    // already has its way back to unlockButton().
    if (plat::UiButton* button = uiSpinButton.get()) button->interactable = false;
    if (plat::UiText* text = uiSpinButtonText.get()) text->setText("Spinning");
    // The wheel may outlive this driver: the action finds it gone rather than freed.
    wheel->setSpinEndAction([self = plat::Ref<Defolt>(this)](const plat::PrizeWheelPiece& piece) {
        if (Defolt* driver = self.get()) driver->spinEnded(piece);
    });
    // A wheel that cannot spin would otherwise leave the button locked for good.
    if (!wheel->spin()) unlockButton();
}

// The wheel is looked up again here because it may have gone since the click; the chance is then
// logged as 0.
void Defolt::spinEnded(const plat::PrizeWheelPiece& piece) {
    const plat::PrizeWheel* wheel = prizeWheel.get();
    plat::Log::infof("Piece {}: {}, amount {}, chance {:g}%", piece.index, piece.label, piece.amount,
                     wheel ? wheel->chancePercent(piece.index) : 0.0f);
    unlockButton();
}

void Defolt::unlockButton() {
    if (plat::UiButton* button = uiSpinButton.get()) button->interactable = true;
    if (plat::UiText* text = uiSpinButtonText.get()) text->setText("Spin");
}

// Defolt names this struct as a friend, which lets it register the private fields.
struct DefoltFields {
    static void describe(plat::TypeBuilder<Defolt>& t) {
        t.field("uiSpinButton", &Defolt::uiSpinButton);
        t.field("uiSpinButtonText", &Defolt::uiSpinButtonText);
        t.field("prizeWheel", &Defolt::prizeWheel);
    }
};

RAGROOM_TYPE(Defolt) { DefoltFields::describe(t); }
