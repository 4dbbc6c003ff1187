#pragma once
// What the scene, tileset, template and animator readers share: the JSON
// reading, the message that names file, object and field, the limits of a
// file, the component parsers and the reader's own helper.
#include <nlohmann/json.hpp>

#include <filesystem>
#include <initializer_list>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/loading/Loader.h"

namespace engine {

using json = nlohmann::json;
namespace fs = std::filesystem;

namespace loading {


// Where a message points: the file, the object (name and id) and the field.
struct Where {
    Where(std::string f = {}, std::string o = {}, int i = 0, std::string t = {})
        : file(std::move(f)), object(std::move(o)), id(i), templateName(std::move(t)) {}
    std::string file;
    std::string object;
    int id = 0;
    std::string templateName;  // a placed object's template, when the fault may lie in it
    [[noreturn]] void fail(const std::string& field, const std::string& what) const {
        std::ostringstream m;
        m << file;
        if (!object.empty() || id) m << ": object \"" << object << "\" (id " << id << ")";
        if (!templateName.empty()) m << " from template \"" << templateName << "\"";
        if (!field.empty()) m << ": field \"" << field << "\"";
        m << ": " << what;
        throw LoadError(m.str());
    }
};

// Limits no real level comes near; past them a file is refused, not built.
inline constexpr std::uintmax_t kMaxFileBytes = 8u << 20;
inline constexpr int kMaxDepth = 64;               // nesting of JSON arrays and objects
inline constexpr double kMaxReal = 1e7;            // any real number in a file
inline constexpr std::size_t kMaxNameLength = 128;  // template, animator and class names
inline constexpr std::size_t kMaxPathLength = 256;  // picture and sound files
inline constexpr int kMaxMapSide = 16384;          // tiles across or down
inline constexpr int64_t kMaxMapTiles = 1 << 20;
inline constexpr int kMaxTileId = 1 << 16;         // firstgid + tile id
inline constexpr std::size_t kMaxColliders = 64;   // on one object
inline constexpr double kMaxScale = 1000;
inline constexpr std::size_t kMaxMergedColliders = 20000;  // of one tile layer
// What one load may build: each stops a file that would exhaust the stack, the
// memory or the frame long before its size does.
inline constexpr std::size_t kMaxTemplateDepth = 16;       // templates naming templates naming ...
inline constexpr std::size_t kMaxTemplateObjects = 256;    // in one template's tree
inline constexpr std::size_t kMaxTemplateBehaviours = 64;  // in one template's tree
inline constexpr std::size_t kMaxSceneObjects = 4096;      // placed, with their templates' children
inline constexpr std::size_t kMaxSceneBodies = 128;        // dynamic bodies placed: piled on one spot they meet in pairs

// The file, object and template of an object's definition, for a message.
Where whereOf(const ObjectDef& d);


json readJson(const std::string& path, const std::string& shown);


// A template or animator name: a plain file name in its folder.
void checkName(const std::string& name, const std::string& shown);


float num(const json& j, const Where& w, const std::string& field);


Vec3 vec3(const json& j, const Where& w, const std::string& field, Vec3 def);


Vec2 vec2(const json& j, const Where& w, const std::string& field);


Color color(const json& j, const Where& w, const std::string& field);


void onlyKeys(const json& o, std::initializer_list<const char*> keys, const Where& w, const std::string& what);


bool defHas(const ObjectDef& d, const std::string& what);


const ObjectDef* findPath(const std::vector<ObjectDef>& roots, const std::string& path);


template <class T>
T get(const json& o, const char* key, const Where& w, T def) {
    auto it = o.find(key);
    if (it == o.end() || it->is_null()) return def;
    try {
        return it->get<T>();
    } catch (const json::exception&) {
        w.fail(key, "has the wrong type");
    }
}

// Components of an object in a template.

Sprite parseSprite(const json& j, const Where& w);

TextMesh parseText(const json& j, const Where& w);

Body parseBody(const json& j, const Where& w);

Collider parseCollider(const json& j, const Where& w);

AudioSource parseAudio(const json& j, const Where& w);

Camera parseCamera(const json& j, const Where& w);

HudElement parseHud(const json& j, const Where& w, RefValue& clickTarget);

VirtualControl parseControl(const json& j, const Where& w);

}  // namespace loading

struct Loader::Impl {
    using Where = loading::Where;
    Loader& L;

    // Names an object by what it holds, whatever the types of its fields.
    static Where where(const std::string& file, const json& o);

    int layerOf(const std::string& name, const Where& w, const std::string& field);

    LayerMask maskOf(const json& v, const Where& w, const std::string& field);

    // Converts a value for a behaviour's field, checking it fits the field's kind.
    // `tiledType` is the Tiled property type ("" for template JSON).
    FieldValue fieldValue(const Fields::Field& f, const json& v, const std::string& tiledType, const Where& w,
                          const std::string& shown);

    // Makes a throwaway instance to read a class's field table.
    std::unique_ptr<Behaviour> instance(const std::string& cls, Fields& f, const Where& w);

    ObjectDef parseObject(const json& j, const std::string& file);

    // Behaviours use the objects and templates the scene gives them without
    // checking: a placed object must set each one its behaviours declare.
    static void requireRefs(const ObjectDef& d, const BehaviourDef& bd, const Fields& f);

    // Checks every reference of a template-rooted tree: relative paths inside
    // the template; absolute ones against `scene` when given.
    void checkRefs(ObjectDef& root, const std::vector<ObjectDef>* scene, const std::map<int, const ObjectDef*>* ids);

    // Every collider of a tree at the scale it will have once built, so that
    // the physics engine never meets a shape it cannot take.
    static void checkShapes(const ObjectDef& d, Vec3 parentScale);

    // The scene's objects within kMaxSceneObjects, and each behaviour class
    // within the number a scene may hold of it (Fields::atMostPerScene).
    void checkSceneSize(const SceneDef& scene, const std::string& shown);

    // Every picture of the scene and of the templates it reaches within the
    // cost limits of PictureCost.h.
    void checkPictures(const SceneDef& scene);

    // ---- Tiled ----

    // A Tiled list (layers, objects, properties, tiles): missing is empty.
    static const json& items(const json& o, const char* key, const Where& w);

    static int whole(const json& o, const char* key, const Where& w, int def, int lo, int hi);

    // An asset path relative to the asset folder, worked out on the names
    // alone: nothing on disk is looked at until the picture is drawn.
    std::string assetPath(const fs::path& base, const std::string& name, const Where& w, const std::string& field) const;

    std::map<int, TileLayer::Tile> tilesetTiles(const json& map, const std::string& mapPath, const std::string& shown);

    static std::vector<uint32_t> decodeData(const json& layer, const Where& w);

    static json prop(const json& o, const std::string& name);

    // Merges solid tiles into few rectangles: runs along rows, then equal runs down.
    static std::vector<Collider> mergeSolid(const TileLayer& t, const std::vector<bool>& solid);

    void tiledLayers(const json& layers, SceneDef& scene, const std::string& shown, const std::map<int, TileLayer::Tile>& tiles,
                     float ppu, float mapH, bool visible);

    // `file` is the scene's path: an object's "image" is relative to it, as Tiled writes it.
    ObjectDef tiledObject(const json& o, const std::string& shown, const std::string& file, float ppu, float mapH, bool visible);

    void setField(ObjectDef& d, const std::string& name, const json& v, const std::string& type, const Where& w);
};

}  // namespace engine
