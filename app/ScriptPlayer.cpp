#include "app/ScriptPlayer.h"

#include "engine/core/Engine.h"

namespace app {

ScriptPlayer::ScriptPlayer(const InputScript& script, engine::Engine& e) : script_(script), e_(e), loads_(e.sceneLoads()) {
    // A script of sections alone may start in its first section's scene.
    if (script_.lines.empty() && !script_.sections.empty() && script_.sections[0].scene == e_.sceneName()) begin(0);
}

const std::vector<ScriptLine>& ScriptPlayer::current() const {
    return section_ < 0 ? script_.lines : script_.sections[section_].lines;
}

void ScriptPlayer::begin(size_t section) {
    section_ = static_cast<int>(section);
    frame_ = 0;
    reloadsLeft_ = script_.sections[section].reloads;
    // A section starts with every control at rest, as its own run would.
    e_.devices().releaseAll();
    e_.input().axisEvent("Hor", 0);
    if (auto seed = script_.sections[section].seed) e_.random().seed(*seed);
}

std::vector<const ScriptLine*> ScriptPlayer::beforeFrame() {
    InputScript::apply(current(), frame_, e_);
    std::vector<const ScriptLine*> due;
    for (auto& l : current())
        if (l.frame == frame_) due.push_back(&l);
    return due;
}

std::optional<std::string> ScriptPlayer::afterFrame() {
    int64_t ran = runFrame_++, sectionFrame = frame_++;
    if (e_.sceneLoads() == loads_) return std::nullopt;
    loads_ = e_.sceneLoads();
    size_t next = static_cast<size_t>(section_ + 1);
    bool more = next < script_.sections.size();
    if (more && script_.sections[next].scene == e_.sceneName()) {
        begin(next);
        return std::nullopt;
    }
    // The lines before the first section play on across loads, as a script
    // without sections does.
    if (section_ < 0) return std::nullopt;
    // A death restarts the level; a section that allows it plays on, its
    // frames counting on, as the script did alone.
    if (reloadsLeft_ > 0 && e_.sceneName() == script_.sections[section_].scene) {
        --reloadsLeft_;
        return std::nullopt;
    }
    bool inputLeft = current().size() && current().back().frame >= frame_;
    if (!more && !inputLeft) return std::nullopt;  // the script has played out; the game goes on alone
    std::string where = "section \"" + script_.sections[section_].scene + "\" (line " + std::to_string(script_.sections[section_].line) + ")";
    std::string msg = script_.file + ": scene \"" + e_.sceneName() + "\" loaded after frame " + std::to_string(ran) +
                      " (frame " + std::to_string(sectionFrame) + " of " + where + ")";
    if (more)
        msg += ", but the next section is \"" + script_.sections[next].scene + "\" (line " +
               std::to_string(script_.sections[next].line) + ")";
    else
        msg += " before its input was played";
    return msg;
}

std::optional<std::string> ScriptPlayer::unplayed() const {
    size_t next = static_cast<size_t>(section_ + 1);
    if (next >= script_.sections.size()) return std::nullopt;
    return script_.file + ": the run ended before section \"" + script_.sections[next].scene + "\" (line " +
           std::to_string(script_.sections[next].line) + ") began";
}

}  // namespace app
