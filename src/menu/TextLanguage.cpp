/*
 * Puts the entry for the current language on the text label of the same object. At start it finds
 * the label, registers with the LanguageManager if there is one, and applies the current language
 * number; ChangeLanguage is then the entry point for later switches. SetLang only prepares the
 * list.
 */
#include "menu/TextLanguage.h"

#include <algorithm>

#include "menu/LanguageManager.h"
#include "platform/core/Log.h"
#include "platform/store/SaveStore.h"
#include "platform/core/SceneObject.h"
#include "platform/core/TypeRegistry.h"

namespace {

void replaceAll(std::string& text, const std::string& mark, const std::string& with) {
    // The search resumes behind the inserted text, so a replacement is never scanned again. The
    // mark must not be empty, as that would match forever.
    for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + with.size()))
        text.replace(at, mark.size(), with);
}

}  // namespace

void TextLanguage::start() {
    Initialize();
    LanguageManager* manager = LanguageManager::LM.get();
    if (!manager) {
        // A scene without a manager still shows the stored language rather than the scene's text.
        ChangeLanguage(plat::SaveStore::shared().getInt("LangNum", 0));
        return;
    }
    manager->AddText(*this);
    ChangeLanguage(manager->langNum);
}

void TextLanguage::Initialize() {
    myTxt = plat::Ref<plat::UiText>(gameObject()->getComponent<plat::UiText>());
    if (myTxt) return;
    plat::Log::warnf("{}: TextLanguage has no text label to translate; it removes itself",
                     gameObject()->path());
    // Switched off for good and dead to every handle, so the manager drops it at its next change.
    setEnabled(false);
    markDead();
}

void TextLanguage::ChangeLanguage(int langNum) {
    plat::UiText* label = myTxt.get();
    // start gets here even after Initialize found no label, so this has to be checked.
    if (!label || LanguageText.empty()) return;
    // A number outside the list takes the nearest entry: with two texts, 5 gives entry 1 and -1
    // gives entry 0.
    const size_t index =
        static_cast<size_t>(std::clamp(langNum, 0, static_cast<int>(LanguageText.size()) - 1));
    std::string text = LanguageText[index];
    // A missing translation leaves the label showing what it had.
    if (text.empty()) return;
    replaceAll(text, "< >", "\n");
    replaceAll(text, "<>", "\n");
    label->setText(text);
}

void TextLanguage::SetLang(int langs) {
    // Copied first because assign blanks every entry. Growing from 2 to 4 entries gives four empty
    // ones; entry 0 then comes from the label and entry 1 from this copy. A list that is already
    // long enough is not shortened.
    const std::vector<std::string> remembered = LanguageText;
    if (!myTxt) Initialize();
    plat::UiText* label = myTxt.get();
    if (static_cast<int>(LanguageText.size()) < langs) LanguageText.assign(static_cast<size_t>(langs), "");
    if (LanguageText.empty()) return;
    if (label) LanguageText[0] = label->text;
    for (size_t i = 1; i < std::min(LanguageText.size(), remembered.size()); ++i)
        LanguageText[i] = remembered[i];
    if (langs >= 6 && label) label->bold = false;
}

RAGROOM_TYPE(TextLanguage) {
    t.field("LanguageText", &TextLanguage::LanguageText);
    t.op("SetLang", &TextLanguage::SetLang);
}
