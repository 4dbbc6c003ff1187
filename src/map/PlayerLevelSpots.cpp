// PlayerLevel: the level spots, lock objects, buying and entering.
#include <string>

#include "engine/core/Engine.h"
#include "engine/physics/Physics.h"
#include "map/PlayerLevel.h"
#include "progress/ControlGame.h"
#include "progress/StoreCounters.h"

bool PlayerLevel::L2 = false, PlayerLevel::L3 = false, PlayerLevel::L4 = false, PlayerLevel::L5 = false,
     PlayerLevel::L6 = false, PlayerLevel::L7 = false, PlayerLevel::L8 = false, PlayerLevel::L9 = false;
bool PlayerLevel::L2B = false, PlayerLevel::L3B = false, PlayerLevel::L4B = false, PlayerLevel::L5B = false,
     PlayerLevel::L6B = false, PlayerLevel::L7B = false, PlayerLevel::L8B = false, PlayerLevel::L9B = false;
bool PlayerLevel::L2C = false, PlayerLevel::L3C = false, PlayerLevel::L4C = false, PlayerLevel::L5C = false,
     PlayerLevel::L6C = false, PlayerLevel::L7C = false, PlayerLevel::L8C = false, PlayerLevel::L9C = false;

namespace {

using grid::kBossPlace;

// Places 2..9 of islands 1..3, in the order of the grid.
constexpr int slot(int island, int n) { return (island - 1) * (grid::kPlaceCount - 1) + n - 2; }

bool* const kFlags[] = {
    &PlayerLevel::L2,  &PlayerLevel::L3,  &PlayerLevel::L4,  &PlayerLevel::L5,  &PlayerLevel::L6,  &PlayerLevel::L7,
    &PlayerLevel::L8,  &PlayerLevel::L9,  &PlayerLevel::L2B, &PlayerLevel::L3B, &PlayerLevel::L4B, &PlayerLevel::L5B,
    &PlayerLevel::L6B, &PlayerLevel::L7B, &PlayerLevel::L8B, &PlayerLevel::L9B, &PlayerLevel::L2C, &PlayerLevel::L3C,
    &PlayerLevel::L4C, &PlayerLevel::L5C, &PlayerLevel::L6C, &PlayerLevel::L7C, &PlayerLevel::L8C, &PlayerLevel::L9C,
};

void show(engine::ObjectRef& o, bool on) {
    if (o) o->setActive(on);
}

std::optional<int> currentIsland(const engine::Engine& e) {
    if (auto i = grid::islandOfMapScene(e.sceneName())) return i->number;
    return std::nullopt;
}

}  // namespace

bool PlayerLevel::buyFired(const engine::Input& in, grid::BuyTrigger t) {
    switch (t) {
        case grid::BuyTrigger::Press: return in.buttonDown("buy");
        case grid::BuyTrigger::Release: return in.buttonUp("buy");
        case grid::BuyTrigger::None: break;
    }
    return false;
}

bool& PlayerLevel::flag(int island, int n) { return *kFlags[slot(island, n)]; }
int32_t& PlayerLevel::counter(int island, int n) { return placeCounter(island, n); }

// Every island, every frame, whatever the scene: a saved counter of 1 opens its place.
void PlayerLevel::counterToFlags() {
    for (int i = 1; i <= grid::kIslandCount; ++i)
        for (int n = 2; n <= kBossPlace; ++n)
            if (counter(i, n) == 1) flag(i, n) = true;
}

// Re-applied every frame: open places hide their locks and write their counters.
void PlayerLevel::lockAndCounterRules() {
    auto island = currentIsland(engine());
    if (!island) return;
    const int i = *island;
    bool allLevels = true;
    for (int n = 2; n < kBossPlace; ++n) allLevels = allLevels && flag(i, n);
    if (allLevels) {
        flag(i, kBossPlace) = true;
        show(lock(i, kBossPlace), false);
        counter(i, kBossPlace) = 1;
    }
    for (int n = 2; n <= kBossPlace; ++n)
        if (flag(i, n)) {
            show(lock(i, n), false);
            counter(i, n) = 1;
        }
}

// Level spots rely on "Enter" being unusable while its object is hidden;
// only the boss spot checks its flag here.
void PlayerLevel::enterRules() {
    auto island = currentIsland(engine());
    if (!island || !engine().input().buttonDown("Enter")) return;
    if (Levelnum < 1 || Levelnum > kBossPlace) return;
    if (Levelnum == kBossPlace && !flag(*island, kBossPlace)) return;
    engine().loadScene(std::string(grid::place(*island, Levelnum).scene));
}

// The price is taken only when covered. The counter is set with it, so that
// the price and the open level reach the save file in the same frame's save
// (a run ended between two saves never keeps one without the other); the
// lock follows next frame.
void PlayerLevel::buyRules() {
    auto island = currentIsland(engine());
    if (!island) return;
    const engine::Input& in = engine().input();
    for (int n = 2; n < kBossPlace; ++n) {
        const grid::Place& p = grid::place(*island, n);
        if (buyFired(in, p.buyOn) && Levelnum == n && ControlGame::Coins >= p.price) {
            flag(*island, n) = true;
            ControlGame::Coins -= p.price;
            counter(*island, n) = 1;
        }
    }
}

void PlayerLevel::spotContact(std::string_view tag, bool continuing) {
    auto n = grid::levelNumberOfSpotTag(tag);
    if (!n) return;
    auto island = currentIsland(engine());
    if (*n == 1) {
        Levelnum = 1;
        show(Enter, true);
        if (continuing) engine().log().line(std::string(tag));
    } else if (*n == kBossPlace) {
        Levelnum = kBossPlace;
        if (island && flag(*island, kBossPlace)) show(Enter, true);
    } else if (island) {
        Levelnum = *n;
        bool open = flag(*island, *n);
        show(Enter, open);
        show(Buy, !open);
        if (*n >= 5) engine().log().line(std::string(tag));
    }
}

void PlayerLevel::onTriggerEnter(engine::Collider& other) { spotContact(other.object().tag, false); }
void PlayerLevel::onTriggerStay(engine::Collider& other) { spotContact(other.object().tag, true); }

void PlayerLevel::onTriggerExit(engine::Collider& other) {
    if (!grid::levelNumberOfSpotTag(other.object().tag)) return;
    show(Enter, false);
    show(Buy, false);
}
