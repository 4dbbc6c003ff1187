/*
 * Runs the island menu from static boss flags and a timer for the Escape key. onStart notes
 * whether Escape is already down, and update needs that to tell an old hold from a new one before
 * it adds up time. Island clicks arrive through the actions named in describe and meet in
 * openIsland, which asks for an advert and loads the map.
 */
#include "menus/menu.h"

#include <algorithm>
#include <string>

#include "engine/core/Engine.h"
#include "enemies/Boss.h"
#include "menus/admobcontroler.h"
#include "progress/LevelGrid.h"

void menu::describe(engine::Fields& f) {
    f.field("Island1", Island1);
    f.field("Island2", Island2);
    f.field("Island3", Island3);
    f.field("QuitHold", QuitHold);
    f.optional("QuitHold");
    f.method("one", [this] { one(); });
    f.method("Tow", [this] { Tow(); });
    f.method("Three", [this] { Three(); });
    f.method("Exit", [this] { Exit(); });
    f.method("Settings", [this] { engine().loadScene("Settings"); });
}

void menu::onLoad() { engine().requestDisplay(800, 400, true); }

void menu::onStart() {
    engine().setTimeScale(1);
    escapeCarriedIn = engine().input().getKey(engine::Key::Escape);
}

void menu::update() {
    const engine::Input& in = engine().input();
    if (escapeCarriedIn && !in.getKey(engine::Key::Escape)) escapeCarriedIn = false;
    // A held Escape quits once it has been held a second, so a player sees it
    // coming (the sign fills up) and can let go.
    bool holding = !escapeCarriedIn && in.getKey(engine::Key::Escape);
    // Letting go drops the count to 0, so two holds of 0.6 s do not add up to a quit. Unscaled
    // time keeps the wait the same at any time scale.
    escapeHeld = holding ? escapeHeld + engine().unscaledDeltaTime() : 0;
    if (QuitHold) {
        QuitHold->setActive(holding);
        if (engine::Object* fill = QuitHold->findChild("Fill"); fill && fill->hud && fill->hud->image)
            fill->hud->image->fill = std::min(escapeHeld / kQuitHoldSeconds, 1.0f);
    }
    // The small tolerance covers rounding: frame times that should add up to 1 may sum to slightly
    // less and would cost another frame.
    if (holding && escapeHeld >= kQuitHoldSeconds - 1e-4f) engine().quit();

    // Re-derived every frame from the bosses beaten; island 1 is never disabled here.
    if (Island2) Island2->enabled = Boss::BossEnd1 || Boss::BossEnd3;
    // Boss 1 alone leaves this island shut; boss 3 alone opens islands 2 and 3.
    if (Island3) Island3->enabled = Boss::BossEnd2 || Boss::BossEnd3;
    if (Island1 && Boss::BossEnd3) Island1->enabled = true;
}

// The advert only starts showing; the map opens without waiting for it.
void menu::openIsland(int island) {
    if (admobcontroler::instance) admobcontroler::instance->showIntersisial();
    engine().loadScene(std::string(grid::island(island).mapScene));
}

void menu::one() { openIsland(1); }
void menu::Tow() { openIsland(2); }
void menu::Three() { openIsland(3); }
void menu::Exit() { engine().quit(); }

void menu::addTraceHook(engine::Engine& engine) {
    engine.addTraceHook([&engine](engine::TraceRow& row) {
        for (auto& o : engine.objects())
            if (auto* m = o->behaviour<menu>()) {
                std::string open;
                int k = 1;
                for (auto* b : {&m->Island1, &m->Island2, &m->Island3}) {
                    // A shut or unset button leaves a dash in its place, so islands 1 and 3 alone
                    // give "1-3".
                    open += *b && (*b)->enabled ? static_cast<char>('0' + k) : '-';
                    ++k;
                }
                row.add("islands", open);
                return;
            }
    });
}
