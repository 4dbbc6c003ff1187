/*
 * Takes a non-empty environment override without checking it, accepts the installed folder if it
 * holds scenes, and otherwise returns the path fixed at build time.
 */
#include "app/AssetDir.h"

#include <SDL.h>

#include <cstdlib>
#include <filesystem>

namespace app {

std::string findAssetDir() {
    if (const char* dir = std::getenv("THREE_ISLES_ASSET_DIR"); dir && *dir) return dir;
    if (char* base = SDL_GetBasePath()) {
        std::filesystem::path installed = std::filesystem::path(base) / TI_ASSETS_FROM_BINARY;
        SDL_free(base);
        // With an error_code, a failed lookup counts as "no" instead of throwing.
        std::error_code ec;
        if (std::filesystem::is_directory(installed / "scenes", ec)) return installed.lexically_normal().string();
    }
    return TI_BUILD_ASSET_DIR;
}

}  // namespace app
