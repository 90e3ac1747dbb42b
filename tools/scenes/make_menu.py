"""Writes the main menu (assets/scenes/menu.json) and the build list."""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from common import at, bind, button, comp, image, obj, rect, sprite, text, ui, write  # noqa: E402
from menu_texts import LANGUAGE_NAMES, T, day  # noqa: E402

ASSETS = os.path.join(os.path.dirname(__file__), "..", "..", "assets")
LOOKS = ["dummy", "boxer", "zombie", "robot", "ninja", "boxy", "knight"]

# The build list: the index of a scene is its place here. Slingshot level n is scene n + 4, and the
# slicing game comes right after the last level.
SLINGSHOT_LEVELS = 12
SCENES = (["menu.json", "arena.json", "sandbox.json", "level_select.json", "stickman.json"]
          + [f"level_{n:02d}.json" for n in range(1, SLINGSHOT_LEVELS + 1)]
          + ["slicing.json"])
PANELS = at("Panels")


def wallet_panel(name, x, icon, counter_type):
    return ui(name, [210, 62], (x, -14), anchor=(0, 1), pivot=(0, 1), components=[image(color="#1d2340b0", radius=20)],
              children=[
                  ui("Icon", [52, 52], (6, 0), anchor=(0, 0.5), pivot=(0, 0.5), components=[image(f"sprites/ui/{icon}.svg")]),
                  ui("Value", [140, 50], (64, 0), anchor=(0, 0.5), pivot=(0, 0.5),
                     components=[text("0", 34, "#ffffff", "left", 3), comp(counter_type)]),
              ])


def label(name, key, size, pos, font, anchor=(0.5, 0.5), pivot=None, color="#ffffff", align="center", outline=3,
          texts=None):
    """A translated label: its English text, and the text of every language for the language manager."""
    entries = texts if texts is not None else T[key]
    return ui(name, size, pos, anchor=anchor, pivot=pivot,
              components=[text(entries[0].replace("<>", "\n"), font, color, align, outline),
                          comp("TextLanguage", LanguageText=entries)])


def text_button(name, size, pos, art, key, bindings, font=40, anchor=(0.5, 0.5), icon=None):
    children = []
    if icon:
        children.append(ui("Icon", [size[1] * 0.62, size[1] * 0.62], (size[1] * 0.2, 4), anchor=(0, 0.5), pivot=(0, 0.5),
                           components=[image(icon)]))
        children.append(label("Label", key, [size[0] - size[1] * 1.0, size[1] * 0.64], (size[1] * 0.42, 4), font))
    else:
        children.append(label("Label", key, [size[0] - 40, size[1] * 0.66], (0, 4), font))
    return ui(name, size, pos, anchor=anchor, components=[image(art), button(*bindings)], children=children)


def backdrop(color="#1d2340e0"):
    """Dims what lies behind a panel and takes the presses meant for it."""
    return ui("Backdrop", [0, 0], components=[image(color=color), comp("UiButton")], stretch=True)


def back_button(name):
    return text_button(name, [190, 64], (-24, -22), "sprites/ui/button_red.svg", "back",
                       [bind(PANELS, "MainMenu_Button", "back")], font=30, anchor=(1, 1))


def title(key, icon, x=0, width=560):
    return ui("Title", [width, 96], (x, -58), anchor=(0.5, 1), components=[image("sprites/ui/win_ribbon.svg")], children=[
        ui("Icon", [64, 64], (-width / 2 + 60, 10), components=[image(icon)]),
        label("Text", key, [width - 180, 56], (10, 10), 40, outline=4),
    ])


# ---- main page -------------------------------------------------------------------------------------------------


def feature_button(name, key, icon, op, x):
    return ui(name, [200, 170], (x, -152), children=[
        ui(f"{name}Button", [124, 124], (0, 22), components=[image("sprites/ui/button_round.svg"),
                                                     button(bind(PANELS, "MainMenu_Button", op))],
           children=[ui("Icon", [84, 84], (0, 4), components=[image(icon)])]),
        ui("Plate", [210, 46], (0, -60), components=[image(color="#1d2340c0", radius=18)],
           children=[label("Label", key, [196, 40], (0, 0), 27)]),
    ])


