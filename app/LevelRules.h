#pragma once
// What would break a level, a boss fight or an island map, read from a
// scene's definitions without playing it: the pieces the scene's behaviours
// need, the three diamonds, patrols between their turn markers, objects off
// the map. `three-isles check` runs these over every scene of the assets.
#include <string>
#include <vector>

#include "engine/loading/Loader.h"

namespace app {

struct Finding {
    std::string file;    // "scenes/Level2.tmj"
    std::string object;  // empty: the scene as a whole
    int id = 0;
    std::string field;
    std::string message;
    std::string text() const;
};

struct MapBounds {
    float width = 0, height = 0;  // world units; the map spans [0, width] x [0, height]
};

std::vector<Finding> levelFindings(const engine::SceneDef& scene, const std::string& file, MapBounds bounds, bool boss);
std::vector<Finding> mapFindings(const engine::SceneDef& scene, const std::string& file, int island);
// Sprites, sounds and animation frames that no file backs.
std::vector<Finding> missingFiles(const engine::SceneDef& scene, const std::string& file, const std::string& assetDir);

}  // namespace app
