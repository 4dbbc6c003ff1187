#pragma once
// Pictures rasterised on other threads before they are first drawn: while the
// window's renderer starts, the pictures the first frame will show become
// surfaces, and Textures makes them textures (on the renderer's thread) when
// they are asked for. The surfaces are the very ones Textures would make
// itself; only when they are made moves.
#include <SDL.h>

#include <atomic>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/Textures.h"

namespace engine {

class PicturesAhead {
public:
    // Starts rasterising `wanted` (largest first) on up to `threads` threads;
    // with none, each picture is made by the first take() that asks for it.
    PicturesAhead(std::string assetDir, std::vector<Textures::Key> wanted, int threads = defaultThreads());
    ~PicturesAhead();  // waits for the pictures being made, frees those never taken
    PicturesAhead(const PicturesAhead&) = delete;
    PicturesAhead& operator=(const PicturesAhead&) = delete;

    // The picture for `key` if it is one of the wanted ones and not yet taken
    // (waiting for it if it is being made); the caller owns the surface.
    std::optional<Textures::Raster> take(const Textures::Key& key);
    bool empty() const { return left_ == 0; }

    static int defaultThreads();

private:
    struct Job {
        Textures::Key key;
        std::atomic<bool> claimed{false};
        bool taken = false;
        std::promise<Textures::Raster> made;
        std::future<Textures::Raster> result = made.get_future();
    };
    void make(Job& j);
    void work();

    std::string assetDir_;
    std::vector<std::unique_ptr<Job>> jobs_;
    std::atomic<size_t> next_{0};
    size_t left_ = 0;
    std::vector<SDL_Thread*> threads_;  // SDL's: it frees what it keeps per thread only for its own
};

}  // namespace engine
