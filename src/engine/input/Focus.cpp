#include "engine/input/Focus.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/render/Hud.h"

namespace engine {

namespace {
const char* const kPrev[] = {"Up", "Left", "W", "A", "PadUp", "PadLeft", "StickUp", "StickLeft"};
const char* const kNext[] = {"Down", "Right", "S", "D", "Tab", "PadDown", "PadRight", "StickDown", "StickRight"};
const char* const kPress[] = {"Return", "Space", "PadA"};
// What those keys do in play, kept from the game while the focus has them.
const char* const kTheirRoles[] = {"Jump", "Enter", "buy", "Fire", "Space"};

bool under(const Object* o, const Object* cover) {
    for (; o; o = o->parent())
        if (o == cover) return true;
    return false;
}
}  // namespace

std::vector<Object*> Focus::candidates(Engine& e, Object* cover) {
    std::vector<Object*> out;
    bool playing = false;
    for (Object* o : e.hudObjects()) {
        if (o->destroyed || !o->hud || !o->activeInHierarchy()) continue;
        if (o->control && o->control->kind != VirtualControl::Kind::Button) playing = true;
        bool button = o->hud->button && o->hud->button->enabled && o->hud->button->key.empty();
        if ((button || o->hud->toggle) && (!cover || under(o, cover))) out.push_back(o);
    }
    if (playing && !cover) return {};
    // Reading order: rows top to bottom (centres within 20 px share a row), then left to right.
    auto cy = [](Object* o) { return o->hud->rect.y + o->hud->rect.h / 2; };
    std::stable_sort(out.begin(), out.end(), [&](Object* a, Object* b) {
        if (std::fabs(cy(a) - cy(b)) > 20) return cy(a) < cy(b);
        return a->hud->rect.x < b->hud->rect.x;
    });
    return out;
}

void Focus::update(Engine& e, Object* cover, const std::function<void(Object&)>& press, const std::function<void()>& back) {
    Input& in = e.input();
    std::vector<Object*> all = candidates(e, cover);
    active_ = !all.empty();
    if (!active_) return;
    auto pressed = [&](const char* k) {
        if (!cover) return in.getKeyDown(k);
        auto& p = in.pressedWhileBlocked();
        return std::find(p.begin(), p.end(), k) != p.end();
    };
    auto any = [&](auto& keys) { return std::any_of(std::begin(keys), std::end(keys), pressed); };
    // Over an advert Space (the jump key, often held at a death) does not close it.
    bool prev = any(kPrev), next = any(kNext), go = cover ? pressed("Return") || pressed("PadA") : any(kPress);
    bool goBack = pressed("PadB");
    for (const char* k : kPrev) in.swallow(k);
    for (const char* k : kNext) in.swallow(k);
    for (const char* k : kPress) in.swallow(k);
    if (prev || next || go || goBack)
        for (const char* r : kTheirRoles) in.swallow(r);

    auto at = std::find(all.begin(), all.end(), focused_.get());
    if (at == all.end()) {
        // A new screen: the first button, else the first toggle.
        at = std::find_if(all.begin(), all.end(), [](Object* o) { return o->hud->button.has_value(); });
        if (at == all.end()) at = all.begin();
    }
    size_t i = static_cast<size_t>(at - all.begin());
    if (next && !prev) i = (i + 1) % all.size();
    if (prev && !next) i = (i + all.size() - 1) % all.size();
    focused_ = all[i];
    if (go) press(*all[i]);
    if (goBack) {
        if (cover) back();
        else in.tapKey(Key::Escape);
    }
}

}  // namespace engine
