#pragma once
// Draws what the engine shows: the main camera's background, then tile layers,
// sprites and world texts ordered by sorting layer, order within the layer and
// creation (a text that is the child of a text is drawn right under its
// parent's: an outline's copies under the outlined text), then the HUD in screen space (elements by their order) with the
// on-screen controls. Only objects active in the hierarchy are drawn. The
// target is an SDL renderer (a window's, or a software one on a surface) at the
// 800 x 400 logical size, letterboxed on other shapes; presenting is the caller's.
#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Fonts.h"
#include "engine/render/PixelGrid.h"
#include "engine/render/Render.h"
#include "engine/render/RowCover.h"
#include "engine/render/TextPainter.h"
#include "engine/render/Textures.h"

namespace engine {

class Engine;
class Log;
class Object;
struct HudElement;
struct VirtualControl;

class Renderer {
public:
    // Throws std::runtime_error when the game's font cannot be had.
    Renderer(SDL_Renderer* target, std::string assetDir, Log& log, Fonts::Files fonts = Fonts::locate());

    void draw(Engine& e);

    // The touch controls (HUD objects with a virtual control) are hidden while
    // the player uses a keyboard or gamepad.
    void setTouchControlsShown(bool on) { controlsShown_ = on; }
    Textures& textures() { return textures_; }
    SDL_Renderer* target() const { return target_; }
    // Pictures copied to the target so far (the benchmarks' measure of a frame's drawing).
    uint64_t copies() const { return copies_ + painter_.copies(); }

private:
    void drawTiles(const Object& o, const TileLayer& t, const Projection& p);
    void drawSprite(const Object& o, const Sprite& s, const Projection& p);
    void drawText(const Object& o, const TextMesh& t, const Projection& p);
    void drawHud(const Object& o, const HudElement& h);
    void drawFocus(const struct Rect& r);
    void drawKeyPrompt(const HudElement& h, const VirtualControl& c);
    // A picture made at its drawn size, at output pixel (x, y), unturned, its
    // first `shownW` columns, its opaque parts, the rest or both: false when it
    // has to be drawn otherwise.
    enum class Parts { All, Opaque, Rest };
    bool blit(const Picture& pic, int x, int y, const Color& c, SDL_RendererFlip flip, int shownW = 1 << 30, Parts parts = Parts::All);
    void copy(const Picture& pic, const SDL_FRect& dst, double angle, const SDL_FPoint* centre, SDL_RendererFlip flip);
    // A picture at output pixels (x, y, w, h): a plain blit where it can be, else a copy.
    void put(const Picture& pic, int x, int y, int w, int h, const Color& c, SDL_RendererFlip flip, double angle = 0,
             const SDL_FPoint* centre = nullptr, Parts parts = Parts::All);

    SDL_Renderer* target_;
    Log& log_;
    Fonts fonts_;
    Textures textures_;
    TextPainter painter_;
    float density_ = 1;  // output pixels per logical pixel
    PixelGrid grid_;
    // The first scale is used at once; a later one once it has stayed this many frames.
    static constexpr int kSteadyFrames = 30;
    float scaleSeen_ = 0;
    int steadyFrames_ = kSteadyFrames;
    // Each frame is gone through twice: first for the rows items cover, then drawn.
    enum class Pass { Cover, Draw } pass_ = Pass::Draw;
    std::vector<SDL_Rect> opaque_;      // the item's opaque copies, while covering
    const RowCover* cover_ = nullptr;  // rows covered by the items above, while drawing
    int viewW_ = kScreenWidth, viewH_ = kScreenHeight;  // the 800 x 400 area in output pixels
    bool controlsShown_ = true;
    uint64_t copies_ = 0;
};

}  // namespace engine
