/*
 * Loads the assets of a three-isles folder one file at a time and prints what is wrong with them,
 * one line per finding. runCheck picks the folder, fills one Checker and feeds it templates,
 * animators, tilesets and then scenes, in that order, because the scene checks use the tileset
 * findings gathered before. Each load runs inside withLoader, and the rules themselves live in
 * helpers that return Finding lists. Checker keeps the running counts of findings, warnings and
 * placeholders, from which the summary line and the exit status are made.
 */
#include "app/Check.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "app/AssetDir.h"
#include "app/HudBarRules.h"
#include "app/LevelRules.h"
#include "app/SolidWhereDrawn.h"
#include "engine/loading/Loader.h"
#include "engine/physics/Physics.h"
#include "engine/core/Registry.h"
#include "game/Game.h"
#include "progress/LevelGrid.h"

namespace app {

namespace {

namespace fs = std::filesystem;

// Returns bare file names, so callers join them with the folder again. The extension is compared
// exactly, dot included. A missing folder gives an empty list rather than an exception.
std::vector<std::string> filesIn(const fs::path& dir, const std::string& ext) {
    std::vector<std::string> names;
    if (!fs::is_directory(dir)) return names;
    for (auto& e : fs::directory_iterator(dir))
        if (e.is_regular_file() && e.path().extension() == ext) names.push_back(e.path().filename().string());
    // A directory iterator has no set order; sorting makes the report come out the same on every
    // run.
    std::sort(names.begin(), names.end());
    return names;
}

// What the map file says beyond the scene definitions: its size and whether
// it is a stand-in for a level not built yet.
struct MapFacts {
    MapBounds bounds;
    bool placeholder = false;
};

// Facts read before a failure are kept; a file that cannot be parsed at all gives 0 x 0 bounds and
// counts as no placeholder.
MapFacts mapFacts(const fs::path& file) {
    MapFacts f;
    try {
        std::ifstream in(file);
        auto j = nlohmann::json::parse(in);
        // One tile width is one world unit, so a map of 50 x 20 tiles of 64 x 32 pixels is 50 x 10
        // units.
        float tw = j.value("tilewidth", 64.0f), ppu = tw;
        f.bounds = {j.value("width", 0.0f) * tw / ppu, j.value("height", 0.0f) * j.value("tileheight", tw) / ppu};
        for (auto& p : j.value("properties", nlohmann::json::array()))
            if (p.value("name", "") == "placeholder" && p.value("value", false) == true) f.placeholder = true;
    } catch (const std::exception&) {
        // the scene's own load reports an unreadable file
    }
    return f;
}

// Writes *boss only when the name is a level's, so the caller must set it beforehand.
bool isLevelScene(const std::string& name, bool* boss) {
    for (std::string_view s : grid::kLevelScenes)
        if (s == name) {
            *boss = name.rfind("Boss", 0) == 0;
            return true;
        }
    return false;
}

// Returns 0 when the scene is no island map, which scene() uses as "no map rules apply".
int mapIsland(const std::string& name) {
    if (auto island = grid::islandOfMapScene(name)) return island->number;
    return 0;
}

struct Checker {
    std::string assets;
    engine::Registry registry;
    std::ostream& out;
    int findings = 0, placeholders = 0, files = 0, warnings = 0;
    std::vector<Finding> tiles;  // of every tileset, for the scenes that use the tiles

    // A fresh loader for each file, so that one file's failure is its own.
    template <class Fn>
    void withLoader(Fn fn) {
        engine::Physics physics;
        engine::Loader loader(assets, registry, physics);
        try {
            loader.loadProject();
        } catch (const engine::LoadError& e) {
            // The project is loaded anew for each file, so a project that fails to load is
            // reported, and counted as a finding, once per file.
            loadError(e.what());
            return;
        }
        fn(loader);
    }
    void report(const std::vector<Finding>& fs) {
        for (auto& f : fs) out << f.text() << '\n';
        findings += static_cast<int>(fs.size());
    }
    // What the levels' fairness allowances hold today (tests/e2e/levels/*.fair): said, not failed.
    void warn(const std::vector<Finding>& fs) {
        for (auto& f : fs) out << "warning: " << f.text() << '\n';
        warnings += static_cast<int>(fs.size());
    }
    void loadError(const std::string& message) {
        out << message << '\n';
        ++findings;
    }

