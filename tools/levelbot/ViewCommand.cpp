// levelbot --view SCRIPT: what the player sees of a finishing script's run:
// the stretches in which the hero is out of view or under the HUD bar, and
// what the on-screen stick and buttons cover for a second or more.
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <iostream>

#include "Allowances.h"
#include "Replay.h"
#include "app/AssetDir.h"

namespace levelbot {

int viewCommand(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: levelbot --view SCRIPT\n";
        return 2;
    }
    const std::string script = argv[2];
    std::string tmpl = (std::filesystem::temp_directory_path() / "ti-view-XXXXXX").string();
    try {
        if (!mkdtemp(tmpl.data())) throw std::runtime_error("cannot make a data folder");
        const Replay r = replay(app::InputScript::load(script), app::findAssetDir(), tmpl, allowedDeaths(script), 1500, 500, true);
        std::filesystem::remove_all(tmpl);
        std::printf("%s: %s\n", script.c_str(), r.verdict().c_str());
        std::printf("  hero hidden: %d frames\n", r.view.hiddenFrames);
        for (const auto& h : r.view.hidden)
            std::printf("    from frame %d at (%.2f, %.2f): %s\n", h.frame, h.x, h.y, h.underBar ? "under the HUD bar" : "out of view");
        const std::vector<std::string> covered = r.view.coveredThings();
        std::printf("  covered by the on-screen controls: %zu\n", covered.size());
        for (const std::string& c : covered) std::printf("    %s\n", c.c_str());
        return 0;
    } catch (const std::exception& e) {
        std::filesystem::remove_all(tmpl);
        std::cerr << "levelbot: " << e.what() << '\n';
        return 2;
    }
}

}  // namespace levelbot
