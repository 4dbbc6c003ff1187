#pragma once
// Where the game's assets are: $THREE_ISLES_ASSET_DIR, else the installed copy
// next to the executable (bin/../share/three-isles/assets), else the source
// tree the build came from (running from the build folder).
#include <string>

namespace app {

std::string findAssetDir();

}  // namespace app