def language_chips():
    chips = [ui("Globe", [48, 48], (-96, -92), anchor=(1, 1), components=[image("sprites/menu/icon_globe.svg")])]
    for n, name in enumerate(LANGUAGE_NAMES):
        chips.append(ui(f"Lang{n}", [156, 44], (-18, -150 - 50 * n), anchor=(1, 1), pivot=(1, 0.5),
                        components=[image(color="#1d2340c0", radius=18),
                                    button(bind(at("Systems/Languages"), "LanguageManager", "ChangeLanguage", n))],
                        children=[ui("Label", [140, 36], (0, 0), components=[text(name, 24, "#ffffff", outline=2)])]))
    mark = comp("LanguageChipMark", chips=[at("Canvas/Main/Languages") / f"Lang{n}" for n in range(len(LANGUAGE_NAMES))])
    return ui("Languages", [0, 0], stretch=True, components=[mark], children=chips)


# The other modes, by scene index; each goes through Button_Main like the arena's own way back.
MODES = [("Sandbox", "sandbox", "button_orange", 2), ("Levels", "levels", "button_blue", 3),
         ("Stickman", "stickman", "button_orange", 4), ("Slicing", "slicing", "button_blue", SCENES.index("slicing.json"))]
MODE_SIZE, MODE_GAP = (146, 60), 10


def mode_buttons():
    row_width = len(MODES) * MODE_SIZE[0] + (len(MODES) - 1) * MODE_GAP
    buttons = []
    for i, (name, key, art, scene) in enumerate(MODES):
        x = -row_width / 2 + MODE_SIZE[0] / 2 + i * (MODE_SIZE[0] + MODE_GAP)
        buttons.append(ui(name, list(MODE_SIZE), (x, 0), components=[
            image(f"sprites/ui/{art}.svg"), button(bind(at("Navigation"), "Button_Main", "Load", scene))],
            children=[label("Label", key, [MODE_SIZE[0] - 22, 40], (0, 3), 26, outline=3)]))
    return ui("Modes", [row_width, MODE_SIZE[1]], (60, -34), children=buttons)


def main_page():
    return ui("Main", [0, 0], stretch=True, children=[
        ui("Title", [700, 130], (60, -50), anchor=(0.5, 1), components=[text("RAGROOM", 104, "#ffd23f", outline=6)]),
        label("Subtitle", "subtitle", [620, 46], (60, -188), 32, anchor=(0.5, 1)),
        ui("PlayArena", [360, 96], (60, 56), components=[
            image("sprites/ui/button_green.svg"), button(bind(at("Navigation"), "Menu_Main", "LoadScene", 1))],
           children=[label("Label", "arena", [300, 72], (0, 4), 46, outline=3)]),
        mode_buttons(),
        feature_button("Shop", "shop", "sprites/menu/icon_shop.svg", "Open_Shop", 60 - 220),
        feature_button("Wheel", "wheel", "sprites/menu/icon_wheel.svg", "Open_VortuneWell", 60),
        feature_button("Daily", "daily", "sprites/menu/icon_calendar.svg", "Open_dailyReward", 60 + 220),
        ui("MascotButton", [250, 420], (-370, -40), components=[button(bind("Mascot", "animScript", "FunkAnimSwitch", 0.0))]),
        language_chips(),
    ])


# ---- shop ------------------------------------------------------------------------------------------------------

SHOP = at("Canvas/Shop")
COIN_PACKS = [(10, 500, "sprites/menu/coins_small.svg"), (25, 1500, "sprites/menu/coins_medium.svg"),
              (50, 3500, "sprites/menu/coins_sack.svg"), (100, 8000, "sprites/menu/coins_chest.svg")]
# Entry i of the item shop grants id i: the shop counts an entry as owned by its place in the list.
SHOP_ENTRIES = [("jeep", True, "sprites/menu/item_jeep.svg", 20), ("boxer", False, "sprites/chars/boxer/preview.svg", 30),
                ("zombie", False, "sprites/chars/zombie/preview.svg", 30), ("robot", False, "sprites/chars/robot/preview.svg", 40),
                ("ninja", False, "sprites/chars/ninja/preview.svg", 50), ("truck", True, "sprites/menu/item_truck.svg", 60)]
LIST_HEIGHT, VIEW_HEIGHT = 840, 470


def price_tag(amount, icon, size=(120, 40), pos=(0, 0), font=30):
    return ui("Price", list(size), pos, children=[
        ui("Icon", [34, 34], (-size[0] / 2 + 18, 0), components=[image(icon)]),
        ui("Amount", [size[0] - 40, size[1]], (18, 0), components=[text(str(amount), font, "#ffffff", "left", 3)]),
    ])


