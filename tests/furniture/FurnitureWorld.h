#pragma once
// An engine on the furniture fixture: its project, tiles, scenes and test props
// (a "Player"-tagged pusher, a "Gatee" key, a plain crate), with the game's own
// furniture templates and animators copied in, so that the tests run the very
// level data the levels use.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include <unistd.h>

#include "../engine/Driver.h"
#include "../engine/Fixture.h"
#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Registry.h"
#include "game/Game.h"

namespace furniture_test {

inline const std::string& assetFolder() {
    static const std::string dir = [] {
        namespace fs = std::filesystem;
        std::string d = fixture::tempDir("furniture-assets");
        fs::copy(TI_FIXTURE_DIR "/furniture", d, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        const std::string game = TI_SOURCE_DIR "/assets";
        for (const char* t : {"Star", "Spring", "Holder", "Gate", "Tree", "Marker"})
            fs::copy_file(game + "/templates/" + t + ".json", d + "/templates/" + t + ".json", fs::copy_options::overwrite_existing);
        fs::create_directories(d + "/animations");
        for (auto& a : fs::directory_iterator(game + "/animations"))
            fs::copy_file(a.path(), d + "/animations/" + a.path().filename().string(), fs::copy_options::overwrite_existing);
        return d;
    }();
    return dir;
}

struct World : fixture::Driver {
    explicit World(const std::string& scene, uint64_t seed = 1) {
        game::registerBehaviours(registry);
        start(assetFolder(), seed);
        load(scene);
    }
};

}  // namespace furniture_test
