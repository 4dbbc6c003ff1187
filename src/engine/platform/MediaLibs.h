#pragma once
// SDL_image, SDL_ttf and SDL_mixer are opened when they are first called, not
// when the program starts: a headless run maps none of them (nor the dozens of
// libraries they pull in), and a windowed run opens them on another thread
// while the display starts. A library that cannot be opened makes its calls
// fail the way they fail for other reasons (SDL_GetError says which file).
// In a browser page they are linked in as usual.
#include <thread>

namespace engine::platform {

// Opens the three now, on the calling thread; calls from other threads wait
// for it rather than open them again.
void openMediaLibraries();
// The same on another thread, joined when the returned thread goes (on a
// browser page there is nothing to open and no thread).
std::jthread openMediaLibrariesAside();

}  // namespace engine::platform
