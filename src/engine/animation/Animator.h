#pragma once
// Animation controllers: int, bool and trigger parameters; layers with
// weights; states switched by transitions with parameter conditions; clips
// of sprite frames with a rate, events that call methods by name at given
// times, tracks that show a child object over a span, and tints (the hurt
// overlay). The file format is in docs/formats.md.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {

class Log;
struct AnimatorIndex;

struct AnimatorDef {
    enum class ParamType { Int, Bool, Trigger };
    struct Param {
        ParamType type = ParamType::Int;
        int initial = 0;
    };
    struct Event {
        float time;
        std::string method;
    };
    struct Track {
        std::string child;
        float from, to;
    };
    struct Clip {
        std::vector<std::string> frames;  // sprite paths; empty keeps the picture
        float fps = 10;
        bool loop = true;
        std::vector<Event> events;
        std::vector<Track> tracks;
        bool playsAudio = false;  // entering the clip starts the object's sound source
        Color tint;  // multiplies the sprite while this clip plays (by the layer's weight)
        // Layer 0 only: while this clip plays the object glides to where it
        // stood when the animator started plus `offset`, at `glide` units/s
        // (0: at once). A camera's views, for instance.
        bool moves = false;
        Vec2 offset;
        float glide = 0;
        float duration() const;
    };
    struct Condition {
        std::string param;
        enum class Op { Eq, Ne, Gt, Lt, Set } op = Op::Eq;
        int value = 0;
    };
    struct Transition {
        std::string from;  // a state, or "any"
        std::string to;
        std::vector<Condition> when;
        bool atEnd = false;  // only once the current clip has played through
    };
    struct Layer {
        std::string name;
        float weight = 1;
        std::string initial;
        std::vector<Transition> transitions;
    };
    std::string file;
    std::map<std::string, Param> params;
    std::map<std::string, Clip> clips;  // a state is named after its clip
    std::vector<Layer> layers;
    // The names turned into indices, made by the first animator of this
    // definition and shared by the others.
    mutable std::shared_ptr<const AnimatorIndex> index;
};

// A definition with names turned into indices once, so that a frame compares
// numbers only.
struct AnimatorIndex {
    struct Condition {
        int param;
        AnimatorDef::Condition::Op op;
        int value;
        bool trigger;
    };
    struct Transition {
        int from;  // a clip, or -1 for "any"
        int to;
        bool atEnd;
        std::vector<Condition> when;
    };
    struct ClipFacts {
        float duration;
        bool plain;  // no events, tracks, tint or glide: only its clock and its frames
    };
    struct Layer {
        int initial;
        std::vector<Transition> transitions;
        // Indices into the transitions grouped by the state they may leave (in
        // the order written), and each state's range of them.
        std::vector<int> candidates;
        std::vector<std::pair<int, int>> ranges;
    };
    explicit AnimatorIndex(const AnimatorDef& def);
    const AnimatorDef* of;
    std::map<std::string, int> params;
    std::vector<int> initialValues;
    std::vector<const AnimatorDef::Clip*> clips;
    std::vector<std::string> clipNames;
    std::vector<ClipFacts> facts;
    std::vector<Layer> layers;
};

class Animator {
public:
    Animator(std::shared_ptr<const AnimatorDef> def, Log& log);

    void setInteger(const std::string& name, int v);
    int getInteger(const std::string& name) const;
    void setBool(const std::string& name, bool v);
    bool getBool(const std::string& name) const;
    void setTrigger(const std::string& name);
    void resetTrigger(const std::string& name);
    void setLayerWeight(int layer, float w);
    float layerWeight(int layer) const;
    bool hasParameter(const std::string& name) const { return ix_->params.count(name) > 0; }
    // For callers that set a parameter every frame: look it up once (-1: none).
    int parameterIndex(const std::string& name) const;
    void setInteger(int index, int v);

    const std::string& state(int layer = 0) const { return ix_->clipNames.at(layerAt(layer).state); }
    float stateTime(int layer = 0) const { return layerAt(layer).time; }
    const AnimatorDef& def() const { return *def_; }

    // Engine side: advances by dt seconds; fills the methods to call (events)
    // and applies frames, tints and tracks to `owner`.
    void advance(float dt, Object& owner, std::vector<std::string>& calls);
    Color tint() const { return tint_; }

private:
    struct LayerState {
        int state = 0;  // a clip
        float time = 0;
        float weight = 1;
        // The transitions that may leave the state: [from, to) of the layer's candidates.
        int candFrom = 0, candTo = 0;
        int shownFrame = -1;  // the sprite frame last applied (layer 0)
    };
    bool holds(const AnimatorIndex::Condition& c) const;
    const LayerState& layerAt(int layer) const;  // throws out_of_range for no such layer
    LayerState& layer(size_t i) { return i < kInlineLayers ? inline_[i] : more_[i - kInlineLayers]; }
    const LayerState& layer(size_t i) const { return i < kInlineLayers ? inline_[i] : more_[i - kInlineLayers]; }
    void enter(size_t layer, int to, Object& owner);
    void setState(size_t layer, int state);
    void applyTracks(const LayerState& l, Object& owner, bool leaving);
    void glide(const AnimatorDef::Clip& clip, float dt, Object& owner) const;
    void showFrame(LayerState& l, const AnimatorDef::Clip& clip, Object& owner);

    std::shared_ptr<const AnimatorDef> def_;
    Log* log_;
    std::shared_ptr<const AnimatorIndex> ix_;
    std::vector<int> values_;
    // Most animators have one or two layers: those live in the animator itself,
    // so that a frame reads no other memory for them.
    static constexpr size_t kInlineLayers = 2;
    size_t layerCount_ = 0;
    LayerState inline_[kInlineLayers];
    std::vector<LayerState> more_;
    Color tint_;
    bool entered_ = false;
    Vec3 home_;  // where a moving clip's offset counts from
};

template <> inline Animator* componentOf<Animator>(Object& o) { return o.animator.get(); }
template <> inline const char* Fields::componentName<Animator>() { return "animator"; }

}  // namespace engine
