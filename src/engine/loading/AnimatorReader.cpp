// Animator files and the project's layers.
#include "engine/loading/LoaderParts.h"


namespace engine {

using namespace loading;

// Names and collision rules go straight into physics_; only the sorting layers are returned.
// Without a project file physics_ is left as it was.
std::vector<std::string> Loader::loadProject() {
    std::string path = assetDir_ + "/project.json";
    if (!fs::exists(path)) return {"Default"};
    json j = readJson(path, "project.json");
    Where w{"project.json", "", 0};
    auto layers = j.value("layers", json::array());
    // The position in the list becomes the layer's index; names after the first 32 are ignored.
    for (size_t i = 0; i < layers.size() && i < 32; ++i) physics_.setLayerName(static_cast<int>(i), layers[i].get<std::string>());
    for (auto& pair : j.value("ignore", json::array())) {
        // The pairs are looked up by name, so this has to follow the naming above.
        int a = physics_.layerIndex(pair.at(0).get<std::string>()), b = physics_.layerIndex(pair.at(1).get<std::string>());
        if (a < 0 || b < 0) w.fail("ignore", "names an unknown layer");
        physics_.setLayersCollide(a, b, false);
    }
    std::vector<std::string> sorting = j.value("sortingLayers", std::vector<std::string>{"Default"});
    return sorting;
}

// Each animator is parsed once and the same definition is then shared by later callers.
std::shared_ptr<const AnimatorDef> Loader::loadAnimator(const std::string& name) {
    if (auto it = animators_.find(name); it != animators_.end()) return it->second;
    std::string shown = "animations/" + name;
    checkName(name, shown);
    // The JSON library's own errors, such as a missing key or a wrong type, don't name the file,
    // so they are turned into a LoadError that does.
    try {
        return parseAnimator(name, shown);
    } catch (const json::exception& e) {
        throw LoadError(shown + ": " + e.what());
    }
}

// Parameters and clips are read before the layers, because transitions are checked against both.
std::shared_ptr<const AnimatorDef> Loader::parseAnimator(const std::string& name, const std::string& shown) {
    json j = readJson(assetDir_ + "/" + shown, shown);
    Where w{shown, "", 0};
    auto def = std::make_shared<AnimatorDef>();
    def->file = shown;
    // Kept in a named variable because items() only refers to its object; a temporary from value()
    // would be gone before the loop ran.
    const json params = j.value("parameters", json::object());
    const json clips = j.value("clips", json::object());
    for (auto& [pn, pj] : params.items()) {
        AnimatorDef::Param p;
        std::string t = pj.value("type", "int");
        // An unrecognised word falls through to Int here and is reported on the next line.
        p.type = t == "bool" ? AnimatorDef::ParamType::Bool : t == "trigger" ? AnimatorDef::ParamType::Trigger : AnimatorDef::ParamType::Int;
        if (t != "int" && t != "bool" && t != "trigger") w.fail("parameters." + pn, "type must be int, bool or trigger");
        auto init = pj.value("initial", json(0));
        // Booleans are accepted for any type and turned into a number, true giving 1.
        p.initial = init.is_boolean() ? init.get<bool>() : init.get<int>();
        def->params[pn] = p;
    }
    for (auto& [cn, cj] : clips.items()) {
        AnimatorDef::Clip c;
        c.frames = cj.value("frames", std::vector<std::string>{});
        c.fps = cj.value("fps", 10.0f);
        c.loop = cj.value("loop", true);
        c.playsAudio = cj.value("playAudio", false);
        for (auto& e : cj.value("events", json::array())) c.events.push_back({e.at("time").get<float>(), e.at("call").get<std::string>()});
        for (auto& t : cj.value("tracks", json::array()))
            c.tracks.push_back({t.at("child").get<std::string>(), t.at("from").get<float>(), t.at("to").get<float>()});
        if (cj.contains("tint")) c.tint = color(cj["tint"], w, "clips." + cn + ".tint");
        if (cj.contains("offset")) {
            // The mere presence of "offset" makes the clip a moving one, even with [0, 0]; "glide"
            // is read only along with it.
            c.moves = true;
            c.offset = vec2(cj["offset"], w, "clips." + cn + ".offset");
            c.glide = cj.value("glide", 0.0f);
        }
        def->clips[cn] = c;
    }
    for (auto& lj : j.value("layers", json::array())) {
        AnimatorDef::Layer l;
        l.name = lj.value("name", "");
        l.weight = lj.value("weight", 1.0f);
        l.initial = lj.value("initial", "");
        // A layer has to start in one of the clips read above.
        if (!def->clips.count(l.initial)) w.fail("layers." + l.name + ".initial", "names no clip");
        for (auto& tj : lj.value("transitions", json::array())) {
            AnimatorDef::Transition t;
            t.from = tj.value("from", "any");
            t.to = tj.value("to", "");
            t.atEnd = tj.value("atEnd", false);
            if (!def->clips.count(t.to)) w.fail("layers." + l.name + ".transitions", "goes to \"" + t.to + "\", which is no clip");
            // "any" is not a clip name but stands for every source, so it is exempt from the
            // check.
            if (t.from != "any" && !def->clips.count(t.from)) w.fail("layers." + l.name + ".transitions", "comes from \"" + t.from + "\", which is no clip");
            // A condition is either ["grounded"], which tests that the parameter is set, or
            // ["speed", ">", 0], which compares it. With two entries at(2) throws, and
            // loadAnimator() reports it.
            for (auto& cj : tj.value("when", json::array())) {
                AnimatorDef::Condition c;
                c.param = cj.at(0).get<std::string>();
                if (!def->params.count(c.param)) w.fail("layers." + l.name + ".transitions", "tests \"" + c.param + "\", which is no parameter");
                if (cj.size() == 1) {
                    c.op = AnimatorDef::Condition::Op::Set;
                } else {
                    std::string op = cj.at(1).get<std::string>();
                    c.op = op == "==" ? AnimatorDef::Condition::Op::Eq : op == "!=" ? AnimatorDef::Condition::Op::Ne
                         : op == ">" ? AnimatorDef::Condition::Op::Gt : AnimatorDef::Condition::Op::Lt;
                    // Needed because the choice above takes any other operator for "<".
                    if (op != "==" && op != "!=" && op != ">" && op != "<") w.fail("transitions", "unknown operator \"" + op + "\"");
                    auto v = cj.at(2);
                    c.value = v.is_boolean() ? v.get<bool>() : v.get<int>();
                }
                t.when.push_back(c);
            }
            l.transitions.push_back(t);
        }
        def->layers.push_back(l);
    }
    if (def->layers.empty()) w.fail("layers", "an animator needs at least one layer");
    // Stored only after all checks, so a file that fails is not left half-read in the cache.
    animators_[name] = def;
    return def;
}

}  // namespace engine
