// Scene, tileset and template files come from outside the program (an edited
// level, a mod). Whatever their bytes, a load ends in a scene that runs or in
// a load error that names the file; never in a crash, a hang or an abort of
// the physics engine. Seeds: the game's own scenes and templates, and the
// files of the loader's limits (tests/fuzz/loader-seeds). After a load that
// works, one of the game's templates, chosen by the input, is spawned into
// the scene, so that those spawned only in play (sounds, effects, "boom") are
// reached too.
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Registry.h"
#include "game/Game.h"

namespace fs = std::filesystem;

namespace {

// A copy of the asset folder made of links, with room for the fuzzed file.
struct Assets {
    std::string dir, data;
    Assets() {
        dir = (fs::temp_directory_path() / ("ti-fuzz-loader-" + std::to_string(::getpid()))).string();
        data = dir + "-data";
        fs::remove_all(dir);
        fs::create_directories(dir);
        fs::create_directories(data);
        const fs::path real = TI_ASSET_DIR;
        for (auto& e : fs::directory_iterator(real)) {
            std::string name = e.path().filename().string();
            if (name == "scenes" || name == "templates") {
                fs::create_directories(dir + "/" + name);
                for (auto& f : fs::directory_iterator(e.path())) fs::create_symlink(f.path(), dir + "/" + name + "/" + f.path().filename().string());
            } else {
                fs::create_symlink(e.path(), dir + "/" + name);
            }
        }
        // Hosts for a fuzzed template and a fuzzed tileset.
        std::ofstream(dir + "/scenes/FuzzHost.tmj") << R"({"orientation": "orthogonal", "width": 4, "height": 4, "tilewidth": 64,
 "tilesets": [{"firstgid": 1, "source": "FuzzTiles.tsj"}],
 "layers": [{"type": "tilelayer", "name": "Ground", "width": 4, "height": 4, "data": [0,0,0,0, 0,0,0,0, 0,0,0,0, 1,1,2,2]},
  {"type": "objectgroup", "name": "Objects", "objects": [{"id": 1, "name": "Fuzzed", "type": "Fuzz", "x": 64, "y": 64, "width": 64, "height": 64}]}]})";
        write("templates/Fuzz.json", R"({"name": "Fuzz"})");
        fs::copy_file(real / "scenes/tiles.tsj", dir + "/scenes/FuzzTiles.tsj");
        for (auto& f : fs::directory_iterator(real / "templates")) gameTemplates.push_back(f.path().stem().string());
        std::sort(gameTemplates.begin(), gameTemplates.end());
        registry = std::make_unique<engine::Registry>();
        game::registerBehaviours(*registry);
    }
    void write(const std::string& rel, std::string_view bytes) const {
        fs::remove(dir + "/" + rel);
        std::ofstream(dir + "/" + rel, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    std::unique_ptr<engine::Registry> registry;
    std::vector<std::string> gameTemplates;
};

// The shipped files tell by their keys what they are; mutants mostly keep them.
enum class Kind { Scene, Tileset, Template };
Kind kindOf(std::string_view s) {
    if (s.find("\"tilecount\"") != std::string_view::npos) return Kind::Tileset;
    if (s.find("\"orientation\"") != std::string_view::npos || s.find("\"layers\"") != std::string_view::npos) return Kind::Scene;
    return Kind::Template;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Assets assets;
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    Kind kind = kindOf(bytes);
    // A load error names the fuzzed file, or the host scene it breaks (a
    // template's absolute references point into the scene that places it).
    std::string scene = "FuzzHost", named = "Fuzz";
    if (kind == Kind::Scene) {
        assets.write("scenes/Fuzz.tmj", bytes);
        scene = "Fuzz";
    } else if (kind == Kind::Tileset) {
        assets.write("scenes/FuzzTiles.tsj", bytes);
    } else {
        assets.write("templates/Fuzz.json", bytes);
    }

    engine::Engine::Options o;
    o.assetDir = assets.dir;
    o.dataDir = assets.data;
    engine::Engine e(*assets.registry, o);
    e.log().echo = false;
    std::string error;
    if (e.loadSceneNow(scene, &error)) {
        e.frame();
        std::size_t pick = 0;
        for (uint8_t b : bytes) pick = pick * 31 + b;
        if (!assets.gameTemplates.empty())
            e.spawn(e.loadTemplate(assets.gameTemplates[pick % assets.gameTemplates.size()]), {1, 1, 0});
        for (int i = 0; i < 2; ++i) e.frame();
    } else if (error.find(named) == std::string::npos) {
        std::fprintf(stderr, "load error that does not name %s: %s\n", named.c_str(), error.c_str());
        std::abort();
    }
    if (kind == Kind::Tileset) assets.write("scenes/FuzzTiles.tsj", "");  // the next host load starts clean
    return 0;
}
