/*
 * Finds the font files for the game's text and keeps the SDL_ttf fonts opened from them. locate
 * settles the regular and bold paths, the constructor starts SDL_ttf if needed and test-opens the
 * regular face, and get serves requests from open_, opening a font only on a miss. The destructor
 * closes what open_ holds, so a pointer from get must not outlive its Fonts.
 */
#include "engine/render/Fonts.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <stdexcept>

#include "engine/core/Log.h"

namespace engine {

namespace fs = std::filesystem;

namespace {
bool isFile(const std::string& p) {
    std::error_code ec;
    return !p.empty() && fs::is_regular_file(p, ec);
}

// The pattern goes between single quotes in a shell command, so it must not contain one itself.
// The format has no newline, so the output is the bare path.
std::string askFc(const char* pattern) {
    std::string cmd = std::string("fc-match -f '%{file}' '") + pattern + "' 2>/dev/null";
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return {};
    std::string out;
    char buf[512];
    while (size_t n = std::fread(buf, 1, sizeof buf, p)) out.append(buf, n);
    pclose(p);
    // fc-match always answers with some font; only a DejaVu one is the game's.
    return isFile(out) && out.find("DejaVu") != std::string::npos ? out : std::string();
}
}  // namespace

Fonts::Files Fonts::locate(const std::vector<std::string>& dirs, bool askFontconfig) {
    Files f;
    for (auto& d : dirs) {
        // Each face is taken from the first directory that has it, so the two may come from
        // different directories.
        if (f.regular.empty() && isFile(d + "/DejaVuSans.ttf")) f.regular = d + "/DejaVuSans.ttf";
        if (f.bold.empty() && isFile(d + "/DejaVuSans-Bold.ttf")) f.bold = d + "/DejaVuSans-Bold.ttf";
    }
    if (askFontconfig) {
        if (f.regular.empty()) f.regular = askFc("DejaVu Sans");
        if (f.bold.empty()) f.bold = askFc("DejaVu Sans:style=Bold");
    }
    if (f.regular.empty()) {
        std::string where;
        for (auto& d : dirs) where += (where.empty() ? "" : ", ") + d;
        throw std::runtime_error("the game's font DejaVu Sans is missing (looked in " + where +
                                 (askFontconfig ? " and asked fc-match" : "") +
                                 "); install it with: apt-get install fonts-dejavu-core");
    }
    return f;
}

Fonts::Fonts(Files files, std::string assetDir, Log& log) : files_(std::move(files)), assetDir_(std::move(assetDir)), log_(log) {
    if (!TTF_WasInit() && TTF_Init() != 0) throw std::runtime_error(std::string("cannot start SDL_ttf: ") + TTF_GetError());
    // Open the game's face now, so that a broken font file is one error at start.
    if (!get("", 16, false, false)) throw std::runtime_error("cannot open the font " + files_.regular + ": " + TTF_GetError());
}

Fonts::~Fonts() {
    for (auto& [k, f] : open_)
        if (f) TTF_CloseFont(f);
    // TTF_Quit is left to process exit: other Fonts (a screenshot's) may still be open.
}

TTF_Font* Fonts::get(const std::string& name, int px, bool bold, bool italic) {
    px = std::clamp(px, 1, 512);
    std::string file = bold && !files_.bold.empty() ? files_.bold : files_.regular;
    if (!name.empty()) {
        std::string own = assetDir_ + "/" + name;
        if (isFile(own)) file = own;
        else log_.warnOnce("no font \"" + name + "\" in the assets; the game's font stands in");
    }
    // Bold is synthesised unless the file is already the bold face: with no bold file, a bold
    // request gets the regular file plus TTF_STYLE_BOLD.
    int style = (italic ? TTF_STYLE_ITALIC : 0) | (bold && file != files_.bold ? TTF_STYLE_BOLD : 0);
    auto key = std::make_tuple(file, px, style);
    auto it = open_.find(key);
    if (it != open_.end()) return it->second;
    TTF_Font* f = TTF_OpenFont(file.c_str(), px);
    if (!f && file != files_.regular) {
        log_.warnOnce("cannot open the font " + file + "; the game's font stands in");
        // If the bold file failed to open, style has no bold bit yet, and the regular face needs
        // it.
        style |= bold ? TTF_STYLE_BOLD : 0;
        f = TTF_OpenFont(files_.regular.c_str(), px);
    }
    if (f) TTF_SetFontStyle(f, style);
    open_[key] = f;
    return f;
}

}  // namespace engine
