/*
 * Switches menu panels by turning the others off before turning the wanted one on. The open
 * operations and the way back all go through showOnly; awake does too, so the main page is up
 * first whatever panels the scene had active.
 */
#include "menu/MainMenu_Button.h"

#include "economy/_ScoreUpdateCounter.h"
#include "platform/core/SetActive.h"
#include "platform/core/TypeRegistry.h"

void MainMenu_Button::awake() { showOnly(Main); }

void MainMenu_Button::showOnly(const plat::Ref<plat::SceneObject>& panel) {
    // This compares the addresses of the fields, not the objects they refer to, so callers must
    // pass one of these four members. A copy would match none of them, and its panel would be
    // switched off and then on again.
    for (const auto* p : {&Main, &Shop, &FortuneWell, &DailiReward})
        if (p != &panel) plat::setActive(*p, false);
    plat::setActive(panel, true);
}

void MainMenu_Button::back() {
    showOnly(Main);
    if (_ScoreUpdateCounter* coins = _ScoreUpdateCounter::instance.get()) coins->SetValue();
    if (_ScoreUpdateCounter_Kr* crystals = _ScoreUpdateCounter_Kr::instance.get()) crystals->SetValue();
}

void MainMenu_Button::Open_Shop() { showOnly(Shop); }

void MainMenu_Button::Open_VortuneWell() { showOnly(FortuneWell); }

void MainMenu_Button::Open_dailyReward() { showOnly(DailiReward); }

RAGROOM_TYPE(MainMenu_Button) {
    t.field("Shop", &MainMenu_Button::Shop);
    t.field("Main", &MainMenu_Button::Main);
    t.field("FortuneWell", &MainMenu_Button::FortuneWell);
    t.field("DailiReward", &MainMenu_Button::DailiReward);
    t.op("back", &MainMenu_Button::back);
    t.op("Open_Shop", &MainMenu_Button::Open_Shop);
    t.op("Open_VortuneWell", &MainMenu_Button::Open_VortuneWell);
    t.op("Open_dailyReward", &MainMenu_Button::Open_dailyReward);
}
