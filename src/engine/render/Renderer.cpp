#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/render/ColorBytes.h"
#include "engine/core/Engine.h"
#include "engine/render/Hud.h"
#include "engine/render/Letterbox.h"
#include "engine/core/Log.h"

namespace engine {

namespace {
constexpr float kW = kScreenWidth, kH = kScreenHeight;

struct Item {
    int layer, order;
    size_t seq;
    Object* obj;
    enum Kind { Tiles, Sprite, Text } kind;
    int under = 0;  // 1: drawn right before the item of the same seq (a text's outline copies)
};

bool offScreen(const SDL_FRect& r, float margin = 0) {
    return r.x + r.w <= -margin || r.x >= kW + margin || r.y + r.h <= -margin || r.y >= kH + margin;
}

// Tiled's flip flags as SDL's flips and a quarter turn: the diagonal flip is a
// transpose (a vertical flip, then 90 degrees clockwise), done before H and V.
void tileFlips(uint32_t gid, SDL_RendererFlip& flip, double& angle) {
    bool h = gid & TileLayer::kFlipH, v = gid & TileLayer::kFlipV, d = gid & TileLayer::kFlipD;
    int f = 0;
    if (d) {
        angle = 90;
        if (v) f |= SDL_FLIP_HORIZONTAL;
        if (!h) f |= SDL_FLIP_VERTICAL;
    } else {
        angle = 0;
        if (h) f |= SDL_FLIP_HORIZONTAL;
        if (v) f |= SDL_FLIP_VERTICAL;
    }
    flip = static_cast<SDL_RendererFlip>(f);
}

std::string withoutTags(const std::string& s) {
    std::string out;
    bool inTag = false;
    for (char c : s) {
        if (c == '<') inTag = true;
        else if (c == '>' && inTag) inTag = false;
        else if (!inTag) out += c;
    }
    return out;
}

// A control hides with all its parts (a stick's knob has no control of its own).
bool partOfControl(const Object& o) {
    for (const Object* p = &o; p; p = p->parent())
        if (p->control) return true;
    return false;
}

Color greyedColor(Color c) {
    float l = 0.3f * c.r + 0.59f * c.g + 0.11f * c.b;
    float v = l * 0.5f + 0.24f;
    return {v, v, v, c.a};
}
}  // namespace

Renderer::Renderer(SDL_Renderer* target, std::string assetDir, Log& log, Fonts::Files fonts)
    : target_(target), log_(log), fonts_(std::move(fonts), assetDir, log), textures_(target, assetDir, log), painter_(target, fonts_) {
    SDL_RenderSetLogicalSize(target_, kScreenWidth, kScreenHeight);
    SDL_SetRenderDrawBlendMode(target_, SDL_BLENDMODE_BLEND);
}

void Renderer::copy(const Picture& pic, const SDL_FRect& dst, double angle, const SDL_FPoint* centre, SDL_RendererFlip flip) {
    if (pass_ == Pass::Cover) return;
    SDL_Rect src{0, 0, pic.w, pic.h};  // the texture may be a column wider
    if (angle == 0 && flip == SDL_FLIP_NONE) SDL_RenderCopyF(target_, pic.texture, &src, &dst);
    else SDL_RenderCopyExF(target_, pic.texture, &src, &dst, angle, centre, flip);
    ++copies_;
}

bool Renderer::blit(const Picture& pic, int x, int y, const Color& c, SDL_RendererFlip flip, int shownW, Parts parts) {
    if (!pic.regions || flip != SDL_FLIP_NONE) return false;
    modulate(pic, c);
    const bool solid = pic.tinted || colorByte(c.a) == 255;
    const int right = std::min(viewW_, x + std::min(shownW, pic.w));
    for (const Region& g : *pic.regions) {
        int x0 = std::max(x + g.rect.x, 0), x1 = std::min(x + g.rect.x + g.rect.w, right);
        int y0 = std::max(y + g.rect.y, 0), y1 = std::min(y + g.rect.y + g.rect.h, viewH_);
        if (x1 <= x0 || y1 <= y0 || (parts == Parts::Opaque && !g.opaque) || (parts == Parts::Rest && g.opaque)) continue;
        // Opaque parts replace what is under them, or are blended at one opacity
        // from the alpha-less copy; the rest is blended pixel by pixel.
        const bool plain = g.opaque && solid && !pic.solid;
        SDL_Texture* from = g.opaque && pic.solid ? pic.solid : pic.texture;
        if (pass_ == Pass::Cover) {
            if (plain) opaque_.push_back({x0, y0, x1 - x0, y1 - y0});
            continue;
        }
        if (from == pic.texture) SDL_SetTextureBlendMode(pic.texture, plain ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        auto part = [&](int top, int bottom) {
            SDL_Rect src{x0 - x, top - y, x1 - x0, bottom - top};
            SDL_FRect dst = grid_.rect(x0, top, x1 - x0, bottom - top);
            SDL_RenderCopyF(target_, from, &src, &dst);
            ++copies_;
        };
        if (cover_) cover_->uncovered(y0, y1, part);
        else part(y0, y1);
    }
    SDL_SetTextureBlendMode(pic.texture, SDL_BLENDMODE_BLEND);
    return true;
}

void Renderer::put(const Picture& pic, int x, int y, int w, int h, const Color& c, SDL_RendererFlip flip, double angle,
                   const SDL_FPoint* centre, Parts parts) {
    if (angle == 0 && blit(pic, x, y, c, flip, 1 << 30, parts)) return;
    modulate(pic, c);
    copy(pic, grid_.rect(x, y, w, h), angle, centre, flip);
}

void Renderer::draw(Engine& e) {
    float sx = 1, sy = 1;
    SDL_RenderGetScale(target_, &sx, &sy);
    density_ = sx > 0 ? sx : 1;
    grid_.density = density_;
    // A scale other than the last one: size steps until it has stayed a while.
    if (density_ != scaleSeen_) {
        if (scaleSeen_ > 0) steadyFrames_ = 0;
        scaleSeen_ = density_;
        textures_.newScale();
    } else if (steadyFrames_ < kSteadyFrames) {
        ++steadyFrames_;
    }
    textures_.settling(steadyFrames_ < kSteadyFrames);
    int outW = 0, outH = 0;
    SDL_GetRendererOutputSize(target_, &outW, &outH);
    Letterbox area = Letterbox::fit(std::max(outW, 1), std::max(outH, 1));
    viewW_ = area.w;
    viewH_ = area.h;

    // The bars outside the 800 x 400 area stay black; the area takes the camera's background.
    if (area.w < outW || area.h < outH) {
        SDL_SetRenderDrawColor(target_, 0, 0, 0, 255);
        SDL_RenderClear(target_);
    }
    Object* cam = e.mainCamera();
    Color bg = cam ? cam->camera->background : Camera{}.background;

    // The projection of the logical picture, whatever size the engine reports for the screen.
    Projection p = e.projection();
    p.screenWidth = kScreenWidth;
    p.screenHeight = kScreenHeight;

    const auto& layers = e.sortingLayers();
    auto layerIndex = [&](const std::string& name, int id = -1) {
        auto it = std::find(layers.begin(), layers.end(), name);
        if (it != layers.end()) return int(it - layers.begin());
        if (id >= 0 && id < int(layers.size())) return id;
        if (!name.empty()) log_.warnOnce("unknown sorting layer \"" + name + "\"; drawn in Default");
        auto d = std::find(layers.begin(), layers.end(), "Default");
        return d != layers.end() ? int(d - layers.begin()) : 0;
    };

    std::vector<Item> items;
    std::vector<std::pair<size_t, Object*>> hud;
    const auto& objs = e.objects();
    std::unordered_map<const Object*, size_t> seqOf;  // made only when a text has a text for a parent
    auto seqOfObject = [&](const Object* o) {
        if (seqOf.empty())
            for (size_t i = 0; i < objs.size(); ++i) seqOf[objs[i].get()] = i;
        return seqOf[o];
    };
    for (size_t i = 0; i < objs.size(); ++i) {
        Object* o = objs[i].get();
        if (o->destroyed || !o->activeInHierarchy()) continue;
        if (o->tiles) items.push_back({layerIndex(o->tiles->sortingLayer), o->tiles->order, i, o, Item::Tiles});
        if (o->sprite) items.push_back({layerIndex(o->sprite->sortingLayer), o->sprite->order, i, o, Item::Sprite});
        if (o->text) {
            Item it{layerIndex(o->text->sortingLayer, o->text->sortingLayerId), o->text->order, i, o, Item::Text};
            // A text on a text (an outline's copy) goes right under its parent's
            // text, so the parent shows on top in the same layer and order.
            if (Object* p = o->parent(); p && p->text) {
                it.layer = layerIndex(p->text->sortingLayer, p->text->sortingLayerId);
                it.order = p->text->order;
                it.seq = seqOfObject(p);
                it.under = 1;
            }
            items.push_back(it);
        }
        if (o->hud && (controlsShown_ || !partOfControl(*o) || (o->control && !o->control->key.empty()))) hud.emplace_back(i, o);
    }
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.order != b.order) return a.order < b.order;
        if (a.seq != b.seq) return a.seq < b.seq;
        if (a.under != b.under) return a.under > b.under;
        return a.kind < b.kind;
    });
    // A camera of size 0 (or a broken one) shows no world, only the HUD.
    const float ppu = p.pixelsPerUnit();
    if (!(ppu > 0 && ppu < 1e6f)) items.clear();
    auto drawItem = [&](const Item& it) {
        switch (it.kind) {
            case Item::Tiles: drawTiles(*it.obj, *it.obj->tiles, p); break;
            case Item::Sprite: drawSprite(*it.obj, *it.obj->sprite, p); break;
            case Item::Text: drawText(*it.obj, *it.obj->text, p); break;
        }
    };
    // First the rows each item covers opaquely from edge to edge, top item
    // first: what they hide is not drawn, the background included.
    pass_ = Pass::Cover;
    std::vector<RowCover> above(items.size());
    RowCover all;
    for (size_t i = items.size(); i-- > 0;) {
        above[i] = all;
        opaque_.clear();
        drawItem(items[i]);
        all.add(RowCover::fullRows(opaque_, viewW_));
    }
    SDL_SetRenderDrawColor(target_, colorByte(bg.r), colorByte(bg.g), colorByte(bg.b), 255);
    SDL_SetRenderDrawBlendMode(target_, SDL_BLENDMODE_NONE);  // opaque: a plain fill
    all.uncovered(0, viewH_, [&](int y0, int y1) {
        SDL_FRect band = grid_.rect(0, y0, viewW_, y1 - y0);
        SDL_RenderFillRectF(target_, &band);
    });
    SDL_SetRenderDrawBlendMode(target_, SDL_BLENDMODE_BLEND);
    pass_ = Pass::Draw;
    for (size_t i = 0; i < items.size(); ++i) {
        cover_ = &above[i];
        drawItem(items[i]);
    }
    cover_ = nullptr;

    std::stable_sort(hud.begin(), hud.end(), [](auto& a, auto& b) {
        return a.second->hud->order != b.second->hud->order ? a.second->hud->order < b.second->hud->order : a.first < b.first;
    });
    for (auto& [seq, o] : hud) {
        if (o->control && !o->control->key.empty() && !controlsShown_) drawKeyPrompt(*o->hud, *o->control);
        else drawHud(*o, *o->hud);
    }
    if (Object* f = e.focused(); f && f->hud) drawFocus(f->hud->rect);
    painter_.endFrame();
}

