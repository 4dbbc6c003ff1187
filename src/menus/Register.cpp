/*
 * Adds the behaviour types of the menu scenes, with the pause menu, the advertising controller and
 * the text outline, to the registry the caller passes in.
 */
#include "engine/core/Registry.h"
#include "game/Subsystems.h"
#include "menus/Hint.h"
#include "menus/Pause.h"
#include "menus/Settings.h"
#include "menus/Sound.h"
#include "menus/TextOutLine.h"
#include "menus/admobcontroler.h"
#include "menus/menu.h"
#include "menus/start.h"

namespace game {

void register_menus(engine::Registry& r) {
    r.add<start>();
    r.add<menu>();
    r.add<Pause>();
    r.add<Sound>();
    r.add<Settings>();
    r.add<Hint>();
    r.add<admobcontroler>();
    r.add<TextOutLine>();
}

}  // namespace game
