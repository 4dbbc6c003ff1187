#include <cstdio>
#include <string>

#include "enemies/Boss.h"
#include "engine/core/Engine.h"
#include "progress/LevelGrid.h"

// In a boss scene: the boss's health and phase, and every rock ("x:y,...",
// one decimal), so that a run can be checked and a finishing script planned.
void Boss::addTraceHook(engine::Engine& engine) {
    engine.addTraceHook([&engine](engine::TraceRow& row) {
        engine::Object* o = engine.findWithTag("Boss");
        Boss* b = o ? o->behaviour<Boss>() : nullptr;
        if (!b) return;
        row.add("bossHealth", static_cast<double>(b->Health));
        row.add("bossAttack", b->Attack);
        std::string rocks;
        char buf[48];
        for (engine::Object* r : engine.findAllWithTag(std::string(grid::tag::Rock))) {
            engine::Vec3 p = r->position();
            std::snprintf(buf, sizeof buf, "%s%.1f:%.1f", rocks.empty() ? "" : ",", p.x, p.y);
            rocks += buf;
        }
        row.add("rocks", rocks);
    });
}
