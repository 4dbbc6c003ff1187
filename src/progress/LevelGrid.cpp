/*
 * Linear lookups over the compile-time tables of the grid, each an exact match that gives nothing
 * when no entry fits.
 */
#include "progress/LevelGrid.h"

namespace grid {

std::optional<Island> islandOfMapScene(std::string_view sceneName) {
    for (const Island& i : kIslands)
        if (i.mapScene == sceneName) return i;
    return std::nullopt;
}

std::optional<std::string> sceneToReload(std::string_view currentSceneName) {
    for (std::string_view scene : kLevelScenes)
        if (scene == currentSceneName) return std::string(scene);
    return std::nullopt;
}

// The place number is the index plus one: "Level4" sits at index 3 and gives 4.
std::optional<int> levelNumberOfSpotTag(std::string_view tag) {
    for (std::size_t i = 0; i < tag::kSpots.size(); ++i)
        if (tag::kSpots[i] == tag) return static_cast<int>(i) + 1;
    return std::nullopt;
}

}  // namespace grid
