// SDL_image, SDL_ttf and SDL_mixer are opened when they are first called, not
// when the program starts: a headless run maps none of them (nor the dozens of
// libraries they pull in), and a windowed run opens each on the thread that
// first needs it (the sound one on the audio device's, the picture one on the
// rasterising threads'). A library that cannot be opened makes its calls fail
// the way they fail for other reasons (SDL_GetError says which file). In a
// browser page they are linked in as usual.
#ifndef __EMSCRIPTEN__
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>
#include <dlfcn.h>

#include <mutex>
#include <string>

namespace {

enum Lib { Image, Ttf, Mixer };
constexpr const char* kFiles[] = {"libSDL2_image-2.0.so.0", "libSDL2_ttf-2.0.so.0", "libSDL2_mixer-2.0.so.0"};

struct Opened {
    std::once_flag once;
    void* handle = nullptr;
    std::string why;  // dlerror() of a failed open
};

Opened& opened(Lib l) {
    static Opened libs[3];
    Opened& o = libs[l];
    std::call_once(o.once, [&] {
        o.handle = dlopen(kFiles[l], RTLD_NOW | RTLD_LOCAL);
        if (!o.handle) o.why = dlerror();
    });
    return o;
}

void* symbol(Lib l, const char* name) {
    Opened& o = opened(l);
    return o.handle ? dlsym(o.handle, name) : nullptr;
}

void missing(Lib l, const char* name) {
    Opened& o = opened(l);
    if (o.handle) SDL_SetError("cannot use %s: it has no %s", kFiles[l], name);
    else SDL_SetError("cannot use %s: %s", kFiles[l], o.why.c_str());
}

}  // namespace

// Each call goes to the library's own function, looked up once.
#define TI_LATE(lib, ret, name, params, args, failed)                              \
    extern "C" ret name params {                                                   \
        static auto* const real = reinterpret_cast<decltype(&name)>(symbol(lib, #name)); \
        if (real) return real args;                                                    \
        missing(lib, #name);                                                       \
        return failed;                                                             \
    }

TI_LATE(Image, SDL_Surface*, IMG_Load, (const char* file), (file), nullptr)
TI_LATE(Image, SDL_Surface*, IMG_LoadSizedSVG_RW, (SDL_RWops* src, int w, int h), (src, w, h), nullptr)
TI_LATE(Image, int, IMG_SavePNG, (SDL_Surface* s, const char* file), (s, file), -1)

TI_LATE(Ttf, int, TTF_Init, (void), (), -1)
TI_LATE(Ttf, int, TTF_WasInit, (void), (), 0)
TI_LATE(Ttf, TTF_Font*, TTF_OpenFont, (const char* file, int px), (file, px), nullptr)
TI_LATE(Ttf, void, TTF_CloseFont, (TTF_Font* f), (f), void())
TI_LATE(Ttf, void, TTF_SetFontStyle, (TTF_Font* f, int style), (f, style), void())
TI_LATE(Ttf, int, TTF_FontHeight, (const TTF_Font* f), (f), 0)
TI_LATE(Ttf, int, TTF_FontLineSkip, (const TTF_Font* f), (f), 0)
TI_LATE(Ttf, int, TTF_SizeUTF8, (TTF_Font* f, const char* text, int* w, int* h), (f, text, w, h), -1)
TI_LATE(Ttf, SDL_Surface*, TTF_RenderUTF8_Blended, (TTF_Font* f, const char* text, SDL_Color c), (f, text, c), nullptr)

TI_LATE(Mixer, int, Mix_Init, (int flags), (flags), 0)
TI_LATE(Mixer, void, Mix_Quit, (void), (), void())
TI_LATE(Mixer, int, Mix_OpenAudio, (int rate, Uint16 format, int channels, int chunk), (rate, format, channels, chunk), -1)
TI_LATE(Mixer, void, Mix_CloseAudio, (void), (), void())
TI_LATE(Mixer, int, Mix_AllocateChannels, (int n), (n), 0)
TI_LATE(Mixer, Mix_Chunk*, Mix_LoadWAV, (const char* file), (file), nullptr)
TI_LATE(Mixer, void, Mix_FreeChunk, (Mix_Chunk* c), (c), void())
TI_LATE(Mixer, int, Mix_PlayChannel, (int channel, Mix_Chunk* c, int loops), (channel, c, loops), -1)
TI_LATE(Mixer, int, Mix_HaltChannel, (int channel), (channel), 0)
TI_LATE(Mixer, int, Mix_Playing, (int channel), (channel), 0)
TI_LATE(Mixer, int, Mix_Volume, (int channel, int volume), (channel, volume), 0)
TI_LATE(Mixer, void, Mix_Pause, (int channel), (channel), void())
TI_LATE(Mixer, void, Mix_Resume, (int channel), (channel), void())
TI_LATE(Mixer, Mix_Music*, Mix_LoadMUS, (const char* file), (file), nullptr)
TI_LATE(Mixer, void, Mix_FreeMusic, (Mix_Music* m), (m), void())
TI_LATE(Mixer, int, Mix_PlayMusic, (Mix_Music* m, int loops), (m, loops), -1)
TI_LATE(Mixer, int, Mix_HaltMusic, (void), (), 0)
TI_LATE(Mixer, int, Mix_PlayingMusic, (void), (), 0)
TI_LATE(Mixer, int, Mix_VolumeMusic, (int volume), (volume), 0)
TI_LATE(Mixer, void, Mix_PauseMusic, (void), (), void())
TI_LATE(Mixer, void, Mix_ResumeMusic, (void), (), void())

#endif
