#pragma once
// Where a picture or sound named by the scenes lies. Names are relative to the
// asset folder ("sprites/hero/idle_1.svg"); a bare name below the kind's own
// folder ("hero/idle_1.svg" for a sprite) is accepted as well.
#include <filesystem>
#include <string>

namespace engine {

inline std::string assetFile(const std::string& assetDir, const std::string& name, const char* kindFolder) {
    namespace fs = std::filesystem;
    fs::path direct = fs::path(assetDir) / name;
    std::error_code ec;
    if (fs::is_regular_file(direct, ec)) return direct.string();
    fs::path below = fs::path(assetDir) / kindFolder / name;
    if (fs::is_regular_file(below, ec)) return below.string();
    return direct.string();
}

}  // namespace engine