void Renderer::drawTiles(const Object& o, const TileLayer& t, const Projection& p) {
    const float ppu = p.pixelsPerUnit(), ts = t.tileSize;
    if (t.opacity <= 0 || t.width <= 0 || t.height <= 0 || !(ts > 0)) return;
    const Vec3 at = o.position();
    // Only the cells in view: the left and right edges of the view in world units.
    float viewL = p.cameraPosition.x - kW / 2 / ppu, viewR = p.cameraPosition.x + kW / 2 / ppu;
    float viewB = p.cameraPosition.y - kH / 2 / ppu, viewT = p.cameraPosition.y + kH / 2 / ppu;
    // Clamped as floats first: a layer far away must not overflow the conversion.
    auto cell = [](float v, int hi) { return int(std::clamp(v, -1.0f, float(hi))); };
    int c0 = std::max(0, cell(std::floor((viewL - at.x) / ts), t.width)), c1 = std::min(t.width - 1, cell(std::ceil((viewR - at.x) / ts), t.width));
    int r0 = std::max(0, cell(std::floor(t.height - (viewT - at.y) / ts), t.height) - 1);
    int r1 = std::min(t.height - 1, cell(std::ceil(t.height - (viewB - at.y) / ts), t.height));
    Color tint{1, 1, 1, t.opacity};
    // Edges on whole output pixels, shared with the neighbours: no seams between tiles.
    auto sxOf = [&](float wx) { return grid_.pixel(kW / 2 + (wx - p.cameraPosition.x) * ppu); };
    auto syOf = [&](float wy) { return grid_.pixel(kH / 2 - (wy - p.cameraPosition.y) * ppu); };
    // The cells in view with their pictures, each kind of tile looked up once.
    struct Cell {
        int x, y, w, h;
        SDL_RendererFlip flip;
        double angle;
        Picture pic;
    };
    struct Kind {
        uint32_t id;
        int w, h, flip;
        Picture pic;
    };
    std::vector<Cell> cells;
    std::vector<Kind> kinds;
    for (int r = r0; r <= r1; ++r) {
        float top = at.y + (t.height - r) * ts;
        int y0 = syOf(top), y1 = syOf(top - ts);
        if (y1 <= 0 || y0 >= viewH_ || y1 <= y0) continue;
        for (int c = c0; c <= c1; ++c) {
            uint32_t gid = t.gids[size_t(r) * t.width + c];
            uint32_t id = gid & 0x1FFFFFFFu;
            if (!id || id >= t.tiles.size() || t.tiles[id].image.empty()) continue;
            int x0 = sxOf(at.x + c * ts), x1 = sxOf(at.x + (c + 1) * ts);
            if (x1 <= 0 || x0 >= viewW_ || x1 <= x0) continue;
            SDL_RendererFlip flip;
            double angle;
            tileFlips(gid, flip, angle);
            // Mirrored in its pixels unless it is turned as well.
            int mirror = angle == 0 ? flip : 0;
            auto k = std::find_if(kinds.begin(), kinds.end(), [&](const Kind& k) { return k.id == id && k.w == x1 - x0 && k.h == y1 - y0 && k.flip == mirror; });
            if (k == kinds.end()) {
                kinds.push_back({id, x1 - x0, y1 - y0, mirror, textures_.sized(t.tiles[id].image, x1 - x0, y1 - y0, false, colorBytes(tint), mirror)});
                k = kinds.end() - 1;
            }
            if (!k->pic) continue;
            cells.push_back({x0, y0, x1 - x0, y1 - y0, static_cast<SDL_RendererFlip>(flip ^ k->pic.flipped), angle, k->pic});
        }
    }
    // Tiles do not overlap: all opaque parts first, then all see-through ones,
    // so a picture's blend mode changes twice a frame, not twice a tile.
    for (auto& cl : cells)
        if (cl.angle == 0) blit(cl.pic, cl.x, cl.y, tint, cl.flip, 1 << 30, Parts::Opaque);
    for (auto& cl : cells) put(cl.pic, cl.x, cl.y, cl.w, cl.h, tint, cl.flip, cl.angle, nullptr, Parts::Rest);
}