    // The load and the missing-file check run for each scene; the level, boss and map rules depend
    // on the scene's name and are left out for a placeholder.
    void scene(const std::string& file) {
        ++files;
        std::string name = fs::path(file).stem().string(), shown = "scenes/" + file;
        MapFacts facts = mapFacts(fs::path(assets) / "scenes" / file);
        bool boss = false;
        bool level = isLevelScene(name, &boss);
        if (facts.placeholder) {
            ++placeholders;
            out << shown << ": warning: a placeholder, not built yet: not a playable " << (boss ? "boss fight" : "level") << '\n';
        }
        withLoader([&](engine::Loader& loader) {
            engine::SceneDef def;
            try {
                def = loader.parseSceneFile((fs::path(assets) / "scenes" / file).string(), name);
            } catch (const engine::LoadError& e) {
                loadError(e.what());
                // Leaves only the lambda: without a parsed definition there is nothing for the
                // rules to read.
                return;
            }
            report(missingFiles(def, shown, assets));
            // A placeholder must still load and have its files, but it is not held to the rules of
            // a finished level.
            if (facts.placeholder) return;
            if (level) report(levelFindings(def, shown, facts.bounds, boss));
            if (level) warn(sceneSolidFindings(assets, def, shown, tiles));
            // The bar check covers ordinary levels only. Boss scenes take the else branch too,
            // where mapIsland decides.
            if (level && !boss) warn(hudBarFindings(assets, def, shown));
            else if (int island = mapIsland(name)) report(mapFindings(def, shown, island));
        });
    }
    void templateFile(const std::string& file) {
        ++files;
        withLoader([&](engine::Loader& loader) {
            try {
                loader.loadTemplate(fs::path(file).stem().string());
            } catch (const engine::LoadError& e) {
                loadError(e.what());
            }
        });
    }
    void animator(const std::string& file) {
        ++files;
        withLoader([&](engine::Loader& loader) {
            try {
                loader.loadAnimator(file);
            } catch (const engine::LoadError& e) {
                loadError(e.what());
            }
        });
    }
};

}  // namespace

// The last argument that is not an option names the folder and replaces the one found by
// findAssetDir.
int runCheck(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    bool strict = false;
    std::string assets = findAssetDir();
    for (auto& a : args) {
        if (a == "--strict") strict = true;
        else if (!a.empty() && a[0] == '-') {
            err << "three-isles: usage: three-isles check [--strict] [ASSET_DIR]\n";
            return 2;
        } else assets = a;
    }
    if (!fs::is_directory(fs::path(assets) / "scenes")) {
        err << "three-isles: check: " << assets << " has no scenes folder\n";
        return 2;
    }
    Checker c{assets, {}, out, 0, 0, 0, 0, {}};
    // Has to come before the first file, since each loader is built on this registry.
    game::registerBehaviours(c.registry);
    for (auto& f : filesIn(fs::path(assets) / "templates", ".json")) c.templateFile(f);
    for (auto& f : filesIn(fs::path(assets) / "animations", ".json")) c.animator(f);
    // Tileset findings are printed as warnings and also kept in c.tiles for sceneSolidFindings, so
    // this loop must stay ahead of the scenes. Tilesets are not included in the "checked N files"
    // count.
    for (auto& f : filesIn(fs::path(assets) / "scenes", ".tsj")) {
        std::vector<Finding> t = tilesetFindings(assets, f);
        c.warn(t);
        c.tiles.insert(c.tiles.end(), t.begin(), t.end());
    }
    for (auto& f : filesIn(fs::path(assets) / "scenes", ".tmj")) c.scene(f);
    out << "checked " << c.files << " files: " << c.findings << " finding" << (c.findings == 1 ? "" : "s");
    if (c.warnings) out << ", " << c.warnings << " warning" << (c.warnings == 1 ? "" : "s");
    if (c.placeholders) out << ", " << c.placeholders << " placeholder scene" << (c.placeholders == 1 ? "" : "s") << " not built yet";
    out << '\n';
    // Added after the summary is printed, so the printed counts stay apart: with --strict, 0
    // findings and 2 warnings print as such but still exit with 1.
    if (strict) c.findings += c.placeholders + c.warnings;
    return c.findings ? 1 : 0;
}

}  // namespace app
