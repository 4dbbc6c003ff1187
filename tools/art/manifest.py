"""Checks every expected sprite exists with the right size, no extras, and no
elements nanosvg would ignore."""
import os, re, sys
R=os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'assets', 'sprites') + '/'
E={}
def add(names,w,h):
    for n in names: E[n]=(w,h)
add(['hero/'+n for n in ['idle_1','idle_2','run_1','run_2','run_3','run_4','jump','land','strike_1','strike_2','strike_3',
    'gun_idle','gun_run_1','gun_run_2','gun_run_3','gun_run_4','dead','hurt']],128,160)
add(['maphero/'+n for n in ['idle','walk_1','walk_2','walk_3','walk_4']],96,128)
add(['pickups/coin_%d'%i for i in range(1,5)]+['pickups/'+n for n in ['diamond','feather','star','stick','gun','smoke_1','smoke_2','smoke_3','coin_up']],64,64)
add(['pickups/bullet'],32,16); add(['pickups/shot_flash'],48,48)
add(['furniture/'+n for n in ['gate_closed','gate_open_1','gate_open_2','gate_open']],128,192)
add(['furniture/'+n for n in ['spring_rest','spring_bounce_1','spring_bounce_2']],64,64)
add(['furniture/holder','furniture/holder_hold'],192,32); add(['furniture/box'],64,64)
add(['furniture/box_bits_%d'%i for i in (1,2,3)],128,128)
add(['furniture/'+n for n in ['coin_block','coin_block_bump','coin_block10','coin_block10_bump','block_empty']],64,80); add(['furniture/tree'],128,256); add(['furniture/level_end'],64,128)
add(['tiles/'+n for n in ['grass_left','grass_mid','grass_right','dirt_left','dirt_mid','dirt_right','grass_single','stone','brick','plank',
    'water_top','water','bush','flower','rock_small','sign_arrow','fence',
    'sand_left','sand_mid','sand_right','sand_single','sandstone_left','sandstone_mid','sandstone_right','sand_brick','cactus','dry_bush','bones',
    'snow_left','snow_mid','snow_right','snow_single','frost_left','frost_mid','frost_right','ice_block','pine','snowman','ice_crystal']],64,64)
add(['backgrounds/sky','backgrounds/sky_desert','backgrounds/sky_night','backgrounds/sky_fire_night','backgrounds/sky_dusk','backgrounds/menu','backgrounds/splash'],800,400)
add(['backgrounds/hills_island%d'%i for i in (1,2,3)]+['backgrounds/hills_fire_night','backgrounds/hills_wood','backgrounds/hills_quarry'],1600,400); add(['backgrounds/map_island%d'%i for i in (1,2,3)],3200,400)
# island 1's levels, one look each (gen_bg_island1.py)
add(['backgrounds/sky_morning','backgrounds/sky_haze','backgrounds/sky_storm','backgrounds/sky_sunset'],800,400); add(['backgrounds/hills_dry','backgrounds/hills_rocks'],1600,400)
# island 2's levels, one look each (gen_bg_island2.py)
add(['backgrounds/sky_b_'+n for n in ('noon','dusk','haze','wind','morning','night','sunset')],800,400)
add(['backgrounds/hills_b_'+n for n in ('dunes','canyon','oasis','boulders','highdunes','nightrock','long')],1600,400)
# island 3's own level backgrounds (gen_bg_island3.py)
add(['backgrounds/sky_'+n for n in ('snowfall','moonrise','aurora','ice_cave','windy','summit')],800,400)
add(['backgrounds/hills_'+n for n in ('avalanche','pass','ledges','ice_cave','frozen_lake','summit')],1600,400)
add(['hud/icon_'+n for n in ['coin','diamond','feather','star','stick','gun']],48,48)
add(['hud/health_frame','hud/health_fill'],200,24); add(['hud/dead_pic'],400,160)
add(['hud/btn_'+n for n in ['jump','fire','hit','enter','buy']],96,96); add(['hud/btn_gun'],80,80); add(['hud/btn_pause'],56,56)
add(['hud/stick_base'],160,160); add(['hud/stick_knob'],72,72); add(['hud/pad_left','hud/pad_right'],96,96)
add(['hud/button','hud/button_disabled'],240,64); add(['hud/toggle_on','hud/toggle_off','hud/lock','hud/spot_level'],64,64)
add(['hud/spot_boss'],96,96); add(['hud/price_tag'],96,40); add(['hud/panel'],480,280)
add(['hud/island_btn_%d'%i for i in (1,2,3)],200,140); add(['hud/title'],600,120)
add(['boss/boss%d_%s'%(i,p) for i in (1,2,3) for p in ('rest_1','rest_2','attack_1','attack_2','dead')],256,256)
add(['boss/rock','boss/dust'],64,64)
add(['enemies/troll_walk_%d'%i for i in (1,2,3)]+['enemies/troll_hit','enemies/troll_dead'],100,112)
add(['enemies/spikes'],128,64); add(['enemies/cannon','enemies/cannon_ice'],102,77); add(['enemies/fire_shot','enemies/fire_shot_2'],60,90)
add(['enemies/fireball'],76,76); add(['enemies/rock'],100,100); add(['enemies/rock_fall'],80,80)
add(['enemies/switch_off','enemies/switch_on']+['enemies/%s_%d'%(n,i) for n in ('hit','boom') for i in (1,2,3)],64,64)
add(['ads/banner'],320,50); add(['ads/interstitial'],800,400)
bad=0
found=set()
for d,_,fs in os.walk(R):
    for fn in fs:
        rel=os.path.relpath(os.path.join(d,fn),R)
        if not rel.endswith('.svg'): print('not svg',rel); bad+=1; continue
        found.add(rel[:-4])
for n in sorted(set(E)-found): print('missing',n); bad+=1
for n in sorted(found-set(E)): print('extra',n); bad+=1
tags=re.compile(r'<(text|use|style|filter|mask|clipPath|pattern|image|symbol|foreignObject)\b')
for n in sorted(found & set(E)):
    t=open(R+n+'.svg').read()
    m=re.search(r'<svg[^>]*width="(\d+)" height="(\d+)" viewBox="0 0 (\d+) (\d+)"',t)
    if not m or (int(m[1]),int(m[2]))!=E[n] or (int(m[3]),int(m[4]))!=E[n]: print('size',n,m and m.groups()); bad+=1
    if tags.search(t) or 'class=' in t or 'filter=' in t or 'mask=' in t or 'clip-path' in t: print('forbidden',n); bad+=1
    ids=set(re.findall(r'id="([^"]+)"',t)); 
    for u in re.findall(r'url\(#([^)]+)\)',t):
        if u not in ids: print('dangling',n,u); bad+=1
print(len(E),'expected',len(found),'found',bad,'problems')
sys.exit(1 if bad else 0)