void Renderer::drawSprite(const Object& o, const Sprite& s, const Projection& p) {
    if (s.image.empty()) return;
    Color c = s.color;
    if (o.animator) c = multiply(c, o.animator->tint());
    if (c.a <= 0) return;
    const float ppu = p.pixelsPerUnit();
    const Vec3 pos = o.position(), sc = o.lossyScale();
    const float w = s.size.x * sc.x, h = s.size.y * sc.y;  // signed: negative mirrors
    if (w == 0 || h == 0) return;
    // Parallax scales the object's horizontal offset from the camera.
    float wx = p.cameraPosition.x + (pos.x - p.cameraPosition.x) * s.parallax;
    float ox = kW / 2 + (wx - p.cameraPosition.x) * ppu, oy = kH / 2 - (pos.y - p.cameraPosition.y) * ppu;
    float xa = -s.pivot.x * w, xb = xa + w, ya = -s.pivot.y * h, yb = ya + h;
    SDL_FRect dst{ox + std::min(xa, xb) * ppu, oy - std::max(ya, yb) * ppu, std::fabs(w) * ppu, std::fabs(h) * ppu};
    int f = (w < 0 ? SDL_FLIP_HORIZONTAL : 0) | (h < 0 ? SDL_FLIP_VERTICAL : 0);
    auto flip = static_cast<SDL_RendererFlip>(f);
    double angle = -o.rotation().z;
    if (!std::isfinite(dst.x + dst.y + dst.w + dst.h)) return;

    // Whole output pixels: the picture is made at this size and copied 1:1.
    const int px = grid_.pixel(dst.x), py = grid_.pixel(dst.y), pw = grid_.pixel(dst.w), ph = grid_.pixel(dst.h);
    if (pw < 1 || ph < 1) return;
    if (s.tiled) {
        // Repeats across the whole view, starting at or left of its left edge,
        // each a whole number of pixels after the last: no gaps, no overlaps.
        int first = px % pw;
        if (first > 0) first -= pw;
        if (py >= viewH_ || py + ph <= 0) return;
        Picture pic = textures_.sized(s.image, pw, ph, false, colorBytes(c), flip);
        if (!pic) return;
        flip = static_cast<SDL_RendererFlip>(flip ^ pic.flipped);
        for (int x = first; x < viewW_; x += pw) put(pic, x, py, pw, ph, c, flip);
        return;
    }
    // Only what spans the view can cover rows of it.
    if (pass_ == Pass::Cover && (angle != 0 || pw < viewW_)) return;
    float margin = angle == 0 ? 0 : std::max(dst.w, dst.h);
    if (offScreen(dst, margin)) return;
    // Mirrored in its pixels unless it is turned as well.
    Picture pic = textures_.sized(s.image, pw, ph, false, colorBytes(c), angle == 0 ? flip : 0);
    if (!pic) return;
    flip = static_cast<SDL_RendererFlip>(flip ^ pic.flipped);
    SDL_FRect at = grid_.rect(px, py, pw, ph);
    SDL_FPoint turn{ox - at.x, oy - at.y};
    put(pic, px, py, pw, ph, c, flip, angle, &turn);
}

