#!/usr/bin/env python3
"""Writes the splash scene, the island menu and the three island maps
(assets/scenes/Splash, Menu, Settings, Levels, LevelsB, LevelsC .tmj). Prices come from
the level grid. Run from anywhere; the output is committed."""
from tiledmap import Map, grid_prices, prop, ref

ISLANDS = [  # number, map scene, suffix of lock fields, name shown
    (1, "Levels", "", "Island 1"),
    (2, "LevelsB", "b", "Island 2"),
    (3, "LevelsC", "c", "Island 3"),
]
SPOT_TAGS = ["Level%d" % n for n in range(1, 9)] + ["Boss1"]
MAP_WIDTH = 50           # units: the 3200 px map picture
PICTURE_HEIGHT = 6.25    # units: its 400 px
PATH_Y = 1.56            # the sand path across every map picture
HERO_FEET = 1.3
SCREEN_HALF_WIDTH = 6.25


HERO_START = 6.5         # a screen's half width in, so the camera starts on the picture
SPOT_NUMBER_Y = 0.9      # the level numbers, on the path below the spots


def spot_x(n):
    return 8 + 4.5 * (n - 1) if n < 9 else 44.5


def camera(m, layer, x):
    return m.world(layer, "MapCamera", "Camera", x, PICTURE_HEIGHT / 2, props=[prop("z", -2.0)])


def splash():
    m = Map(13, 7)
    m.image_layer("Picture", "backgrounds/splash.svg", 12.5, PICTURE_HEIGHT, 7 - PICTURE_HEIGHT)
    objs = m.object_layer("Objects")
    camera(m, objs, SCREEN_HALF_WIDTH)
    m.world(objs, "Splash", "Splash", 1, 1)
    hud = m.object_layer("Hud")
    m.hud(hud, "HudPicture", "Title", [100, 60, 600, 120], [prop("image", "../sprites/hud/title.svg")])
    m.hud(hud, "HudLabel", "Name", [100, 92, 600, 56], [prop("text", "Three Isles")])
    m.write("Splash")


def island_menu():
    m = Map(13, 7)
    m.image_layer("Picture", "backgrounds/menu.svg", 12.5, PICTURE_HEIGHT, 7 - PICTURE_HEIGHT)
    objs = m.object_layer("Objects")
    camera(m, objs, SCREEN_HALF_WIDTH)
    hud = m.object_layer("Hud")
    m.hud(hud, "HudLabel", "Heading", [200, 56, 400, 44], [prop("text", "Choose an island")])
    director = m.world(objs, "IslandMenu", "Menu", 1, 1)
    buttons = []
    for k, method in ((1, "one"), (2, "Tow"), (3, "Three")):
        buttons.append(m.hud(hud, "IslandButton", "Island%d" % k, [60 + (k - 1) * 240, 120, 200, 140], [
            prop("image", "../sprites/hud/island_btn_%d.svg" % k),
            ref("onClick", director), prop("onClickMethod", method),
            prop("enabled", k == 1)]))
        m.hud(hud, "HudLabel", "Island%dLabel" % k, [60 + (k - 1) * 240, 262, 200, 30], [prop("text", "Island %d" % k)])
    m.hud(hud, "MenuButton", "Settings", [60, 300, 200, 54],
          [prop("text", "Settings"), ref("onClick", director), prop("onClickMethod", "Settings")])
    m.hud(hud, "MenuButton", "Quit", [300, 300, 200, 54],
          [prop("text", "Quit"), ref("onClick", director), prop("onClickMethod", "Exit")])
    m.hud(hud, "SoundToggle", "Sound", [704, 330, 56, 56])
    m.hud(hud, "HudLabel", "SoundLabel", [560, 340, 140, 36], [prop("text", "Mute")])
    m.world(objs, "MusicMenu", "Music", 1, 1)
    quit_hold = m.hud(hud, "QuitHold", "QuitHold", [240, 352, 320, 40])
    # The menu's fields point at its buttons; written after they have ids.
    for layer in m.layers:
        for o in layer.get("objects", []):
            if o["id"] == director:
                o["properties"] = [ref("Island%d" % (k + 1), b) for k, b in enumerate(buttons)]
                o["properties"] += [ref("QuitHold", quit_hold)]
    m.write("Menu")