def pack_card(i, crystals, coins, icon):
    return ui(f"Pack{i}", [190, 226], (-400 + 200 * i, -62), anchor=(0.5, 1), components=[image("sprites/ui/slot.svg")],
              children=[
                  ui("Picture", [112, 112], (0, 38), components=[image(icon)]),
                  price_tag(f"+{coins}", "sprites/ui/coin.svg", (150, 40), (0, -36), 30),
                  ui(f"BuyPack{i}", [160, 58], (0, -84), components=[image("sprites/ui/button_green.svg"),
                                                              button(bind(SHOP, "CashShop", "Buy", i))],
                     children=[price_tag(crystals, "sprites/ui/crystal.svg", (110, 40), (0, 3), 28)]),
              ])


def video_card():
    return ui("Video", [190, 226], (400, -62), anchor=(0.5, 1), components=[image("sprites/ui/slot.svg", "#ffe2b8")],
              children=[
                  label("Free", "free", [160, 34], (0, 86), 26, color="#ff8a3d"),
                  ui("Picture", [80, 80], (0, 34), components=[image("sprites/ui/icon_video.svg")]),
                  price_tag(f"+{150}", "sprites/ui/coin.svg", (150, 40), (0, -36), 30),
                  text_button("WatchVideo", [168, 58], (0, -84), "sprites/ui/button_orange.svg", "watch",
                              [bind(SHOP, "CashShop", "VideoAds_for_150")], font=26),
              ])


def entry_card(i, key, picture, crystals):
    path = SHOP / f"Panel/Viewport/List/Entry{i}"
    return ui(f"Entry{i}", [168, 226], (-425 + 170 * i, -358), anchor=(0.5, 1),
              components=[image("sprites/ui/slot.svg"), comp("ObgTakeReward", id=i, IsObgect=SHOP_ENTRIES[i][1])],
              children=[
                  ui("Picture", [116, 116], (0, 34), components=[image(picture)]),
                  label("Name", key, [150, 34], (0, -40), 26, color="#1d2340", outline=0),
                  ui("Locked", [150, 60], (0, -82), children=[
                      ui(f"BuyEntry{i}", [150, 58], (0, 0), components=[
                          image("sprites/ui/button_green.svg"),
                          # The entry's look follows the purchase at once, so an owned entry offers no buy button.
                          button(bind(SHOP, "ObgShop", "Buy", i), bind(SHOP, "ObgShop", "Dostup"))],
                         children=[price_tag(crystals, "sprites/ui/crystal.svg", (104, 40), (0, 3), 28)]),
                      ui("Lock", [40, 40], (62, 150), components=[image("sprites/ui/icon_lock.svg")]),
                  ]),
                  ui("Owned", [150, 48], (0, -82), components=[image(color="#2fa84a", radius=20)], children=[
                      ui("Check", [40, 40], (-52, 0), components=[image("sprites/menu/day_claimed.svg")]),
                      label("Label", "owned", [96, 36], (18, 0), 24, outline=2),
                  ]),
              ]), path


def crystals_card():
    return ui("GetCrystals", [1000, 170], (0, -656), anchor=(0.5, 1), components=[image(color="#ffd84a50", radius=26)],
              children=[
                  ui("Picture", [110, 110], (-420, 0), components=[image("sprites/menu/crystals_pile.svg")]),
                  label("Hint", "crystals_hint", [600, 110], (-40, 0), 28, color="#1d2340", outline=0),
                  text_button("ToWheel", [230, 64], (370, 36), "sprites/ui/button_blue.svg", "wheel",
                              [bind(PANELS, "MainMenu_Button", "Open_VortuneWell")], font=26),
                  text_button("ToDaily", [230, 64], (370, -38), "sprites/ui/button_blue.svg", "daily",
                              [bind(PANELS, "MainMenu_Button", "Open_dailyReward")], font=26),
              ])


def section(name, key, y):
    return label(name, key, [900, 48], (-530, y), 34, anchor=(0.5, 1), pivot=(0, 1), color="#1d2340", align="left",
                 outline=0)


