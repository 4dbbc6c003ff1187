// What drawing one frame costs in the software renderer at 800 x 400: the
// fixture scene Play (camera, background, HUD texts, pictures, bar, buttons and
// on-screen controls) grown to 500 tiles, 100 sprites and 20 world texts, all
// in view. The software renderer is the floor: a phone's GPU renderer does less
// work per pixel.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "BenchGame.h"
#include "engine/core/Engine.h"
#include "engine/core/Registry.h"
#include "engine/render/Renderer.h"
#include "game/Game.h"

namespace {

struct BenchScene {
    engine::Registry registry;
    std::unique_ptr<engine::Engine> engine;

    BenchScene() {
        engine::Engine::Options o;
        o.assetDir = TI_FIXTURE_DIR "/render";
        o.dataDir = (std::filesystem::temp_directory_path() / "ti-render-bench").string();
        std::filesystem::create_directories(o.dataDir);
        engine = std::make_unique<engine::Engine>(registry, o);
        engine->log().echo = false;
        if (!engine->loadSceneNow("Play")) throw std::runtime_error("the fixture scene Play does not load");
        engine::Engine& e = *engine;
        // A camera of size 10 at (20, 10) sees the world from (0, 0) to (40, 20).
        engine::Object* cam = e.mainCamera();
        cam->setPosition({20, 10, 0});
        cam->camera->orthographicSize = 10;
        int tiles = 0;
        for (auto& obj : e.objects())
            if (obj->tiles) tiles += int(std::count_if(obj->tiles->gids.begin(), obj->tiles->gids.end(), [](uint32_t g) { return g != 0; }));
        // A wall of 25 x 20 tiles besides the scene's own, to 500 in all.
        engine::Object* wall = e.createObject("Wall");
        auto t = std::make_unique<engine::TileLayer>();
        t->width = 25;
        t->height = 20;
        t->tiles.resize(5);
        t->tiles[3].image = "sprites/grass.svg";
        t->tiles[4].image = "sprites/dirt.svg";
        t->gids.assign(25 * 20, 0);
        for (int i = 0; i < 500 - tiles; ++i) t->gids[i] = (i % 3 ? 4 : 3) | (i % 7 == 0 ? engine::TileLayer::kFlipH : 0);
        t->sortingLayer = "Background";
        t->order = 5;
        wall->tiles = std::move(t);
        const char* pictures[] = {"sprites/coin.svg", "sprites/hero.svg", "sprites/troll.svg", "sprites/cloud.svg"};
        int sprites = 0;
        for (auto& obj : e.objects()) sprites += obj->sprite != nullptr;
        for (int i = 0; sprites < 100; ++i, ++sprites) {
            engine::Object* o = e.createObject("Sprite");
            o->setPosition({float(1 + (i * 7) % 38), float(1 + (i * 5) % 18), 0});
            o->sprite = std::make_unique<engine::Sprite>();
            o->sprite->image = pictures[i % 4];
            o->sprite->size = {1.2f, 1.2f};
            o->localRotation.z = float(i % 5 == 0 ? 15 * i : 0);
            o->localScale.x = i % 2 ? -1 : 1;
        }
        int texts = 0;
        for (auto& obj : e.objects()) texts += obj->text != nullptr;
        for (int i = 0; texts < 20; ++i, ++texts) {
            engine::Object* o = e.createObject("Text");
            o->setPosition({float(2 + (i % 5) * 8), float(2 + (i / 5) * 4), 0});
            o->text = std::make_unique<engine::TextMesh>();
            o->text->text = "Coins " + std::to_string(i * 13);
            o->text->fontSize = 24;
            o->text->characterSize = 0.04f;
            o->text->sortingLayer = "Foreground";
        }
        e.frame();
    }
};

void BM_DrawFrameSoftware(benchmark::State& state) {
    BenchScene scene;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 800, 400, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* target = SDL_CreateSoftwareRenderer(surface);
    {
        engine::Renderer painter(target, scene.engine->options().assetDir, scene.engine->log());
        painter.draw(*scene.engine);  // loads the textures and glyphs once, as the first frame of a scene does
        SDL_RenderFlush(target);
        for (auto _ : state) {
            painter.draw(*scene.engine);
            SDL_RenderFlush(target);
        }
    }
    SDL_DestroyRenderer(target);
    SDL_FreeSurface(surface);
}

// A real level's frame: "Level1" with its backgrounds, as its hero stands at
// the start, after a few frames.
void BM_DrawLevel1Software(benchmark::State& state) {
    bench::BootedGame game(TI_SOURCE_DIR "/assets", (std::filesystem::temp_directory_path() / "ti-render-bench").string());
    game.load("Level1");
    engine::Engine& e = *game.engine;
    for (int i = 0; i < 10; ++i) e.frame();
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 800, 400, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* target = SDL_CreateSoftwareRenderer(surface);
    {
        engine::Renderer painter(target, e.options().assetDir, e.log());
        painter.draw(e);
        SDL_RenderFlush(target);
        for (auto _ : state) {
            painter.draw(e);
            SDL_RenderFlush(target);
        }
    }
    SDL_DestroyRenderer(target);
    SDL_FreeSurface(surface);
}

// The physical floor of a redraw: one full-screen copy of an 800 x 400
// texture (opaque, as a bottom layer is), in the same renderer.
void BM_FullScreenCopySoftware(benchmark::State& state) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 800, 400, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* target = SDL_CreateSoftwareRenderer(surface);
    SDL_Texture* tex = SDL_CreateTexture(target, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 800, 400);
    std::vector<uint32_t> pixels(800 * 400, 0xFF336699u);
    SDL_UpdateTexture(tex, nullptr, pixels.data(), 800 * 4);
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_NONE);
    for (auto _ : state) {
        SDL_RenderCopy(target, tex, nullptr, nullptr);
        SDL_RenderFlush(target);
    }
    SDL_DestroyTexture(tex);
    SDL_DestroyRenderer(target);
    SDL_FreeSurface(surface);
}

}  // namespace

BENCHMARK(BM_DrawFrameSoftware)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawLevel1Software)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FullScreenCopySoftware)->Unit(benchmark::kMillisecond);