void Renderer::drawText(const Object& o, const TextMesh& t, const Projection& p) {
    if (pass_ == Pass::Cover || t.text.empty() || t.color.a <= 0) return;
    const float ppu = p.pixelsPerUnit();
    const Vec3 pos = o.position(), sc = o.lossyScale();
    TextStyle st;
    st.font = t.font;
    // characterSize is world units per font pixel.
    float px = t.fontSize * t.characterSize * ppu * std::fabs(sc.y);
    if (!(px >= 0.5f)) return;
    st.px = int(std::lround(std::min(px, 512.0f)));
    st.bold = t.bold;
    st.italic = t.italic;
    st.color = t.color;
    st.lineSpacing = t.lineSpacing;
    st.align = t.alignment == TextMesh::Alignment::Left     ? TextStyle::Align::Left
               : t.alignment == TextMesh::Alignment::Center ? TextStyle::Align::Center
                                                            : TextStyle::Align::Right;
    const std::string text = t.richText ? withoutTags(t.text) : t.text;
    TextPainter::Size block = painter_.measure(text, st, density_);
    int a = static_cast<int>(t.anchor);
    float ax = (a % 3) * 0.5f, ay = (a / 3) * 0.5f;  // 0 left / upper, 1 right / lower
    float ox = kW / 2 + (pos.x - p.cameraPosition.x) * ppu, oy = kH / 2 - (pos.y - p.cameraPosition.y) * ppu;
    SDL_FRect box{ox - ax * block.w, oy - ay * block.h, block.w, block.h};
    double angle = -o.rotation().z;
    if (offScreen(box, angle == 0 ? 0 : std::max(box.w, box.h))) return;
    painter_.draw(text, st, box.x, box.y, density_, angle, SDL_FPoint{ax * block.w, ay * block.h});
}