def shop_panel():
    entries = [entry_card(i, key, pic, price) for i, (key, _, pic, price) in enumerate(SHOP_ENTRIES)]
    entry_paths = [path for _, path in entries]
    shop_list = ui("List", [1100, LIST_HEIGHT], (0, 0), anchor=(0.5, 1), children=[
        section("CoinsHeader", "coins_section", -8),
        *[pack_card(i, c, m, icon) for i, (c, m, icon) in enumerate(COIN_PACKS)],
        video_card(),
        section("ItemsHeader", "items_section", -304),
        *[card for card, _ in entries],
        section("CrystalsHeader", "crystals_section", -600),
        crystals_card(),
    ])
    viewport = ui("Viewport", [1120, VIEW_HEIGHT], (-14, -40), components=[comp("UiMask")], children=[shop_list])
    bar = ui("Scroll", [16, VIEW_HEIGHT - 20], (562, -40), components=[
        comp("UiScrollbar", content=SHOP / "Panel/Viewport/List", viewport=SHOP / "Panel/Viewport",
             travel=[0, LIST_HEIGHT - VIEW_HEIGHT], handleShare=round(VIEW_HEIGHT / LIST_HEIGHT, 3),
             trackColor="#1d234040", handleColor="#1d2340c0")])
    panel = ui("Panel", [1210, 574], (0, -2), components=[image("sprites/ui/panel.svg")], children=[viewport, bar])
    return ui("Shop", [0, 0], stretch=True, active=False, components=[
        comp("CashShop", price=[c for c, _, _ in COIN_PACKS], Reward_money=[m for _, m, _ in COIN_PACKS],
             scroll=SHOP / "Panel/Scroll"),
        comp("ObgShop", Obgect=entry_paths, price=[p for _, _, _, p in SHOP_ENTRIES], scroll=SHOP / "Panel/Scroll",
             Loked_Panel=[p / "Locked" for p in entry_paths], Green_Panel=[p / "Owned" for p in entry_paths]),
    ], children=[backdrop(), panel, title("shop", "sprites/menu/icon_shop.svg"), back_button("ShopBack")])


# ---- fortune wheel ---------------------------------------------------------------------------------------------

WHEEL = at("FortuneWell")
WHEEL_SIZE = 460
SECTOR_RADIUS = 204  # a little past the painted sectors (196 px), so the pointer's tip always meets one
# By prize id 1 ... 8, clockwise from the top: the picture on its sector, the amount shown, the prize panel's text.
PRIZES = [("sprites/ui/coin.svg", "15", "coins_15"), ("sprites/menu/prize_character.svg", "", "premium_character"),
          ("sprites/menu/coins_small.svg", "30", "coins_30"), ("sprites/ui/crystal.svg", "5", "crystals_5"),
          ("sprites/menu/coins_sack.svg", "100", "coins_100"), ("sprites/menu/prize_gift.svg", "", "premium_item"),
          ("sprites/menu/crystals_pile.svg", "10", "crystals_10"), ("sprites/menu/prize_none.svg", "", "no_luck")]
WHEEL_LAYER = 8  # the wheel's pointer and sectors meet only each other


def sector(k):
    """The collider and picture of prize k + 1, centred at 90 - 45k degrees."""
    centre = 90 - 45 * k
    corner = lambda deg: [round(SECTOR_RADIUS * math.cos(math.radians(deg)), 2),
                          round(SECTOR_RADIUS * math.sin(math.radians(deg)), 2)]
    collider = obj(f"Sector{k + 1}", [comp("PolygonCollider", paths=[[[0, 0], corner(centre - 22.5), corner(centre),
                                                                       corner(centre + 22.5)]])],
                   tag=f"Reward-{k + 1}", layer=WHEEL_LAYER)
    icon, amount, _ = PRIZES[k]
    return [collider, sector_picture(f"Prize{k + 1}", k, icon, amount)]


def sector_picture(name, k, icon, amount, scale=1.0):
    """The picture (and amount, if any) on sector k of a wheel drawn WHEEL_SIZE * scale across."""
    centre = 90 - 45 * k
    def s(v):
        scaled = round(v * scale, 2)
        return int(scaled) if scaled == int(scaled) else scaled
    r = 130 * scale
    pos = (round(r * math.cos(math.radians(centre)), 2), round(r * math.sin(math.radians(centre)), 2))
    picture = ui(name, [s(96), s(120)], pos, children=[
        ui("Icon", [s(70), s(70)] if amount else [s(86), s(86)], (0, s(18) if amount else 0), components=[image(icon)]),
        *([ui("Amount", [s(90), s(40)], (0, s(-36)), components=[text(amount, round(32 * scale), "#ffffff",
                                                                        outline=max(2, round(4 * scale)))])]
          if amount else []),
    ])
    picture["rotation"] = centre - 90  # reads outwards from the hub
    return picture


