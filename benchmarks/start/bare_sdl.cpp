// The floor of a start: open a window and a renderer, present one frame,
// quit. benchmarks/startup.sh times the game's first frame beside it; both
// say on stderr when their first present returned (wall clock, ns).
#include <SDL.h>

#include <cstdio>
#include <ctime>

int main() {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_Window* w = SDL_CreateWindow("bare", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, 800, 400, 0);
    SDL_Renderer* r = w ? SDL_CreateRenderer(w, -1, 0) : nullptr;
    if (!r) return 1;
    SDL_SetRenderDrawColor(r, 40, 60, 90, 255);
    SDL_RenderClear(r);
    SDL_RenderPresent(r);
    timespec t{};
    clock_gettime(CLOCK_REALTIME, &t);
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(r, &info);
    std::fprintf(stderr, "first present %lld %s\n", (long long)t.tv_sec * 1000000000LL + t.tv_nsec, info.name);
    SDL_DestroyRenderer(r);
    SDL_DestroyWindow(w);
    SDL_Quit();
    return 0;
}
