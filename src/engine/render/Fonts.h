#pragma once
// The game's font (DejaVu Sans from Debian's fonts-dejavu-core, or whatever
// fontconfig names for it), opened once per pixel size and style. A scene may
// name its own .ttf below the asset folder.
#include <SDL_ttf.h>

#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace engine {

class Log;

class Fonts {
public:
    struct Files {
        std::string regular, bold;  // bold may be empty: the regular face is emboldened
    };
    // Looks in `dirs` for DejaVuSans.ttf and DejaVuSans-Bold.ttf, then asks
    // fontconfig (fc-match). Throws std::runtime_error with one clear message
    // (what was looked for, which package to install) when no font is found.
    static Files locate(const std::vector<std::string>& dirs = {"/usr/share/fonts/truetype/dejavu"}, bool askFontconfig = true);

    Fonts(Files files, std::string assetDir, Log& log);
    ~Fonts();
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;

    // `name` empty: the game's font. Never null for the game's font.
    TTF_Font* get(const std::string& name, int px, bool bold, bool italic);

private:
    Files files_;
    std::string assetDir_;
    Log& log_;
    std::map<std::tuple<std::string, int, int>, TTF_Font*> open_;
};

}  // namespace engine
