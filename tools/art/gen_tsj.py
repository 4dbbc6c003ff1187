"""Tiled 1.8 image-collection tileset. Ids are fixed: append new tiles at the end."""
import json
import os
TILES = ['grass_left', 'grass_mid', 'grass_right', 'grass_single', 'dirt_left', 'dirt_mid', 'dirt_right',
         'stone', 'brick', 'plank', 'water_top', 'water', 'bush', 'flower', 'rock_small', 'sign_arrow', 'fence',
         # island 2
         'sand_left', 'sand_mid', 'sand_right', 'sand_single', 'sandstone_left', 'sandstone_mid', 'sandstone_right',
         'sand_brick', 'cactus', 'dry_bush', 'bones',
         # island 3
         'snow_left', 'snow_mid', 'snow_right', 'snow_single', 'frost_left', 'frost_mid', 'frost_right',
         'ice_block', 'pine', 'snowman', 'ice_crystal']
SOLID = {'grass_left', 'grass_mid', 'grass_right', 'grass_single', 'dirt_left', 'dirt_mid', 'dirt_right', 'stone', 'brick', 'plank',
         'sand_left', 'sand_mid', 'sand_right', 'sand_single', 'sandstone_left', 'sandstone_mid', 'sandstone_right', 'sand_brick',
         'snow_left', 'snow_mid', 'snow_right', 'snow_single', 'frost_left', 'frost_mid', 'frost_right', 'ice_block'}
tiles = []
for i, n in enumerate(TILES):
    props = [{'name': 'solid', 'type': 'bool', 'value': n in SOLID}]
    if n.startswith('water'):
        props.append({'name': 'kind', 'type': 'string', 'value': 'water'})
    tiles.append({'id': i, 'image': '../sprites/tiles/%s.svg' % n, 'imageheight': 64, 'imagewidth': 64, 'properties': props})
ts = {'columns': 0, 'grid': {'height': 1, 'orientation': 'orthogonal', 'width': 1}, 'margin': 0, 'name': 'tiles',
      'spacing': 0, 'tilecount': len(TILES), 'tiledversion': '1.8.2', 'tileheight': 64, 'tiles': tiles,
      'tilewidth': 64, 'type': 'tileset', 'version': '1.8'}
with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'assets', 'scenes', 'tiles.tsj'), 'w') as fh:
    json.dump(ts, fh, indent=1)
    fh.write('\n')
for i, n in enumerate(TILES):
    print('| %d | %s | %s |' % (i, n, 'solid' if n in SOLID else ('water' if n.startswith('water') else 'decoration')))
