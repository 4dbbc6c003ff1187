/*
 * Everything happens in memory, with no window: draw() paints the engine's current state into the
 * surface and at() reads the surface's bytes directly, so it shows the latest draw(). The canvas
 * owns the surface, renderer and painter but only refers to the engine, which must outlive it.
 */
#pragma once
// Draws an engine's frame with the software renderer into a surface of any
// size, and reads its pixels back: the headless path of the game's screenshots.
#include <SDL.h>

#include <cstdlib>
#include <memory>
#include <ostream>

#include "engine/core/Engine.h"
#include "engine/render/Renderer.h"

namespace render_test {

struct Rgb {
    int r, g, b;
    // The tolerance holds for each channel alone and includes its limit: with 6, a red of 57 is
    // near 51 and 58 is not.
    bool near(Rgb o, int tol = 6) const { return std::abs(r - o.r) <= tol && std::abs(g - o.g) <= tol && std::abs(b - o.b) <= tol; }
    bool operator==(const Rgb&) const = default;
};
inline std::ostream& operator<<(std::ostream& os, Rgb c) { return os << "(" << c.r << ", " << c.g << ", " << c.b << ")"; }

inline constexpr Rgb kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlue{0, 0, 255}, kYellow{255, 255, 0}, kBlack{0, 0, 0};
// The fixture camera's background, (0.2, 0.4, 0.8).
inline constexpr Rgb kSky{51, 102, 204};

class Canvas {
public:
    explicit Canvas(engine::Engine& e, int w = engine::kScreenWidth, int h = engine::kScreenHeight) : e_(e) {
        // RGBA32 puts the bytes in memory as R, G, B, A on any byte order, which at() relies on.
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
        target_ = SDL_CreateSoftwareRenderer(surface_);
        painter_ = std::make_unique<engine::Renderer>(target_, e.options().assetDir, e.log());
    }
    ~Canvas() {
        // Goes in reverse order of creation, as the painter uses the renderer and the renderer
        // draws into the surface.
        painter_.reset();
        SDL_DestroyRenderer(target_);
        SDL_FreeSurface(surface_);
    }
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    Canvas& draw() {
        painter_->draw(e_);
        // SDL may queue draw calls; without the flush at() could read pixels from before them.
        SDL_RenderFlush(target_);
        return *this;
    }
    Rgb at(int x, int y) const {
        // Rows are pitch bytes apart, which can be more than width times 4. The point must lie
        // inside the surface.
        const auto* p = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch + x * 4;
        return {p[0], p[1], p[2]};
    }
    engine::Renderer& painter() { return *painter_; }
    SDL_Renderer* target() { return target_; }

private:
    engine::Engine& e_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* target_ = nullptr;
    std::unique_ptr<engine::Renderer> painter_;
};

}  // namespace render_test
