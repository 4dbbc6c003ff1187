#pragma once
// The store's counters beside the save record's members: entry i is saved
// into, and loaded from, member i of the record.
#include <array>
#include <cstdint>
#include <string_view>

#include "progress/ControlGame.h"
#include "progress/LevelGrid.h"
#include "progress/PLayerData.h"

struct StoreCounter {
    std::string_view name;  // the counter's own name ("bossDead1", the member is "BossDead1")
    int32_t* value;
    bool loaded;  // level 1 is always open: its counters are saved but never read back
};

#define TI_COUNTER(m) StoreCounter{#m, &ControlGame::m, true}
#define TI_LEVEL_ONE(m) StoreCounter{#m, &ControlGame::m, false}
inline constexpr std::array<StoreCounter, PLayerData::kMemberCount> kStoreCounters{{
    TI_COUNTER(Coins), TI_COUNTER(bossDead1), TI_COUNTER(bossDead2), TI_COUNTER(bossDead3),
    TI_LEVEL_ONE(level1), TI_COUNTER(level2), TI_COUNTER(level3), TI_COUNTER(level4), TI_COUNTER(level5),
    TI_COUNTER(level6), TI_COUNTER(level7), TI_COUNTER(level8), TI_COUNTER(level9),
    TI_LEVEL_ONE(level1B), TI_COUNTER(level2B), TI_COUNTER(level3B), TI_COUNTER(level4B), TI_COUNTER(level5B),
    TI_COUNTER(level6B), TI_COUNTER(level7B), TI_COUNTER(level8B), TI_COUNTER(level9B),
    TI_LEVEL_ONE(level1C), TI_COUNTER(level2C), TI_COUNTER(level3C), TI_COUNTER(level4C), TI_COUNTER(level5C),
    TI_COUNTER(level6C), TI_COUNTER(level7C), TI_COUNTER(level8C), TI_COUNTER(level9C),
}};
#undef TI_COUNTER
#undef TI_LEVEL_ONE

// Names match the members apart from letter case ("bossDead1", "BossDead1").
static_assert([] {
    constexpr auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    for (std::size_t i = 0; i < kStoreCounters.size(); ++i) {
        std::string_view a = kStoreCounters[i].name, b = kPLayerDataMembers[i].name;
        if (a.size() != b.size()) return false;
        for (std::size_t k = 0; k < a.size(); ++k)
            if (lower(a[k]) != lower(b[k])) return false;
    }
    return true;
}());

// The counter of a place of the grid (island 1..3, place 1..9).
constexpr std::size_t placeCounterIndex(int island, int n) { return 4 + (island - 1) * grid::kPlaceCount + (n - 1); }
inline int32_t& placeCounter(int island, int n) { return *kStoreCounters[placeCounterIndex(island, n)].value; }

static_assert([] {
    for (int i = 1; i <= grid::kIslandCount; ++i)
        for (int n = 1; n <= grid::kPlaceCount; ++n)
            if (kStoreCounters[placeCounterIndex(i, n)].name != std::string_view(grid::place(i, n).counter)) return false;
    return true;
}());
