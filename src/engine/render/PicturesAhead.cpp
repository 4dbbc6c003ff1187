#include "engine/render/PicturesAhead.h"

#include <sched.h>

#include <algorithm>
#include <thread>

namespace engine {

int PicturesAhead::defaultThreads() {
#ifdef __EMSCRIPTEN__
    return 0;  // no threads in the page
#else
    // The cores this process may use, less one for the renderer starting up
    // and one for the display server and the driver's own threads.
    cpu_set_t cpus;
    int n = sched_getaffinity(0, sizeof cpus, &cpus) == 0 ? CPU_COUNT(&cpus) : int(std::thread::hardware_concurrency());
    return std::clamp(n - 2, 1, 4);
#endif
}

PicturesAhead::PicturesAhead(std::string assetDir, std::vector<Textures::Key> wanted, int threads)
    : assetDir_(std::move(assetDir)) {
    std::sort(wanted.begin(), wanted.end());
    wanted.erase(std::unique(wanted.begin(), wanted.end()), wanted.end());
    // The widest first: the longest to make, so they do not end up last on one thread.
    std::stable_sort(wanted.begin(), wanted.end(), [](auto& a, auto& b) { return std::get<1>(a) > std::get<1>(b); });
    for (auto& k : wanted) {
        if (!Textures::rasterisesAnywhere(k)) continue;
        jobs_.push_back(std::make_unique<Job>());
        jobs_.back()->key = k;
    }
    left_ = jobs_.size();
    threads = std::min(threads, int(jobs_.size()));
    auto run = [](void* self) {
        static_cast<PicturesAhead*>(self)->work();
        return 0;
    };
    for (int i = 0; i < threads; ++i)
        if (SDL_Thread* t = SDL_CreateThread(run, "pictures", this)) threads_.push_back(t);  // else take() makes them
}

PicturesAhead::~PicturesAhead() {
    next_ = jobs_.size();  // nothing new is started
    for (SDL_Thread* t : threads_) SDL_WaitThread(t, nullptr);
    for (auto& j : jobs_)
        if (!j->taken && j->claimed) j->result.get().free();
}

void PicturesAhead::make(Job& j) { j.made.set_value(Textures::rasterise(assetDir_, j.key)); }

void PicturesAhead::work() {
    for (size_t i = next_++; i < jobs_.size(); i = next_++) {
        Job& j = *jobs_[i];
        if (!j.claimed.exchange(true)) make(j);
    }
}

std::optional<Textures::Raster> PicturesAhead::take(const Textures::Key& key) {
    for (auto& j : jobs_) {
        if (j->key != key || j->taken) continue;
        if (!j->claimed.exchange(true)) make(*j);  // not started yet: made here rather than waited for
        j->taken = true;
        --left_;
        return j->result.get();
    }
    return std::nullopt;
}

}  // namespace engine
