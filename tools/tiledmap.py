"""Writes Tiled 1.8 JSON maps (.tmj) of the game: orthogonal, 64 px per world
unit, y down in the file and up in the game. Used by the scene generators in
this folder; the maps they write stay editable in Tiled."""
import json
import pathlib
import re

PPU = 64
ROOT = pathlib.Path(__file__).resolve().parent.parent
SCENES = ROOT / "assets" / "scenes"


def grid_prices():
    """Level prices as the level grid holds them (index = level number)."""
    text = (ROOT / "src" / "progress" / "LevelGrid.h").read_text()
    m = re.search(r"kPrices\{([^}]*)\}", text)
    if not m:
        raise SystemExit("src/progress/LevelGrid.h: no kPrices table to read the level prices from")
    return [int(v) for v in m.group(1).split(",")]


class Map:
    def __init__(self, width, height, properties=None, tilesets=None):
        self.width, self.height = width, height  # in tiles = world units
        self.tilesets = tilesets or []  # e.g. [{"firstgid": 1, "source": "tiles.tsj"}]
        self.layers = []
        self.next_id = 1
        self.properties = properties or []

    def image_layer(self, name, image, width, height, offset_y_units=0.0, parallax=1.0, repeat=False):
        # Tiled 1.8 drops an image layer's own "repeatx" on save but keeps custom
        # properties, so the repeat is a property (the loader still reads both).
        props = [prop("width", float(width)), prop("height", float(height))]
        if repeat:
            props.append(prop("repeatx", True))
        self.layers.append({
            "type": "imagelayer", "id": len(self.layers) + 1, "name": name,
            "image": "../sprites/" + image, "offsetx": 0, "offsety": offset_y_units * PPU,
            "parallaxx": parallax, "opacity": 1, "visible": True, "x": 0, "y": 0,
            "properties": props})

    def tile_layer(self, name, gids, props=None):
        """A tile layer of width x height gids, row 0 at the top (Tiled's order)."""
        layer = {"type": "tilelayer", "id": len(self.layers) + 1, "name": name,
                 "width": self.width, "height": self.height, "x": 0, "y": 0,
                 "opacity": 1, "visible": True, "data": gids}
        if props:
            layer["properties"] = props
        self.layers.append(layer)
        return layer

    def object_layer(self, name):
        layer = {"type": "objectgroup", "id": len(self.layers) + 1, "name": name, "draworder": "topdown",
                 "opacity": 1, "visible": True, "x": 0, "y": 0, "objects": []}
        self.layers.append(layer)
        return layer

    def _add(self, layer, template, name, x, y, w, h, props, visible, rotation=0):
        o = {"id": self.next_id, "name": name, "type": template, "x": x, "y": y,
             "width": w, "height": h, "rotation": rotation, "visible": visible}
        if w == 0 and h == 0:
            o["point"] = True
        if props:
            o["properties"] = props
        self.next_id += 1
        layer["objects"].append(o)
        return o["id"]

    def world(self, layer, template, name, x, y, w=0.0, h=0.0, props=None, visible=True, rotation=0):
        """A world object centred at (x, y) world units, w by h units; rotation
        in Tiled's degrees (clockwise on screen), best on point objects, which
        Tiled turns about the point the game reads."""
        px, py = x * PPU - w * PPU / 2, (self.height - y) * PPU - h * PPU / 2
        return self._add(layer, template, name, round(px, 3), round(py, 3), w * PPU, h * PPU, props, visible, rotation)

    def hud(self, layer, template, name, rect, props=None, visible=True):
        """A HUD object; rect = [x, y, w, h] in screen pixels of the 800 x 400 screen."""
        x, y, w, h = rect
        return self._add(layer, template, name, x, y, w, h, props, visible)

    def write(self, scene_name, folder=None):
        doc = {
            "type": "map", "version": "1.8", "tiledversion": "1.8.2", "orientation": "orthogonal",
            "renderorder": "right-down", "width": self.width, "height": self.height,
            "tilewidth": PPU, "tileheight": PPU, "infinite": False,
            "nextlayerid": len(self.layers) + 1, "nextobjectid": self.next_id,
            "tilesets": self.tilesets, "layers": self.layers}
        if self.properties:
            doc["properties"] = self.properties
        path = pathlib.Path(folder or SCENES) / (scene_name + ".tmj")
        path.write_text(json.dumps(doc, indent=1) + "\n")
        return path


def prop(name, value, kind=None):
    if kind is None:
        kind = {bool: "bool", int: "int", float: "float", str: "string"}[type(value)]
    return {"name": name, "type": kind, "value": value}


def ref(name, object_id):
    return {"name": name, "type": "object", "value": object_id}
