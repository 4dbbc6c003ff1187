/*
 * Turns a definition's names into indices once, then runs each animator's layers on those indices
 * every frame. The first Animator of a definition stores the AnimatorIndex in it; later ones share
 * that and copy only the starting parameter values. Setters write values_ between frames and
 * advance() reads them: per layer it takes at most one transition, moves the clock, queues due
 * event names and updates the owner. Layers run in order on the same values_, so a trigger used up
 * by one layer is already 0 for the next.
 */
#include "engine/animation/Animator.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <tuple>

#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/render/Render.h"

namespace engine {

// Eight frames at 10 fps last 0.8 s. A clip without frames lasts one frame's time, and a rate of 0
// or less gives 0, which advance() never wraps and an atEnd transition takes as already over.
float AnimatorDef::Clip::duration() const {
    if (frames.empty()) return fps > 0 ? 1.0f / fps : 0;
    return fps > 0 ? frames.size() / fps : 0;
}

// Keeps pointers to the clips inside `def`, so it holds only while that very object lives; `of`
// records which one it was.
AnimatorIndex::AnimatorIndex(const AnimatorDef& def) : of(&def) {
    for (auto& [name, p] : def.params) {
        params[name] = static_cast<int>(initialValues.size());
        initialValues.push_back(p.initial);
    }
    std::map<std::string, int> clipIndex;
    for (auto& [name, c] : def.clips) {
        clipIndex[name] = static_cast<int>(clips.size());
        clips.push_back(&c);
        clipNames.push_back(name);
        const bool white = c.tint.r == 1 && c.tint.g == 1 && c.tint.b == 1 && c.tint.a == 1;
        facts.push_back({c.duration(), c.events.empty() && c.tracks.empty() && white && !c.moves});
    }
    // The loader has checked every name; an unknown one here is a def built by hand.
    auto clip = [&](const std::string& n) { return clipIndex.at(n); };
    for (auto& l : def.layers) {
        Layer& out = layers.emplace_back();
        out.initial = clip(l.initial);
        for (auto& t : l.transitions) {
            // "any" becomes -1, which no clip index can equal. An unknown state or parameter name
            // makes at() throw.
            Transition ct{t.from == "any" ? -1 : clip(t.from), clip(t.to), t.atEnd, {}};
            for (auto& c : t.when)
                ct.when.push_back({params.at(c.param), c.op, c.value, def.params.at(c.param).type == AnimatorDef::ParamType::Trigger});
            out.transitions.push_back(std::move(ct));
        }
        // With states A and B and the transitions any->B, A->B, A gets candidates 0 and 1 (range
        // [0, 2)) and B an empty range [2, 2). An "any" transition is left out for its own target,
        // or it would restart that state each frame while its conditions hold.
        for (int state = 0; state < static_cast<int>(clips.size()); ++state) {
            const int from = static_cast<int>(out.candidates.size());
            for (size_t k = 0; k < out.transitions.size(); ++k) {
                const Transition& t = out.transitions[k];
                if (t.from == state || (t.from < 0 && t.to != state)) out.candidates.push_back(static_cast<int>(k));
            }
            out.ranges.emplace_back(from, static_cast<int>(out.candidates.size()));
        }
    }
}

Animator::Animator(std::shared_ptr<const AnimatorDef> def, Log& log) : def_(std::move(def)), log_(&log) {
    // A copied definition carries the index of its source, whose clip pointers lead into the
    // source; comparing `of` catches this and builds a new one.
    if (!def_->index || def_->index->of != def_.get()) def_->index = std::make_shared<const AnimatorIndex>(*def_);
    ix_ = def_->index;
    values_ = ix_->initialValues;
    layerCount_ = ix_->layers.size();
    if (layerCount_ > kInlineLayers) more_.resize(layerCount_ - kInlineLayers);
    for (size_t i = 0; i < layerCount_; ++i) {
        LayerState& l = layer(i);
        l.weight = def_->layers[i].weight;
        setState(i, ix_->layers[i].initial);
    }
}

const Animator::LayerState& Animator::layerAt(int i) const {
    if (i < 0 || static_cast<size_t>(i) >= layerCount_) throw std::out_of_range("animator layer");
    return layer(static_cast<size_t>(i));
}

// The state and its candidate range must change together, or advance() would test the transitions
// of the old state.
void Animator::setState(size_t i, int state) {
    LayerState& l = layer(i);
    l.state = state;
    std::tie(l.candFrom, l.candTo) = ix_->layers[i].ranges[static_cast<size_t>(state)];
}

int Animator::parameterIndex(const std::string& name) const {
    auto it = ix_->params.find(name);
    return it == ix_->params.end() ? -1 : it->second;
}

// Ignores an index out of range, so the -1 of parameterIndex() may be passed straight in.
void Animator::setInteger(int index, int v) {
    if (index >= 0 && index < static_cast<int>(values_.size())) values_[index] = v;
}

void Animator::setInteger(const std::string& name, int v) {
    int i = parameterIndex(name);
    if (i < 0) {
        log_->warnOnce("animator " + def_->file + " has no parameter \"" + name + "\"");
        return;
    }
    values_[i] = v;
}
int Animator::getInteger(const std::string& name) const {
    int i = parameterIndex(name);
    return i < 0 ? 0 : values_[i];
}
void Animator::setBool(const std::string& name, bool v) { setInteger(name, v ? 1 : 0); }
bool Animator::getBool(const std::string& name) const { return getInteger(name) != 0; }
// A trigger is an int that stays 1 until a transition with a condition on it is taken, or until it
// is reset.
void Animator::setTrigger(const std::string& name) { setInteger(name, 1); }
void Animator::resetTrigger(const std::string& name) { setInteger(name, 0); }
void Animator::setLayerWeight(int layer, float w) {
    if (layer >= 0 && static_cast<size_t>(layer) < layerCount_) this->layer(static_cast<size_t>(layer)).weight = w;
}
float Animator::layerWeight(int layer) const {
    return layer >= 0 && static_cast<size_t>(layer) < layerCount_ ? layerAt(layer).weight : 0;
}

bool Animator::holds(const AnimatorIndex::Condition& c) const {
    int v = values_[c.param];
    switch (c.op) {
        case AnimatorDef::Condition::Op::Eq: return v == c.value;
        case AnimatorDef::Condition::Op::Ne: return v != c.value;
        case AnimatorDef::Condition::Op::Gt: return v > c.value;
        case AnimatorDef::Condition::Op::Lt: return v < c.value;
        case AnimatorDef::Condition::Op::Set: return v != 0;
    }
    return false;
}

// The span is half open: a child is shown from `from` up to but not at `to`. `leaving` hides the
// children of all the clip's tracks, whatever the time.
void Animator::applyTracks(const LayerState& l, Object& owner, bool leaving) {
    for (auto& t : ix_->clips[l.state]->tracks)
        if (Object* child = owner.findChild(t.child)) child->setActive(!leaving && l.time >= t.from && l.time < t.to);
}

// The old clip's tracks are hidden before setState(), because applyTracks() finds them through
// l.state. Resetting shownFrame makes the new clip's picture go in even when its frame number
// equals the old one.
void Animator::enter(size_t i, int to, Object& owner) {
    LayerState& l = layer(i);
    applyTracks(l, owner, true);
    setState(i, to);
    l.time = 0;
    l.shownFrame = -1;
    if (ix_->clips[to]->playsAudio && owner.audio) owner.audio->play();
}

// Four frames at 10 fps and time 0.55 give f = 5: a clip that does not loop holds its last frame,
// 3. A looping clip's time is already wrapped, so the modulo matters only when rounding lifts f to
// n.
void Animator::showFrame(LayerState& l, const AnimatorDef::Clip& clip, Object& owner) {
    const size_t n = clip.frames.size();
    if (n == 0) return;
    const size_t f = static_cast<size_t>(l.time * clip.fps);
    const int frame = static_cast<int>(f < n ? f : clip.loop ? f % n : n - 1);
    // Only the animator sets a sprite's picture: an unchanged frame is left as it is.
    if (frame == l.shownFrame || !owner.sprite) return;
    l.shownFrame = frame;
    owner.sprite->image = clip.frames[static_cast<size_t>(frame)];
}

// Moves in x and y only; z is kept. At distance 30, a glide of 100 and dt 0.1 give a step of 10, a
// third of the way.
void Animator::glide(const AnimatorDef::Clip& clip, float dt, Object& owner) const {
    Vec3 at = owner.position();
    const Vec2 to{home_.x + clip.offset.x, home_.y + clip.offset.y};
    const float dx = to.x - at.x, dy = to.y - at.y, dist = std::hypot(dx, dy);
    const float step = clip.glide > 0 ? clip.glide * dt : dist;
    // Also takes the case dist = 0, which would divide by zero below.
    if (dist <= step) {
        at.x = to.x;
        at.y = to.y;
    } else {
        at.x += dx / dist * step;
        at.y += dy / dist * step;
    }
    owner.setPosition(at);
}

void Animator::advance(float dt, Object& owner, std::vector<std::string>& calls) {
    tint_ = Color{};
    // The offset base is the position at the first advance, not at construction.
    if (!entered_) home_ = owner.position();
    for (size_t i = 0; i < layerCount_; ++i) {
        LayerState& l = layer(i);
        if (!entered_) applyTracks(l, owner, false);
        const AnimatorDef::Clip* clip = ix_->clips[l.state];
        const AnimatorIndex::Layer& lx = ix_->layers[i];
        // The first candidate that passes wins, so the written order is the priority.
        for (int k = l.candFrom; k < l.candTo; ++k) {
            const AnimatorIndex::Transition& t = lx.transitions[static_cast<size_t>(lx.candidates[static_cast<size_t>(k)])];
            // A looping clip with a positive duration wraps before its time gets there, so atEnd
            // takes effect only on clips that do not loop.
            if (t.atEnd && l.time < ix_->facts[l.state].duration) continue;
            bool ok = true;
            for (auto& c : t.when) ok = ok && holds(c);
            if (!ok) continue;
            // Triggers are used up only by the transition taken; one that failed on another
            // condition leaves them set.
            for (auto& c : t.when)
                if (c.trigger) values_[c.param] = 0;
            enter(i, t.to, owner);
            clip = ix_->clips[l.state];
            break;
        }
        const AnimatorIndex::ClipFacts& facts = ix_->facts[l.state];
        float before = l.time;
        float after = before + dt;
        float dur = facts.duration;
        // A white tint changes nothing at any real weight, so a plain clip can skip the rest. A
        // NaN weight would still turn tint_ into NaN, so it takes the full path.
        if (facts.plain && !std::isnan(l.weight)) {
            l.time = (clip->loop && dur > 0 && after >= dur) ? std::fmod(after, dur) : after;
            if (i == 0) showFrame(l, *clip, owner);
            continue;
        }
        // Due are the events in (before, after], plus those at 0 when the clip starts. On a wrap
        // the start of the next round counts too: with duration 0.8, before 0.75 and dt 0.1,
        // events up to 0.05 are also due. Each is queued at most once per call, even if dt spans
        // several rounds.
        for (auto& e : clip->events) {
            bool due = (e.time > before || (before == 0 && e.time == 0)) && e.time <= after;
            if (clip->loop && dur > 0 && after >= dur) due = due || (e.time <= after - dur);
            if (due) calls.push_back(e.method);
        }
        l.time = (clip->loop && dur > 0 && after >= dur) ? std::fmod(after, dur) : after;
        applyTracks(l, owner, false);
        if (i == 0) showFrame(l, *clip, owner);
        if (i == 0 && clip->moves) glide(*clip, dt, owner);
        // The weight fades the tint towards white: red 0.5 at weight 0.5 multiplies by 0.75. The
        // layers' results multiply together.
        float w = std::clamp(l.weight, 0.0f, 1.0f);
        tint_.r *= 1 + (clip->tint.r - 1) * w;
        tint_.g *= 1 + (clip->tint.g - 1) * w;
        tint_.b *= 1 + (clip->tint.b - 1) * w;
        tint_.a *= 1 + (clip->tint.a - 1) * w;
    }
    // Set after the loop, since every layer tests it for its first tracks.
    entered_ = true;
}

}  // namespace engine