def wheel_area():
    circle = ui("Circle", [WHEEL_SIZE, WHEEL_SIZE], (0, 0), components=[image("sprites/menu/wheel.svg")],
                children=[part for k in range(8) for part in sector(k)])
    pointer = obj("Wheel", [rect([64, 84]), image("sprites/menu/wheel_pointer.svg"),
                            comp("RigidBody", bodyType="kinematic"),
                            comp("BoxCollider", isTrigger=True, size=[4, 4], offset=[0, -36]),
                            comp("FortuneWell_V2", waitT=WHEEL / "Timer", spinDuration=8, wheelCircle=WHEEL / "WheelArea/Circle",
                                 Count_Turn_Text=WHEEL / "Side/SpinsLeft",
                                 Reward_panel=[None] + [WHEEL / f"Prizes/Prize{i}" for i in range(1, 9)])],
                  position=[0, 228], layer=WHEEL_LAYER)
    return ui("WheelArea", [WHEEL_SIZE, WHEEL_SIZE], (-250, -34), children=[
        ui("Stand", [300, 200], (0, -196), components=[image("sprites/menu/wheel_stand.svg")]),
        circle,
        ui("Hub", [104, 104], (0, 0), components=[image("sprites/menu/wheel_hub.svg")]),
        pointer,
    ])


def wheel_side():
    side = WHEEL / "Side"
    ready_state = comp("WheelReadyState", wheel=WHEEL / "WheelArea/Wheel", spinButton=side / "SpinButton",
                       ready=side / "Ready", cooldown=[side / "NextSpin", side / "Cooldown"])
    return ui("Side", [460, 520], (300, -30), components=[ready_state], children=[
        ui("SpinsLeft", [440, 56], (0, 190), components=[text("", 36, "#ffffff", outline=4)]),
        text_button("SpinButton", [320, 100], (0, 100), "sprites/ui/button_green.svg", "spin",
                    [bind(WHEEL / "WheelArea/Wheel", "FortuneWell_V2", "turn")], font=46),
        label("NextSpin", "next_spin", [440, 40], (0, 10), 28),
        label("Ready", "spin_ready", [440, 44], (0, -12), 30, color="#ffd23f", outline=3),
        ui("Cooldown", [260, 64], (0, -42), components=[image(color="#1d2340c0", radius=24)], children=[
            ui("Clock", [48, 48], (-96, 0), components=[image("sprites/menu/icon_clock.svg")]),
            ui("Time", [180, 52], (24, 0), components=[text("00:00:00", 38, "#ffd23f", outline=3)]),
        ]),
        text_button("ExtraSpin", [320, 96], (0, -150), "sprites/ui/button_orange.svg", "extra_spin",
                    [bind(WHEEL / "WheelArea/Wheel", "FortuneWell_V2", "VideoAds_for_DopTurn")], font=36,
                    icon="sprites/ui/icon_video.svg"),
    ])


def prize_panel(i):
    icon, _, key = PRIZES[i - 1]
    header = "no_luck" if i == 8 else "you_won"
    return ui(f"Prize{i}", [0, 0], stretch=True, active=False, children=[
        backdrop(),
        ui("Card", [560, 440], (0, -10), components=[image("sprites/ui/panel.svg")], children=[
            ui("Ribbon", [520, 90], (0, 200), components=[image("sprites/ui/win_ribbon.svg")],
               children=[label("Header", header, [380, 56], (0, 8), 40, outline=4)]),
            ui("Glow", [220, 220], (0, 50), components=[image("sprites/ui/highlight.svg")]),
            ui("Icon", [170, 170], (0, 50), components=[image(icon)]),
            *([label("Amount", key, [480, 60], (0, -90), 44, color="#1d2340", outline=0)] if i != 8 else []),
            text_button(f"PrizeClaim{i}", [260, 84], (0, -170), "sprites/ui/button_green.svg", "ok" if i == 8 else "claim",
                        [bind(WHEEL / "WheelArea/Wheel", "FortuneWell_V2", "ClaimReward")], font=36),
        ]),
    ])


