#pragma once
// Scene and template files. Parsing a file gives definitions (plain structs,
// checked field by field); building objects from them is the engine's. A bad
// file fails the parse with a message naming the file, the object and the
// field, so nothing of a bad scene is ever built. Formats: docs/formats.md.
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/core/Fields.h"
#include "engine/render/Hud.h"
#include "engine/physics/Physics.h"
#include "engine/render/Render.h"

namespace engine {

class Registry;
class Physics;
struct ObjectDef;

struct LoadError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A reference from a field to another object: a scene object id, or a path of
// names ("/Hud/Coins" from the scene root, "Gpoint" inside the same template).
struct RefValue {
    int id = 0;
    std::string path;
    bool empty() const { return id == 0 && path.empty(); }
    const ObjectDef* target = nullptr;  // resolved at parse time when known
};

using FieldValue = std::variant<int64_t, double, bool, std::string, Color, RefValue, TemplateRef, LayerMask>;

struct FieldSetting {
    std::string name;
    FieldValue value;
};

struct BehaviourDef {
    std::string className;
    std::vector<FieldSetting> fields;
};

struct ObjectDef {
    std::string name;
    std::string tag;
    int layer = 0;
    int id = 0;
    bool active = true;
    double lifetime = 0;  // > 0: the object goes this many seconds after it joins (effects, sounds)
    Vec3 position, rotation, scale{1, 1, 1};
    std::optional<Sprite> sprite;
    std::optional<TextMesh> text;
    std::optional<Camera> camera;
    std::optional<AudioSource> audio;
    std::optional<Body> body;
    std::vector<Collider> colliders;
    std::shared_ptr<const AnimatorDef> animator;
    std::optional<HudElement> hud;
    RefValue clickTarget;  // HUD button action: object and method
    std::optional<VirtualControl> control;
    std::optional<Vec2> limitX;
    TemplateRef leaves;  // spawned where the object was when it is destroyed in play (a pickup's sound)
    std::optional<TileLayer> tiles;
    std::vector<BehaviourDef> behaviours;
    std::vector<ObjectDef> children;
    std::string origin;  // file it came from, for messages
    std::string templateName;  // the template a root object was made from
};

struct Template {
    std::string name;
    ObjectDef root;
};

struct SceneDef {
    std::string name;
    std::string file;
    Vec2 gravity{0, -40};
    std::vector<ObjectDef> objects;
};

class Loader {
public:
    Loader(std::string assetDir, const Registry& registry, Physics& physics);
    ~Loader();

    const std::string& assetDir() const { return assetDir_; }
    // assets/scenes/NAME.tmj
    SceneDef parseScene(const std::string& name);
    SceneDef parseSceneFile(const std::string& path, const std::string& name);
    // assets/templates/NAME.json, parsed once and shared.
    TemplateRef loadTemplate(const std::string& name);
    std::shared_ptr<const AnimatorDef> loadAnimator(const std::string& name);
    // The project's layers and sorting layers (assets/project.json), if present.
    std::vector<std::string> loadProject();

    // Whether an object def (and its children) can run a method by name.
    static bool defHasMethod(const Registry& reg, const ObjectDef& d, const std::string& method);

private:
    struct Impl;
    std::shared_ptr<const AnimatorDef> parseAnimator(const std::string& name, const std::string& shown);
    SceneDef parseTiled(const std::string& path, const std::string& name);
    std::string assetDir_;
    const Registry& registry_;
    Physics& physics_;
    std::map<std::string, TemplateRef> templates_;
    std::set<std::string> loading_;
    std::map<std::string, std::shared_ptr<const AnimatorDef>> animators_;
    std::map<std::string, std::string> pictureCosts_;  // picture -> why it may not be drawn, once judged
    friend struct Impl;
};

}  // namespace engine
