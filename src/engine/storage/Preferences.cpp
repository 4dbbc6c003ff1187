/*
 * Reads and writes the settings as `key = value` text. read() hands the file's content to parse(),
 * which starts from the defaults and changes only what a valid line names; write() stores what
 * text() builds. Both texts for the controls come from name(), so writing and parsing agree.
 */
#include "engine/storage/Preferences.h"

#include <algorithm>
#include <sstream>

#include "engine/platform/Persist.h"
#include "engine/storage/Storage.h"

namespace engine {

namespace {
// The \r is stripped too, so files with Windows line ends parse alike.
std::string trim(const std::string& s) {
    size_t a = s.find_first_not_of(" \t\r"), b = s.find_last_not_of(" \t\r");
    return a == std::string::npos ? "" : s.substr(a, b - a + 1);
}

// At most two digits, so stoi() can neither throw nor overflow. "07" gives 7; "11", "-1" and "5x"
// give nothing.
std::optional<int> step(const std::string& v) {
    if (v.empty() || v.size() > 2 || v.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
    int n = std::stoi(v);
    return n <= Preferences::kSteps ? std::optional<int>(n) : std::nullopt;
}
}  // namespace

const char* Preferences::name(Input::TouchControls c) {
    switch (c) {
        case Input::TouchControls::Always: return "always";
        case Input::TouchControls::Never: return "never";
        default: return "auto";
    }
}

Preferences Preferences::parse(const std::string& text) {
    Preferences p;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        // Everything from a # on is dropped, also after a value.
        line = line.substr(0, line.find('#'));
        auto eq = line.find('=');
        if (eq == std::string::npos) continue;
        std::string k = trim(line.substr(0, eq)), v = trim(line.substr(eq + 1));
        // A bad value keeps what was there before; when a key comes twice, the last valid line
        // wins.
        if (k == "music") p.music = step(v).value_or(p.music);
        else if (k == "effects") p.effects = step(v).value_or(p.effects);
        else if (k == "fullscreen" && (v == "yes" || v == "no")) p.fullscreen = v == "yes";
        else if (k == "controls")
            for (auto c : {Input::TouchControls::Auto, Input::TouchControls::Always, Input::TouchControls::Never})
                if (v == name(c)) p.controls = c;
    }
    return p;
}

std::string Preferences::text() const {
    std::ostringstream o;
    o << "# Three Isles settings (the settings screen writes this file)\n"
      << "music = " << music << "\neffects = " << effects << '\n';
    // Left out while the player has not chosen, so that reading it back gives none again.
    if (fullscreen) o << "fullscreen = " << (*fullscreen ? "yes" : "no") << '\n';
    o << "controls = " << name(controls) << '\n';
    return o.str();
}

Preferences Preferences::read(const Storage& s) {
    if (s.persistentDataPath().empty()) return {};
    auto bytes = s.readAll(s.persistentDataPath() + "/" + kFile, nullptr, 4096);
    return bytes ? parse(std::string(bytes->begin(), bytes->end())) : Preferences{};
}

bool Preferences::write(const Storage& s, std::string* error) const {
    if (s.persistentDataPath().empty()) return false;
    std::string t = text();
    bool ok = s.replaceFile(s.persistentDataPath() + "/" + kFile, {reinterpret_cast<const uint8_t*>(t.data()), t.size()}, false, error);
    // Called only after a replacement that worked.
    if (ok) platform::filesChanged();
    return ok;
}

}  // namespace engine
