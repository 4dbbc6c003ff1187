/*
 * Adds the hero's position, health and counters to a trace row, through a hook that finds the hero
 * by tag.
 */
#include "hero/Player.h"

void Player::trace(engine::TraceRow& row) const {
    engine::Vec3 p = object().position();
    row.add("heroX", static_cast<double>(p.x));
    row.add("heroY", static_cast<double>(p.y));
    row.add("health", static_cast<double>(Health));
    row.add("dead", Dead);
    row.add("levelCoins", static_cast<int64_t>(CoinsCount));
    row.add("diamonds", static_cast<int64_t>(DimondCound));
    row.add("gameEnd", GameEnd);
    row.add("end", end);
    row.add("fether", static_cast<int64_t>(FetherCount));
    row.add("star", static_cast<int64_t>(StarCount));
}

// The hook looks the hero up at each call and keeps no pointer to one. Without a hero the row gets
// none of these columns.
void Player::addTraceHook(engine::Engine& engine) {
    engine.addTraceHook([&engine](engine::TraceRow& row) {
        for (engine::Object* o : engine.findAllWithTag("Player"))
            if (auto* p = o->behaviour<Player>()) {
                p->trace(row);
                return;
            }
    });
}
