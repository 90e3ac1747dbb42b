#include "platform/store/SaveNotice.h"

#include <array>
#include <map>

#include "platform/store/SaveStore.h"
#include "platform/text/DeviceLanguage.h"

namespace plat {

const std::string& SaveNotice::line(const std::string& language) {
    static const std::map<std::string, std::string> lines{
        {"en", "Progress is not being saved: the save file cannot be written. The game keeps trying."},
        {"ru", "Прогресс не сохраняется: файл сохранения недоступен для записи. Игра пробует снова."},
        {"de", "Der Fortschritt wird nicht gespeichert: Die Speicherdatei ist nicht beschreibbar. Das Spiel versucht es weiter."},
        {"fr", "La progression n’est pas enregistrée\u202f: le fichier de sauvegarde est inaccessible en écriture. Le jeu réessaie."},
        {"es", "El progreso no se está guardando: no se puede escribir el archivo de guardado. El juego lo sigue intentando."},
        {"pt", "O progresso não está sendo salvo: o arquivo de salvamento não pode ser gravado. O jogo continua tentando."},
        {"ja", "進行状況が保存されていません。セーブファイルに書き込めません。再試行しています。"},
        {"zh", "进度未保存：无法写入存档文件。游戏正在重试。"},
    };
    const auto it = lines.find(language);
    return it != lines.end() ? it->second : lines.at("en");
}

std::string SaveNotice::languageOfPlayer() {
    // The order of the interface languages as "LangNum" numbers them.
    static const std::array<const char*, 8> byNumber{"en", "ru", "de", "fr", "es", "pt", "ja", "zh"};
    const int32_t chosen = SaveStore::shared().getInt("LangNum", -1);
    if (chosen >= 0 && chosen < static_cast<int32_t>(byNumber.size())) return byNumber[static_cast<size_t>(chosen)];
    return DeviceLanguage::current().language;
}

}  // namespace plat
