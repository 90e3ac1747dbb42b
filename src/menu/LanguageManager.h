#pragma once
// Picks the interface language and switches every translated text of the scene at once. The choice
// is stored under "LangNum"; on the first run it comes from the device's language.
#include <vector>

#include "platform/text/DeviceLanguage.h"
#include "platform/core/Script.h"

class TextLanguage;

class LanguageManager : public plat::Script {
  public:
    static inline plat::Ref<LanguageManager> LM;

    // -1 while nothing is stored and the device language has not been applied yet.
    int langNum = -1;
    std::vector<plat::Ref<TextLanguage>> textes;

    static constexpr int kLanguageCount =
        8;  // English, Russian, German, French, Spanish, Portuguese, Japanese, Chinese
    // The interface language a device language selects on the first run; 0 (English) when unlisted.
    static int languageForDevice(const plat::LocaleTag& device);

    void ChangeLanguage(int lng);
    void AddText(TextLanguage& TL);

    void awake() override;
    void start() override;

  private:
    plat::Sequence ApplyAfterDelay();
    void LangApply();
};
