/*
 * Creates the progress store and ties it to the engine's trace and flush hooks. The behaviour is
 * attached before the object is activated. The trace reads ControlGame's static counters and needs
 * no object, while the flush goes through a reference that may have become empty.
 */
#include "progress/StoreBoot.h"

#include <memory>

#include "progress/ControlGame.h"
#include "progress/StoreCounters.h"

ControlGame& bootProgressStore(engine::Engine& engine) {
    engine::Object* o = engine.createObject("ControlGame");
    auto* store = static_cast<ControlGame*>(engine.addBehaviour(*o, std::make_unique<ControlGame>()));
    engine.activate(*o);
    engine.addTraceHook(traceProgress);
    // The object may be destroyed by game code; the hook then has nothing to flush.
    engine.addFlushHook([ref = engine::ObjectRef(o)] {
        if (engine::Object* obj = ref.get())
            if (auto* s = obj->behaviour<ControlGame>()) s->Flush();
    });
    return *store;
}

void traceProgress(engine::TraceRow& row) {
    row.add("coins", int64_t{ControlGame::Coins});
    std::string levels;
    for (const StoreCounter& c : kStoreCounters) {
        // Coins already has its column, written even when 0. Of the others, those at 0 are left
        // out.
        if (*c.value == 0 || c.value == &ControlGame::Coins) continue;
        // Level counters are gathered into one column, added after the loop and present even when
        // empty; the boss counters get a column each.
        if (c.name.starts_with("level")) {
            if (!levels.empty()) levels += ',';
            levels.append(c.name).append("=").append(std::to_string(*c.value));
        } else {
            row.add(std::string(c.name), int64_t{*c.value});
        }
    }
    row.add("levels", levels);
}
