/*
 * Runs a layered state machine over shared clip data: advance takes at most one transition per
 * layer, then plays the clip's events, tracks, picture and movement and mixes the tints.
 * Parameters of all types live as ints in one map, so the bool and trigger setters go through
 * setInteger. Due events are not called here but appended to calls for the caller. The first
 * advance also fixes the home position that clip offsets count from.
 */
#include "engine/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/Audio.h"
#include "engine/Log.h"
#include "engine/Render.h"

namespace engine {

float AnimatorDef::Clip::duration() const {
    // A clip without pictures lasts one frame, so an atEnd transition out of it still waits: 0.1 s
    // at 10 fps.
    if (frames.empty()) return fps > 0 ? 1.0f / fps : 0;
    return fps > 0 ? frames.size() / fps : 0;
}

Animator::Animator(std::shared_ptr<const AnimatorDef> def, Log& log) : def_(std::move(def)), log_(&log) {
    for (auto& [name, p] : def_->params) values_[name] = p.initial;
    for (auto& l : def_->layers) layers_.push_back({l.initial, 0, l.weight});
}

void Animator::setInteger(const std::string& name, int v) {
    auto it = values_.find(name);
    if (it == values_.end()) {
        log_->warnOnce("animator " + def_->file + " has no parameter \"" + name + "\"");
        return;
    }
    it->second = v;
}
int Animator::getInteger(const std::string& name) const {
    auto it = values_.find(name);
    return it == values_.end() ? 0 : it->second;
}
void Animator::setBool(const std::string& name, bool v) { setInteger(name, v ? 1 : 0); }
bool Animator::getBool(const std::string& name) const { return getInteger(name) != 0; }
void Animator::setTrigger(const std::string& name) { setInteger(name, 1); }
void Animator::resetTrigger(const std::string& name) { setInteger(name, 0); }
void Animator::setLayerWeight(int layer, float w) {
    if (layer >= 0 && layer < static_cast<int>(layers_.size())) layers_[layer].weight = w;
}
float Animator::layerWeight(int layer) const {
    return layer >= 0 && layer < static_cast<int>(layers_.size()) ? layers_[layer].weight : 0;
}

bool Animator::holds(const AnimatorDef::Condition& c) const {
    int v = getInteger(c.param);
    switch (c.op) {
        case AnimatorDef::Condition::Op::Eq: return v == c.value;
        case AnimatorDef::Condition::Op::Ne: return v != c.value;
        case AnimatorDef::Condition::Op::Gt: return v > c.value;
        case AnimatorDef::Condition::Op::Lt: return v < c.value;
        case AnimatorDef::Condition::Op::Set: return v != 0;
    }
    return false;
}

void Animator::applyTracks(const LayerState& l, Object& owner, bool leaving) {
    auto clip = def_->clips.find(l.state);
    if (clip == def_->clips.end()) return;
    for (auto& t : clip->second.tracks)
        if (Object* child = owner.findChild(t.child)) child->setActive(!leaving && l.time >= t.from && l.time < t.to);
}

void Animator::enter(LayerState& l, const std::string& to, Object& owner) {
    // Runs while l.state still names the old clip, so the children that clip showed are hidden
    // before the new clip's tracks apply.
    applyTracks(l, owner, true);
    l.state = to;
    l.time = 0;
    if (def_->clips.at(to).playsAudio && owner.audio) owner.audio->play();
}

void Animator::glide(const AnimatorDef::Clip& clip, float dt, Object& owner) const {
    Vec3 at = owner.position();
    const Vec2 to{home_.x + clip.offset.x, home_.y + clip.offset.y};
    const float dx = to.x - at.x, dy = to.y - at.y, dist = std::hypot(dx, dy);
    // Without a glide speed the step is the whole distance, a jump; at speed 2 and dt 0.02 it is
    // 0.04. The test below also keeps a zero distance away from the division.
    const float step = clip.glide > 0 ? clip.glide * dt : dist;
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
    if (!entered_) home_ = owner.position();
    for (size_t i = 0; i < layers_.size(); ++i) {
        LayerState& l = layers_[i];
        const AnimatorDef::Layer& ld = def_->layers[i];
        if (!entered_) applyTracks(l, owner, false);
        const AnimatorDef::Clip* clip = nullptr;
        if (auto it = def_->clips.find(l.state); it != def_->clips.end()) clip = &it->second;
        for (auto& t : ld.transitions) {
            // Without this skip an "any" transition would restart its own clip in each frame its
            // conditions hold.
            if (t.to == l.state && t.from == "any") continue;
            if (t.from != "any" && t.from != l.state) continue;
            if (t.atEnd && clip && l.time < clip->duration()) continue;
            bool ok = true;
            for (auto& c : t.when) ok = ok && holds(c);
            if (!ok) continue;
            // The transition spends its triggers, so a later layer already reads 0 in the same
            // frame.
            for (auto& c : t.when)
                if (def_->params.at(c.param).type == AnimatorDef::ParamType::Trigger) values_[c.param] = 0;
            enter(l, t.to, owner);
            clip = &def_->clips.at(l.state);
            break;
        }
        if (!clip) continue;
        float before = l.time;
        float after = before + dt;
        float dur = clip->duration();
        for (auto& e : clip->events) {
            // The window leaves out before and takes in after; time 0 of a fresh clip needs its
            // own case. A loop adds the wrapped part: with duration 1, going from 0.9 to 1.1 makes
            // an event at 0.05 due, as 0.05 <= 0.1.
            bool due = (e.time > before || (before == 0 && e.time == 0)) && e.time <= after;
            if (clip->loop && dur > 0 && after >= dur) due = due || (e.time <= after - dur);
            if (due) calls.push_back(e.method);
        }
        l.time = (clip->loop && dur > 0 && after >= dur) ? std::fmod(after, dur) : after;
        applyTracks(l, owner, false);
        if (i == 0 && !clip->frames.empty() && owner.sprite) {
            size_t n = clip->frames.size();
            size_t f = static_cast<size_t>(l.time * clip->fps);
            owner.sprite->image = clip->frames[clip->loop ? f % n : std::min(f, n - 1)];
        }
        if (i == 0 && clip->moves) glide(*clip, dt, owner);
        // The weight fades the tint towards white: 0.5 at weight 0.5 multiplies by 0.75.
        float w = std::clamp(l.weight, 0.0f, 1.0f);
        tint_.r *= 1 + (clip->tint.r - 1) * w;
        tint_.g *= 1 + (clip->tint.g - 1) * w;
        tint_.b *= 1 + (clip->tint.b - 1) * w;
        tint_.a *= 1 + (clip->tint.a - 1) * w;
    }
    entered_ = true;
}

}  // namespace engine
