"""The main menu's translated labels, by interface language number:
English, Russian, German, French, Spanish, Portuguese, Japanese, Chinese.

"<>" in a text is a line break.
"""

LANGUAGE_NAMES = ["English", "Русский", "Deutsch", "Français", "Español", "Português", "日本語", "中文"]

T = {
    "subtitle": ["ragdoll arena", "арена рэгдоллов", "Ragdoll-Arena", "l'arène des pantins", "arena de muñecos",
                 "arena de bonecos", "ラグドール・アリーナ", "布娃娃竞技场"],
    "arena": ["Arena", "Арена", "Arena", "Arène", "Arena", "Arena", "アリーナ", "竞技场"],
    "sandbox": ["Sandbox", "Песочница", "Sandkasten", "Bac à sable", "Sandbox", "Sandbox", "サンドボックス", "沙盒"],
    "levels": ["Levels", "Уровни", "Level", "Niveaux", "Niveles", "Fases", "ステージ", "关卡"],
    "stickman": ["Stickman", "Стикмен", "Strichmann", "Bonhomme", "Palitroche", "Palitinho", "棒人間", "火柴人"],
    "slicing": ["Slicing", "Нарезка", "Schnippeln", "Découpe", "Cortes", "Cortes", "スライス", "切切乐"],
    "shop": ["Shop", "Магазин", "Shop", "Boutique", "Tienda", "Loja", "ショップ", "商店"],
    "wheel": ["Lucky wheel", "Колесо удачи", "Glücksrad", "Roue de la fortune", "Rueda de la suerte", "Roda da sorte",
              "ラッキールーレット", "幸运转盘"],
    "daily": ["Daily reward", "Награда дня", "Tagesbonus", "Cadeau du jour", "Premio diario", "Prêmio diário",
              "デイリーボーナス", "每日奖励"],
    "back": ["Back", "Назад", "Zurück", "Retour", "Volver", "Voltar", "戻る", "返回"],

    "coins_section": ["Coins", "Монеты", "Münzen", "Pièces", "Monedas", "Moedas", "コイン", "金币"],
    "items_section": ["Characters and items", "Персонажи и предметы", "Figuren und Gegenstände",
                      "Personnages et objets", "Personajes y objetos", "Personagens e itens",
                      "キャラクターとアイテム", "角色和物品"],
    "crystals_section": ["Need crystals?", "Нужны кристаллы?", "Mehr Kristalle?", "Besoin de cristaux ?",
                         "¿Necesitas cristales?", "Precisa de cristais?", "クリスタルが足りない？", "需要水晶吗？"],
    "crystals_hint": ["Win crystals on the lucky wheel<>and with the daily reward!",
                      "Выигрывай кристаллы на колесе удачи<>и в награде дня!",
                      "Gewinne Kristalle am Glücksrad<>und mit dem Tagesbonus!",
                      "Gagne des cristaux à la roue de la fortune<>et avec le cadeau du jour !",
                      "¡Gana cristales en la rueda de la suerte<>y con el premio diario!",
                      "Ganhe cristais na roda da sorte<>e com o prêmio diário!",
                      "ラッキールーレットとデイリーボーナスで<>クリスタルをゲット！",
                      "在幸运转盘和每日奖励中<>赢取水晶！"],
    "free": ["Free", "Бесплатно", "Gratis", "Gratuit", "Gratis", "Grátis", "無料", "免费"],
    "watch": ["Watch", "Смотреть", "Ansehen", "Regarder", "Ver", "Assistir", "見る", "观看"],
    "owned": ["Owned", "Куплено", "Gekauft", "Acquis", "Comprado", "Comprado", "購入済み", "已拥有"],

    "jeep": ["Jeep", "Джип", "Jeep", "Jeep", "Jeep", "Jipe", "ジープ", "吉普车"],
    "truck": ["Monster truck", "Монстр-трак", "Monstertruck", "Monster truck", "Monster truck", "Monster truck",
              "モンスタートラック", "大脚车"],
    "boxer": ["Boxer", "Боксёр", "Boxer", "Boxeur", "Boxeador", "Boxeador", "ボクサー", "拳击手"],
    "zombie": ["Zombie", "Зомби", "Zombie", "Zombie", "Zombi", "Zumbi", "ゾンビ", "僵尸"],
    "robot": ["Robot", "Робот", "Roboter", "Robot", "Robot", "Robô", "ロボット", "机器人"],
    "ninja": ["Ninja", "Ниндзя", "Ninja", "Ninja", "Ninja", "Ninja", "忍者", "忍者"],

    "spin": ["Spin", "Крутить", "Drehen", "Tourner", "Girar", "Girar", "回す", "旋转"],
    "next_spin": ["Next free spin in", "Бесплатное вращение через", "Nächster Gratis-Dreh in",
                  "Prochain tour gratuit dans", "Próximo giro gratis en", "Próximo giro grátis em",
                  "次の無料スピンまで", "下次免费旋转"],
    "spin_ready": ["Your free spin is ready!", "Бесплатное вращение готово!", "Dein Gratis-Dreh ist bereit!",
                   "Ton tour gratuit est prêt !", "¡Tu giro gratis está listo!", "Seu giro grátis está pronto!",
                   "無料スピンの準備ができました！", "免费旋转已就绪！"],
    "for_fun": ["Just for fun:<>these wheels<>pay no prizes", "Просто для<>удовольствия:<>призов нет",
                "Nur zum Spaß:<>diese Räder<>zahlen nichts", "Juste pour<>le plaisir : rien<>à gagner ici",
                "Solo por<>diversión:<>no dan premios", "Só por<>diversão:<>não dão prêmios",
                "おたのしみ用<>賞品は<>もらえません", "仅供娱乐<>这些转盘<>没有奖品"],
    "extra_spin": ["+1 spin", "+1 вращение", "+1 Dreh", "+1 tour", "+1 giro", "+1 giro", "+1回", "+1次"],
    "classic_wheels": ["Classic wheels", "Классические колёса", "Klassische Räder", "Roues classiques",
                       "Ruedas clásicas", "Rodas clássicas", "クラシックルーレット", "经典转盘"],
    "old_wheel": ["Old wheel", "Старое колесо", "Altes Rad", "Vieille roue", "Rueda antigua", "Roda antiga",
                  "昔のルーレット", "老式转盘"],
    "prize_wheel": ["Prize wheel", "Призовое колесо", "Preisrad", "Roue à prix", "Rueda de premios",
                    "Roda de prêmios", "賞品ルーレット", "奖品转盘"],
    "you_won": ["You won!", "Твой приз!", "Gewonnen!", "Gagné !", "¡Has ganado!", "Você ganhou!", "当たり！", "你赢了！"],
    "no_luck": ["No luck this time", "В этот раз не повезло", "Diesmal kein Glück", "Pas de chance cette fois",
                "Esta vez no hubo suerte", "Não foi desta vez", "今回はハズレ", "这次没中奖"],
    "claim": ["Claim", "Забрать", "Abholen", "Récupérer", "Recoger", "Pegar", "受け取る", "领取"],
    "ok": ["OK", "ОК", "OK", "OK", "Vale", "OK", "OK", "好的"],
    "coins_15": ["+15 coins", "+15 монет", "+15 Münzen", "+15 pièces", "+15 monedas", "+15 moedas", "コイン +15",
                 "+15 金币"],
    "coins_30": ["+30 coins", "+30 монет", "+30 Münzen", "+30 pièces", "+30 monedas", "+30 moedas", "コイン +30",
                 "+30 金币"],
    "coins_100": ["+100 coins", "+100 монет", "+100 Münzen", "+100 pièces", "+100 monedas", "+100 moedas",
                  "コイン +100", "+100 金币"],
    "crystals_5": ["+5 crystals", "+5 кристаллов", "+5 Kristalle", "+5 cristaux", "+5 cristales", "+5 cristais",
                   "クリスタル +5", "+5 水晶"],
    "crystals_10": ["+10 crystals", "+10 кристаллов", "+10 Kristalle", "+10 cristaux", "+10 cristales",
                    "+10 cristais", "クリスタル +10", "+10 水晶"],
    "premium_character": ["Premium character!", "Премиум-персонаж!", "Premium-Figur!", "Personnage premium !",
                          "¡Personaje premium!", "Personagem premium!", "プレミアムキャラ！", "高级角色！"],
    "premium_item": ["Premium item!", "Премиум-предмет!", "Premium-Gegenstand!", "Objet premium !",
                     "¡Objeto premium!", "Item premium!", "プレミアムアイテム！", "高级物品！"],

    "come_back": ["Come back tomorrow!", "Возвращайся завтра!", "Komm morgen wieder!", "Reviens demain !",
                  "¡Vuelve mañana!", "Volte amanhã!", "また明日来てね！", "明天再来吧！"],
    "shotgun": ["Shotgun", "Дробовик", "Schrotflinte", "Fusil à pompe", "Escopeta", "Espingarda", "ショットガン",
                "霰弹枪"],
    "boxy_man": ["Boxy man", "Кубик", "Boxy-Mann", "Homme-boîte", "Hombre caja", "Homem caixa", "ボクシーマン",
                 "方块人"],
}


def day(n):
    """"Day n" of the daily reward calendar."""
    return [f"Day {n}", f"День {n}", f"Tag {n}", f"Jour {n}", f"Día {n}", f"Dia {n}", f"{n}日目", f"第{n}天"]
