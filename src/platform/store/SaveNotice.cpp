/*
 * Picks the language for the save-failure notice and looks up its text. The language code from
 * languageOfPlayer is meant to be passed to line, whose table uses the same eight codes.
 */
#include "platform/store/SaveNotice.h"

#include <array>
#include <map>

#include "platform/store/SaveStore.h"
#include "platform/text/DeviceLanguage.h"

namespace plat {

const std::string& SaveNotice::line(const std::string& language) {
    static const std::map<std::string, std::string> lines{
        {"en", "Progress is not being saved: the save file cannot be written. Retrying…"},
        {"ru", "Прогресс не сохраняется: файл сохранения недоступен для записи. Пробуем снова…"},
        {"de", "Fortschritt wird nicht gespeichert: Die Speicherdatei ist nicht beschreibbar. Neuer Versuch…"},
        {"fr", "La progression n’est pas enregistrée\u202f: fichier de sauvegarde non inscriptible. Nouvel essai…"},
        {"es", "El progreso no se guarda: no se puede escribir el archivo de guardado. Reintentando…"},
        {"pt", "O progresso não está sendo salvo: o arquivo de salvamento não pode ser gravado. Tentando de novo…"},
        {"ja", "進行状況が保存されていません：セーブファイルに書き込めません。再試行中…"},
        {"zh", "进度未保存：无法写入存档文件。正在重试…"},
    };
    const auto it = lines.find(language);
    // The "en" entry must stay, as at() throws without it. The returned reference points into a
    // static map, so it outlives the call.
    return it != lines.end() ? it->second : lines.at("en");
}

std::string SaveNotice::languageOfPlayer() {
    // The order of the interface languages as "LangNum" numbers them.
    static const std::array<const char*, 8> byNumber{"en", "ru", "de", "fr", "es", "pt", "ja", "zh"};
    // A missing key gives -1, which fails the range check below and leads to the device's
    // language. A stored 3 gives "fr"; 8 is out of range.
    const int32_t chosen = SaveStore::shared().getInt("LangNum", -1);
    if (chosen >= 0 && chosen < static_cast<int32_t>(byNumber.size())) return byNumber[static_cast<size_t>(chosen)];
    return DeviceLanguage::current().language;
}

}  // namespace plat