// A dark rounded plate along the bottom of the control's rect: a key cap, then what it does.
// A keyboard or pad player's focus: a bright frame round the element.
void Renderer::drawFocus(const Rect& r) {
    const float gap = 4, line = 4;
    SDL_SetRenderDrawColor(target_, 255, 214, 10, 255);
    const SDL_FRect sides[] = {{r.x - gap - line, r.y - gap - line, r.w + 2 * (gap + line), line},
                               {r.x - gap - line, r.y + r.h + gap, r.w + 2 * (gap + line), line},
                               {r.x - gap - line, r.y - gap, line, r.h + 2 * gap},
                               {r.x + r.w + gap, r.y - gap, line, r.h + 2 * gap}};
    SDL_RenderFillRectsF(target_, sides, 4);
}

void Renderer::drawKeyPrompt(const HudElement& h, const VirtualControl& c) {
    const std::string what = h.text && !h.text->text.empty() ? h.text->text : c.name;
    TextStyle cap, label;
    cap.px = label.px = 18;
    cap.bold = label.bold = true;
    cap.color = {0.17f, 0.13f, 0.21f, 1};
    label.color = {1, 1, 1, 1};
    TextPainter::Size k = painter_.measure(c.key, cap, density_), t = painter_.measure(what, label, density_);
    const float pad = 8, gap = 8, height = 36;
    const float w = pad + k.w + 2 * pad + gap + t.w + pad;
    const Rect& r = h.rect;
    const float x = std::min(r.x + r.w, kW - 8) - w, y = std::min(r.y + r.h, kH - 8) - height;
    SDL_FRect plate{x, y, w, height};
    SDL_SetRenderDrawColor(target_, 43, 33, 53, 220);
    SDL_RenderFillRectF(target_, &plate);
    SDL_FRect keyCap{x + pad, y + 5, k.w + 2 * pad, height - 10};
    SDL_SetRenderDrawColor(target_, 255, 255, 255, 255);
    SDL_RenderFillRectF(target_, &keyCap);
    painter_.draw(c.key, cap, keyCap.x + pad, y + (height - k.h) / 2, density_);
    painter_.draw(what, label, keyCap.x + keyCap.w + gap, y + (height - t.h) / 2, density_);
}

