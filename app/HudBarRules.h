#pragma once
// What the HUD's top bar hides in a level whose camera keeps its height: the
// coins, diamonds, pickups, hazards and gates whose opaque picture reaches
// into the bar (the top 47 of 400 px).
#include <string>
#include <vector>

#include "app/LevelRules.h"

namespace app {

std::vector<Finding> hudBarFindings(const std::string& assetDir, const engine::SceneDef& scene, const std::string& file);

}  // namespace app
