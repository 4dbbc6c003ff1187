/*
 * Parses two optional settings files into maps and looks each setting up by priority. An
 * unreadable file simply gives an empty map, so lookup falls through to the next source and
 * finally to an empty string.
 */
#include <cstdlib>
#include <fstream>
#include <map>

#include "engine/ads/Ads.h"

namespace engine {

namespace {

std::map<std::string, std::string> readKeyValues(const std::string& path) {
    std::map<std::string, std::string> out;
    std::ifstream in(path);
    auto trim = [](std::string s) {
        s.erase(0, s.find_first_not_of(" \t\r"));
        // For blank text npos + 1 wraps to 0, so the result is empty.
        s.erase(s.find_last_not_of(" \t\r") + 1);
        return s;
    };
    for (std::string line; std::getline(in, line);) {
        line = line.substr(0, line.find('#'));
        // Splits at the first '=' only: "k = a=b # x" gives key "k" and value "a=b".
        auto eq = line.find('=');
        if (eq == std::string::npos) continue;
        std::string key = trim(line.substr(0, eq));
        if (!key.empty()) out[key] = trim(line.substr(eq + 1));
    }
    return out;
}

}  // namespace

AdSettings AdSettings::read(const std::string& dataDir, const std::string& assetDir) {
    const auto user = readKeyValues(dataDir + "/settings.cfg");
    const auto builtIn = readKeyValues(assetDir + "/settings.cfg");
    auto value = [&](const char* env, const std::string& key) -> std::string {
        // An empty variable counts as unset, but a key present in a file wins even when its value
        // is empty.
        if (const char* v = std::getenv(env); v && *v) return v;
        if (auto it = user.find(key); it != user.end()) return it->second;
        if (auto it = builtIn.find(key); it != builtIn.end()) return it->second;
        return {};
    };
    AdSettings s;
    s.bannerId = value("THREE_ISLES_BANNER_ID", "banner_id");
    s.interstitialId = value("THREE_ISLES_INTERSTITIAL_ID", "interstitial_id");
    std::string fail = value("THREE_ISLES_ADS_FAIL", "ads_fail");
    s.failLoads = fail == "1" || fail == "true" || fail == "yes";
    return s;
}

}  // namespace engine
