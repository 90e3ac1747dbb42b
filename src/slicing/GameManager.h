#pragma once
// The slicing game's score keeper: the running score and the best one ("hiscore"), a coin for every
// cut, the final score paid again as coins when a bomb ends the game, and the end panel. Texts are
// written in Russian (language 1) or English (0); other languages keep the scene's texts.
#include "platform/core/Script.h"
#include "platform/ui/UiText.h"

class Blade;
class SpawnerStckman;

class GameManager : public plat::Script {
public:
    static inline plat::Ref<GameManager> Instance;

    plat::Ref<plat::SceneObject> Dead_Panel;
    plat::Ref<Blade> blade;
    plat::Ref<SpawnerStckman> spawner;
    plat::Ref<plat::UiText> scoreText;
    plat::Ref<plat::UiText> highText;
    plat::Ref<plat::UiText> Score_End;
    plat::Ref<plat::UiText> HightScore_End;
    int Money = 0;
    plat::Ref<plat::UiText> Money_T;
    int lang = 1;

    int Score() const { return score; }
    void IncreaseScore(int points);
    void Explode();
    void NewGame();
    void ClearScene();

    void awake() override;
    void start() override;

private:
    bool writesTexts() const { return lang == 0 || lang == 1; }
    // "Score:" or "Счет:" and so on, by language; the caller writes only for languages 0 and 1.
    const char* caption(const char* russian, const char* english) const { return lang == 1 ? russian : english; }
    void showScore(plat::UiText* label) const;
    void showBest(plat::UiText* label, float best) const;

    int score = 0;
    bool ended_ = false;
};