def wheel_panel():
    return ui("FortuneWell", [0, 0], stretch=True, active=False, children=[
        backdrop(),
        title("wheel", "sprites/menu/icon_wheel.svg", x=290, width=480),
        wheel_area(),
        wheel_side(),
        obj("Timer", [comp("Wait_Timer", Energytime=WHEEL / "Side/Cooldown/Time")]),
        back_button("WheelBack"),
        text_button("ClassicWheelButton", [320, 58], (300, -264), "sprites/ui/button_blue.svg", "classic_wheels",
                    [bind(CLASSIC_SWITCH, "Shop_Panel", "ShopOpen")], font=26, icon="sprites/menu/icon_wheel.svg"),
        ui("Prizes", [0, 0], stretch=True, children=[prize_panel(i) for i in range(1, 9)]),
        # Shop_Panel is the menu's plain show-and-hide switch (hidden at start). The page lies over the prize
        # panels: a spin of the main wheel that ends meanwhile shows its prize on the way back.
        obj("ClassicSwitch", [comp("Shop_Panel", Shop=CLASSIC)]),
        classic_page(),
    ])


# ---- classic wheels: the older stepping wheel and the prize wheel control, side by side ------------------------

CLASSIC = WHEEL / "Classic"
CLASSIC_SWITCH = WHEEL / "ClassicSwitch"
CLASSIC_SCALE = 300 / WHEEL_SIZE
# The older wheel names only the outcome at the top (its starting angle): ten crystals.
OLDER_SECTORS = [("sprites/menu/crystals_pile.svg", "10")] + [("sprites/menu/prize_none.svg", "")] * 7
# Clockwise from the top, as the control lays its pieces out: picture, amount shown, the piece's label,
# amount and chance (the chances add up to 100, so each is its percentage).
PRIZE_PIECES = [("sprites/ui/coin.svg", "15", "Coins", 15, 30), ("sprites/menu/coins_small.svg", "30", "Coins", 30, 20),
                ("sprites/ui/crystal.svg", "5", "Crystals", 5, 12), ("sprites/menu/coins_sack.svg", "100", "Coins", 100, 6),
                ("sprites/menu/crystals_pile.svg", "10", "Crystals", 10, 4), ("sprites/menu/prize_gift.svg", "", "Gift", 1, 3),
                ("sprites/menu/prize_character.svg", "", "Character", 1, 1),
                ("sprites/menu/prize_none.svg", "", "Nothing", 0, 24)]


def classic_wheel(name, x, caption_key, sectors, circle_components, spin_button, extra_components=(), result=None):
    size = WHEEL_SIZE * CLASSIC_SCALE
    circle = ui(f"{name}Circle", [size, size], (0, 40), components=[image("sprites/menu/wheel.svg"), *circle_components],
                children=[sector_picture(f"Sector{k + 1}", k, icon, amount, CLASSIC_SCALE)
                          for k, (icon, amount) in enumerate(sectors)])
    return ui(name, [340, 600], (x, 0), components=list(extra_components), children=[
        circle,
        ui("Hub", [68, 68], (0, 40), components=[image("sprites/menu/wheel_hub.svg")]),
        ui("Pointer", [42, 55], (0, 40 + size / 2 - 2), components=[image("sprites/menu/wheel_pointer.svg")]),
        ui("Caption", [300, 44], (0, -134), components=[image(color="#1d2340c0", radius=18)],
           children=[label("Label", caption_key, [280, 38], (0, 0), 28)]),
        *([result] if result else []),
        spin_button,
    ])


