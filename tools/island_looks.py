"""The look of each island's level and boss scenes: ground tiles (ids of
assets/scenes/tiles.tsj), scenery tiles, background layers and the music
template. Scene generators read it so that every scene of an island matches
its map; docs/levels.md lists the same."""

LOOKS = {
    1: {  # meadow: grass, dirt, blue sky
        "ground": {"top_left": 0, "top": 1, "top_right": 2, "top_single": 3, "left": 4, "fill": 5, "right": 6},
        "block": 7, "brick": 8, "plank": 9, "water_top": 10, "water": 11,
        "scenery": {"bush": 12, "flower": 13, "rock_small": 14, "sign_arrow": 15, "fence": 16},
        "sky": "backgrounds/sky.svg", "hills": "backgrounds/hills_island1.svg",
        "camera_background": [0.53, 0.81, 0.92, 1], "music": "Music",
    },
    2: {  # dry, sandy, warm: sand over sandstone, a hot afternoon sky, mesas and cacti
        "ground": {"top_left": 17, "top": 18, "top_right": 19, "top_single": 20, "left": 21, "fill": 22, "right": 23},
        "block": 24, "brick": 24, "plank": 9, "water_top": 10, "water": 11,
        "scenery": {"cactus": 25, "dry_bush": 26, "bones": 27, "sign_arrow": 15, "rock_small": 14},
        "sky": "backgrounds/sky_desert.svg", "hills": "backgrounds/hills_island2.svg",
        "camera_background": [1.0, 0.75, 0.45, 1], "music": "MusicB",
    },
    3: {  # snow, night, mountains: snow over frozen rock, a starry sky, pines
        "ground": {"top_left": 28, "top": 29, "top_right": 30, "top_single": 31, "left": 32, "fill": 33, "right": 34},
        "block": 35, "brick": 35, "plank": 9, "water_top": 10, "water": 11,
        "scenery": {"pine": 36, "snowman": 37, "ice_crystal": 38, "rock_small": 14},
        "sky": "backgrounds/sky_night.svg", "hills": "backgrounds/hills_island3.svg",
        "camera_background": [0.16, 0.13, 0.38, 1], "music": "MusicC",
    },
}
