/*
 * Settles the interface language from the store or the device, saves it, and pushes it to the
 * registered texts and the ad manager. The start step only schedules this: after a short delay
 * LangApply finds the number and hands it to ChangeLanguage, which the scene can also call. Texts
 * that join through AddText before the delay ends are switched by that first call.
 */
#include "menu/LanguageManager.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "menu/TextLanguage.h"
#include "platform/core/Log.h"
#include "platform/services/Ads.h"
#include "platform/store/SaveStore.h"
#include "platform/core/TypeRegistry.h"

namespace {

constexpr float kApplyDelaySeconds = 0.05f;

constexpr std::array<std::string_view, LanguageManager::kLanguageCount> kCodes{"en", "ru", "de", "fr",
                                                                               "es", "pt", "ja", "zh"};

// Simplified and traditional Chinese are variants of their own on the devices this game was made
// for; only Chinese named without one selects the Chinese interface.
bool isChineseVariant(const plat::LocaleTag& tag) {
    static constexpr std::array<std::string_view, 5> kVariantRegions{"CN", "SG", "TW", "HK", "MO"};
    // A script subtag or one of these regions makes a variant: zh-TW gives true, plain zh gives
    // false.
    return !tag.script.empty() ||
           std::find(kVariantRegions.begin(), kVariantRegions.end(), tag.region) != kVariantRegions.end();
}

}  // namespace

int LanguageManager::languageForDevice(const plat::LocaleTag& device) {
    // This must come before the lookup, which compares the language alone and would give zh-TW 7
    // instead of 0.
    if (device.language == "zh" && isChineseVariant(device)) return 0;
    const auto it = std::find(kCodes.begin(), kCodes.end(), device.language);
    return it == kCodes.end() ? 0 : static_cast<int>(it - kCodes.begin());
}

void LanguageManager::awake() { LM = plat::Ref<LanguageManager>(this); }

void LanguageManager::start() {
    startSequence(ApplyAfterDelay());
    langNum = plat::SaveStore::shared().getInt("LangNum", -1);
    if (langNum >= 1) plat::Log::info(">0");
}

plat::Sequence LanguageManager::ApplyAfterDelay() {
    co_await plat::gameSeconds(kApplyDelaySeconds);
    LangApply();
}

void LanguageManager::LangApply() {
    langNum = plat::SaveStore::shared().getInt("LangNum", -1);
    // A stored 8 or more has no entry in kCodes; resetting it to -1 sends it through the device
    // choice below.
    if (langNum >= kLanguageCount) {
        plat::Log::warnf("LangNum {} is not an interface language; choosing from the device language again",
                         langNum);
        langNum = -1;
    }
    if (langNum < 0) {
        const plat::LocaleTag device = plat::DeviceLanguage::current();
        langNum = languageForDevice(device);
        plat::Log::infof("first run: the device language \"{}\" selects interface language {}",
                         device.empty() ? "none" : device.icuName(), langNum);
    }
    ChangeLanguage(langNum);
}

void LanguageManager::ChangeLanguage(int lng) {
    // Texts destroyed since they registered leave empty references behind; they are dropped here
    // so the list does not collect them.
    std::erase_if(textes, [](const plat::Ref<TextLanguage>& t) { return !t.get(); });
    langNum = lng;
    plat::SaveStore::shared().setInt("LangNum", lng);
    // Looping by index stays valid even if a text's switch adds another text, which could
    // reallocate the vector.
    for (size_t i = 0; i < textes.size(); ++i)
        if (TextLanguage* text = textes[i].get()) text->ChangeLanguage(lng);
    // The house ads speak the interface language too, from the next frame they draw.
    if (plat::AdsManager* ads = plat::Ads::current(); ads && lng >= 0 && lng < kLanguageCount)
        ads->setLanguage(std::string(kCodes[static_cast<size_t>(lng)]));
}

void LanguageManager::AddText(TextLanguage& TL) { textes.emplace_back(&TL); }

RAGROOM_TYPE(LanguageManager) { t.op("ChangeLanguage", &LanguageManager::ChangeLanguage); }