void Renderer::drawHud(const Object& o, const HudElement& h) {
    const Rect& r = h.rect;
    const bool disabled = h.button && !h.button->enabled;
    std::string image;
    Color colour;
    float fill = 1;
    bool picture = false;
    if (h.image) {
        image = h.image->image;
        colour = h.image->color;
        fill = std::clamp(h.image->fill, 0.0f, 1.0f);
        picture = true;
    }
    if (h.toggle) {
        const std::string& face = h.toggle->isOn ? h.toggle->onImage : h.toggle->offImage;
        if (!face.empty()) image = face, picture = true;
    }
    bool grey = false;
    if (disabled) {
        if (!h.button->disabledImage.empty()) image = h.button->disabledImage, picture = true;
        else grey = true;
    }
    if (picture && fill > 0) {
        if (image.empty()) {
            SDL_FRect dst{r.x, r.y, r.w * fill, r.h};
            Color c = grey ? greyedColor(colour) : colour;
            SDL_SetRenderDrawColor(target_, colorByte(c.r), colorByte(c.g), colorByte(c.b), colorByte(c.a));
            SDL_RenderFillRectF(target_, &dst);
        } else if (int pw = grid_.pixel(r.w), ph = grid_.pixel(r.h); pw > 0 && ph > 0) {
            if (Picture pic = textures_.sized(image, pw, ph, grey, colorBytes(colour))) {
                // A part-filled bar shows the left part of its picture, not a squeezed whole.
                SDL_Rect src{0, 0, std::max(1, int(std::lround(pic.w * fill))), pic.h};
                int x = grid_.pixel(r.x), y = grid_.pixel(r.y);
                if (!blit(pic, x, y, colour, SDL_FLIP_NONE, src.w)) {
                    SDL_FRect dst = grid_.rect(x, y, std::max(1, int(std::lround(pw * fill))), ph);
                    modulate(pic, colour);
                    SDL_RenderCopyF(target_, pic.texture, &src, &dst);
                    ++copies_;
                }
            }
        }
    } else if (o.control && !picture) {
        // A control the scene gave no picture still shows where to press.
        SDL_SetRenderDrawColor(target_, 255, 255, 255, 64);
        SDL_FRect dst{r.x, r.y, r.w, r.h};
        SDL_RenderFillRectF(target_, &dst);
    }
    if (h.text && !h.text->text.empty() && !(o.control && !o.control->key.empty())) {
        TextStyle st;
        st.px = h.text->fontSize;
        st.bold = h.text->bold;
        st.color = h.text->color;
        if (disabled) st.color.a *= 0.5f;
        st.align = h.text->align == HudText::Align::Left     ? TextStyle::Align::Left
                   : h.text->align == HudText::Align::Center ? TextStyle::Align::Center
                                                             : TextStyle::Align::Right;
        TextPainter::Size b = painter_.measure(h.text->text, st, density_);
        float x = st.align == TextStyle::Align::Left ? r.x : st.align == TextStyle::Align::Center ? r.x + (r.w - b.w) / 2 : r.x + r.w - b.w;
        float y = r.h > 0 ? r.y + (r.h - b.h) / 2 : r.y;
        painter_.draw(h.text->text, st, x, y, density_);
    }
}

}  // namespace engine
