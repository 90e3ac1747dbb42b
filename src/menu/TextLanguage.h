#pragma once
// A translated label: its text in each interface language, switched by the scene's
// LanguageManager. In a text, "< >" and "<>" stand for a line break.
#include <string>
#include <vector>

#include "platform/core/Script.h"
#include "platform/ui/UiText.h"

class TextLanguage : public plat::Script {
  public:
    std::vector<std::string> LanguageText{"", ""};

    void ChangeLanguage(int langNum);
    // Authoring aid: sizes the list to `langs` entries, entry 0 taken from the label.
    void SetLang(int langs);

    void start() override;

  private:
    void Initialize();

    plat::Ref<plat::UiText> myTxt;
};