def classic_page():
    older = classic_wheel(
        "Older", -300, "old_wheel", OLDER_SECTORS,
        [comp("FortuneWell", WinT=CLASSIC / "Older/Result")],
        text_button("ClassicSpin", [250, 76], (0, -240), "sprites/ui/button_green.svg", "spin",
                    [bind(CLASSIC / "Older/OlderCircle", "FortuneWell", "Turn")], font=40),
        result=ui("Result", [320, 40], (0, -177), components=[text("", 30, "#ffd23f", outline=3)]))
    # Defolt writes the button's text itself ("Spin", "Spinning"), so that label carries no translations.
    prize_spin = ui("PrizeWheelSpin", [250, 76], (0, -240), components=[image("sprites/ui/button_green.svg"), button()],
                    children=[ui("Label", [210, 52], (0, 4), components=[text("Spin", 40, "#ffffff", outline=3)])])
    prize = classic_wheel(
        "Prize", 300, "prize_wheel", [(icon, amount) for icon, amount, _, _, _ in PRIZE_PIECES], [], prize_spin,
        extra_components=[
            comp("PrizeWheel", wheel=CLASSIC / "Prize/PrizeCircle", spinDuration=5, fullTurns=4,
                 pieces=[{"label": label_, "amount": amount, "chance": chance}
                         for _, _, label_, amount, chance in PRIZE_PIECES]),
            comp("Defolt", uiSpinButton=CLASSIC / "Prize/PrizeWheelSpin",
                 uiSpinButtonText=CLASSIC / "Prize/PrizeWheelSpin/Label", prizeWheel=CLASSIC / "Prize")])
    back = text_button("ClassicBack", [190, 64], (-24, -22), "sprites/ui/button_red.svg", "back",
                       [bind(CLASSIC_SWITCH, "Shop_Panel", "CloseShop")], font=30, anchor=(1, 1))
    # Opaque: the lucky wheel panel lies right under this page.
    return ui("Classic", [0, 0], stretch=True, active=False, children=[
        backdrop("#1d2340"),
        ui("Panel", [1210, 560], (0, -20), components=[image("sprites/ui/panel.svg")]),
        title("classic_wheels", "sprites/menu/icon_wheel.svg", width=520),
        ui("ForFun", [250, 150], (0, 30), components=[image(color="#1d2340d8", radius=24)],
           children=[label("Label", "for_fun", [230, 130], (0, 0), 28, color="#ffd23f", outline=3)]),
        older,
        prize,
        back,
    ])


# ---- daily reward ----------------------------------------------------------------------------------------------

DAILY = at("DailyReward")
# Day 1 ... 7: the record the calendar keeps, the picture and what its card says.
DAYS = [({"unit": "Coins", "amount": 50}, "sprites/ui/coin.svg", "50"),
        ({"unit": "Coins", "amount": 100}, "sprites/menu/coins_small.svg", "100"),
        ({"unit": "Cristall", "amount": 5, "crystal": True}, "sprites/ui/crystal.svg", "5"),
        ({"unit": "Coins", "amount": 200}, "sprites/menu/coins_medium.svg", "200"),
        ({"unit": "Shotgun", "amount": 1}, "sprites/weapons/shotgun.svg", "shotgun"),
        ({"unit": "Cristall", "amount": 10, "crystal": True}, "sprites/menu/crystals_pile.svg", "10"),
        ({"unit": "Boxy man", "amount": 1}, "sprites/chars/boxy/preview.svg", "boxy_man")]


def day_card(n, picture, caption):
    named = caption in T
    return ui(f"Day{n}", [152, 200], (-492 + 164 * (n - 1), 70), components=[image("sprites/menu/day_card.svg")], children=[
        label("Label", None, [128, 38], (0, 66), 26, texts=day(n), outline=2),
        ui("Picture", [96, 84] if named else [80, 80], (0, 2), components=[image(picture)]),
        (label("Amount", caption, [140, 34], (0, -62), 22, color="#1d2340", outline=0) if named else
         ui("Amount", [140, 40], (0, -62), components=[text(caption, 34, "#1d2340", outline=0)])),
        ui("Today", [196, 244], (0, 0), active=False, components=[image("sprites/ui/highlight.svg")]),
        ui("Claimed", [152, 200], (0, 0), active=False, components=[image(color="#1d234080", radius=20)],
           children=[ui("Check", [86, 86], (0, 0), components=[image("sprites/menu/day_claimed.svg")])]),
    ])


def daily_panel():
    cards = [day_card(n, picture, caption) for n, (_, picture, caption) in enumerate(DAYS, start=1)]
    return ui("DailyReward", [0, 0], stretch=True, active=False, children=[
        backdrop(),
        title("daily", "sprites/menu/icon_calendar.svg"),
        ui("Days", [0, 0], stretch=True, children=cards),
        text_button("ClaimDay", [340, 104], (0, -150), "sprites/ui/button_green.svg", "claim",
                    [bind(DAILY / "Calendar", "DailyRewardCalendar", "Claim")], font=46),
        ui("ComeBack", [600, 70], (0, -150), active=False, components=[image(color="#1d2340c0", radius=28)],
           children=[label("Label", "come_back", [560, 56], (0, 0), 36)]),
        obj("Calendar", [comp("DailyRewardCalendar", rewards=[record for record, _, _ in DAYS],
                              dayCards=[DAILY / f"Days/Day{n}" for n in range(1, 8)],
                              claimButton=DAILY / "ClaimDay", comeBackLabel=DAILY / "ComeBack")]),
        back_button("DailyBack"),
    ])


