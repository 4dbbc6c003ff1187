#include "menus/admobcontroler.h"

admobcontroler* admobcontroler::instance = nullptr;

// Placeholders until the controller is written.
void admobcontroler::dimiisBanner() {}
void admobcontroler::showIntersisial() {}