def settings_screen():
    m = Map(13, 7)
    m.image_layer("Picture", "backgrounds/menu.svg", 12.5, PICTURE_HEIGHT, 7 - PICTURE_HEIGHT)
    objs = m.object_layer("Objects")
    camera(m, objs, SCREEN_HALF_WIDTH)
    hud = m.object_layer("Hud")
    # Below the banner advert's 50 px at the top.
    m.hud(hud, "HudPlate", "Plate", [90, 54, 620, 340])
    m.hud(hud, "HudLabel", "Heading", [200, 58, 400, 40], [prop("text", "Settings")])
    director = m.world(objs, "SettingsMenu", "Settings", 1, 1)
    fields = []
    for row, (label, name) in enumerate((("Music", "Music"), ("Effects", "Effects"))):
        y = 104 + row * 56
        m.hud(hud, "HudLabel", name + "Label", [110, y, 220, 44], [prop("text", label)])
        m.hud(hud, "MenuButton", name + "Down", [350, y, 64, 44],
              [prop("text", "-"), ref("onClick", director), prop("onClickMethod", name + "Down")])
        fields.append(ref(name + "Text", m.hud(hud, "HudLabel", name + "Value", [420, y, 110, 44], [prop("text", "")])))
        m.hud(hud, "MenuButton", name + "Up", [536, y, 64, 44],
              [prop("text", "+"), ref("onClick", director), prop("onClickMethod", name + "Up")])
    for row, (label, name, method) in enumerate((("Screen", "Full", "FullScreen"), ("Touch controls", "Controls", "Controls"))):
        y = 216 + row * 56
        m.hud(hud, "HudLabel", name + "Label", [110, y, 220, 44], [prop("text", label)])
        fields.append(ref(name + "Text", m.hud(hud, "MenuButton", method, [350, y, 250, 44],
                                                [prop("text", ""), ref("onClick", director), prop("onClickMethod", method)])))
    m.hud(hud, "MenuButton", "Back", [300, 334, 200, 48],
          [prop("text", "Back"), ref("onClick", director), prop("onClickMethod", "Back")])
    m.world(objs, "MusicMenu", "Music", 1, 1)
    for layer in m.layers:
        for o in layer.get("objects", []):
            if o["id"] == director:
                o["properties"] = fields
    m.write("Settings")


def island_map(number, scene, lower, title):
    prices = grid_prices()
    m = Map(MAP_WIDTH, 7)
    # Behind the landscape, a sky wider than the picture.
    m.image_layer("Sky", "backgrounds/sky.svg", 12.5, PICTURE_HEIGHT, 7 - PICTURE_HEIGHT, parallax=0, repeat=True)
    m.image_layer("Landscape", "backgrounds/map_island%d.svg" % number, MAP_WIDTH, PICTURE_HEIGHT, 7 - PICTURE_HEIGHT)
    spots = m.object_layer("Spots")
    for n, tag in enumerate(SPOT_TAGS, start=1):
        template, size = ("BossSpot", 1.6) if n == 9 else ("Spot", 1.2)
        m.world(spots, template, tag, spot_x(n), PATH_Y, size, size, [prop("tag", tag)])
    for n in range(1, 9):  # the level's number on the path below its spot
        m.world(spots, "WorldLabel", "Number%d" % n, spot_x(n), SPOT_NUMBER_Y,
                props=[prop("text", str(n)), prop("scaleX", 0.7), prop("scaleY", 0.7)])
    locks = {}
    for n in range(2, 10):
        if n == 9:  # the boss opens by itself: a tag that names it, with no price
            locks[n] = m.world(spots, "BossLock", "Lock%d" % n, spot_x(n), 2.5)
        else:
            locks[n] = m.world(spots, "Lock", "Lock%d" % n, spot_x(n), 2.5, props=[prop("text", str(prices[n]))])
    hud = m.object_layer("Hud")
    # Dark plates under the coin count and the title: readable over clouds and snow.
    for name, rect in (("CoinPlate", [6, 8, 150, 44]), ("IslandPlate", [590, 8, 180, 44])):
        m.hud(hud, "HudPlate", name, rect)
    m.hud(hud, "HudPicture", "CoinIcon", [12, 12, 36, 36], [prop("image", "../sprites/hud/icon_coin.svg")])
    m.hud(hud, "CoinDisplay", "Coins", [54, 12, 140, 36])
    m.hud(hud, "HudLabel", "Island", [590, 12, 180, 36], [prop("text", title)])
    buy = m.hud(hud, "BuyButton", "Buy", [570, 284, 96, 96], visible=False)
    enter = m.hud(hud, "EnterButton", "Enter", [684, 284, 96, 96], visible=False)
    m.hud(hud, "HorStick", "Hor", [14, 262, 124, 124])
    objs = m.object_layer("Objects")
    cam = camera(m, objs, HERO_START)
    props = [ref("CameraObject", cam), ref("Buy", buy), ref("Enter", enter)]
    props += [ref("L%d%sLock" % (n, lower), locks[n]) for n in range(2, 10)]
    m.world(objs, "MapHero", "MapHero", HERO_START, HERO_FEET, props=props)
    m.world(objs, "MusicMap", "Music", 1, 1)
    m.write(scene)


if __name__ == "__main__":
    splash()
    island_menu()
    settings_screen()
    for island in ISLANDS:
        island_map(*island)