def ads_and_sound():
    """The game's one ad object (it stays across scene loads and keeps the banner up from this first
    scene on) and the sound that goes quiet while the app is in the background."""
    return [obj("AdService", [comp("AdService")]), obj("FocusSound", [comp("FocusSoundController")])]


def menu():
    mascot = obj("Mascot", [sprite("sprites/chars/dummy/preview.svg", 160, 200, order=5, scale=2.2),
                            comp("Animator", stateNames=["Default", "WalkAnim"],
                                 stateFrames=[["sprites/chars/dummy/preview.svg"],
                                              [f"sprites/chars/{look}/preview.svg" for look in LOOKS]],
                                 framesPerSecond=5, loop=True),
                            comp("animScript")], position=[-4.2, 3.6])
    ball = obj("Ball", [comp("RigidBody", gravityScale=0, linearDamping=2), comp("CircleCollider", radius=0.3),
                        sprite("sprites/ui/coin.svg", 64, 64, order=6), comp("DragFingerMove", moveSpeed=6)], position=[-6.6, 1.2])
    canvas = obj("Canvas", [rect([0, 0], stretch=True)], [
        main_page(),
        shop_panel(),
        wheel_panel(),
        daily_panel(),
        wallet_panel("Coins", 18, "coin", "_MainScore"),
        wallet_panel("Crystals", 240, "crystal", "_MainScore_Kr"),
        ui("CoinField", [10, 10], (-100, -100), anchor=(0, 0), components=[comp("UiInputField", characterLimit=11)]),
        ui("CrystalField", [10, 10], (-100, -100), anchor=(0, 0), components=[comp("UiInputField", characterLimit=11)]),
    ])
    systems = obj("Systems", [comp("PhysicsSettings", ignoreLayerPairs=[[WHEEL_LAYER, layer] for layer in range(16)
                                                                        if layer != WHEEL_LAYER])], [
        obj("Navigation", [comp("Menu_Main"), comp("Button_Main")]),
        obj("Panels", [comp("MainMenu_Button", Shop=SHOP, Main=at("Main"), FortuneWell=WHEEL, DailiReward=DAILY)]),
        obj("Languages", [comp("LanguageManager")]),
        obj("DailyCredit", [comp("ClaimRewards")]),
        obj("CoinRefresher", [comp("_ScoreUpdateCounter", inputField=at("CoinField"))]),
        obj("CrystalRefresher", [comp("_ScoreUpdateCounter_Kr", inputField=at("CrystalField"))]),
        # Escape and the Android back key: the topmost panel's way back first.
        obj("BackKey", [comp("BackKey", buttons=[at("ClassicBack")] + [at(f"PrizeClaim{i}") for i in range(1, 9)] +
                             [at("WheelBack"), at("ShopBack"), at("DailyBack")])]),
    ])
    world = [
        obj("Main Camera", [comp("Camera", orthographicSize=5, background="#8fd3ff")], position=[0, 4, -10]),
        # Large enough for 19.5:9 phones and 4:3 tablets, in the picture's own shape.
        obj("Background", [comp("SpriteRenderer", sprite="sprites/arena/background.svg", size=[23.7, 13.33], sortingOrder=-100)],
            position=[0, 4]),
        obj("Floor", [comp("BoxCollider", size=[20, 1.0], offset=[0, -0.5])], position=[0, 0], children=[
            obj(f"Grass{i}", [sprite("sprites/arena/ground.svg", 1024, 96, order=0)], position=[x, -0.48])
            for i, x in enumerate((-10.24, 0, 10.24))]),
    ]
    return {"objects": world + [mascot, ball, systems, canvas] + ads_and_sound()}


def main():
    write(os.path.join(ASSETS, "scenes", "menu.json"), menu())
    write(os.path.join(ASSETS, "scenes", "build.json"), {"scenes": SCENES})


if __name__ == "__main__":
    main()
