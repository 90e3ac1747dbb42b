#include "platform/services/AdsCopy.h"

#include <map>

namespace plat {

const AdsCopy& AdsCopy::forLanguage(const std::string& language) {
    static const std::map<std::string, AdsCopy> copies{
        {"en",
         {"Ad", "Smash more ragdolls!", "PLAY", "Smash the ragdoll, earn coins!",
          "Watch to the end for your reward", "Welcome back!"}},
        {"ru",
         {"Реклама", "Ломай больше кукол!", "ИГРАТЬ", "Бей куклу — получай монеты!",
          "Досмотрите до конца, чтобы получить награду", "С возвращением!"}},
        {"de",
         {"Anzeige", "Noch mehr Ragdolls!", "SPIELEN", "Triff die Puppe, sammle Münzen!",
          "Bis zum Ende ansehen für deine Belohnung", "Willkommen zurück!"}},
        {"fr",
         {"Pub", "Encore plus de ragdolls\u202f!", "JOUER", "Frappe la poupée, gagne des pièces\u202f!",
          "Regarde jusqu’au bout pour ta récompense", "Bon retour\u202f!"}},
        {"es",
         {"Anuncio", "¡Más muñecos para romper!", "JUGAR", "¡Golpea al muñeco y gana monedas!",
          "Mira hasta el final para tu recompensa", "¡Bienvenido de nuevo!"}},
        {"pt",
         {"Anúncio", "Mais bonecos para derrubar!", "JOGAR", "Acerte o boneco e ganhe moedas!",
          "Assista até o fim para ganhar a recompensa", "Bem-vindo de volta!"}},
        {"ja",
         {"広告", "もっとラグドールを倒そう！", "プレイ", "人形を倒してコインをゲット！",
          "最後まで見るとごほうびがもらえます", "おかえりなさい！"}},
        {"zh", {"广告", "打倒更多布偶！", "开玩", "击倒布偶，赢取金币！", "看完即可领取奖励", "欢迎回来！"}},
    };
    const auto it = copies.find(language);
    return it != copies.end() ? it->second : copies.at("en");
}

}  // namespace plat
