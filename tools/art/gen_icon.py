"""The desktop icon (packaging/three-isles.svg): the first island button's
island, cropped square."""
import os
import re

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.join(HERE, '..', '..')

if __name__ == '__main__':
    with open(os.path.join(ROOT, 'assets', 'sprites', 'hud', 'island_btn_1.svg')) as f:
        svg = f.read()
    svg = re.sub(r'width="200" height="140" viewBox="0 0 200 140"', 'width="256" height="256" viewBox="30 0 140 140"', svg, count=1)
    with open(os.path.join(ROOT, 'packaging', 'three-isles.svg'), 'w') as f:
        f.write(svg)
