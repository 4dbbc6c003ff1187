#pragma once
// The audio model: sound sources with a volume, the master volume and the
// main camera's listener. Headless there is no device; the values are kept.
#include <string>

#include "engine/core/Fields.h"
#include "engine/core/Object.h"

namespace engine {

struct AudioSource {
    std::string clip;  // path below assets/sounds/
    float volume = 1;  // 0..1
    bool loop = false;
    bool playOnLoad = true;  // starts when the object joins the scene
    bool playing = false;
    // Set by play(); the output takes it and starts the clip.
    bool startRequested = false;
    int channel = -1;  // the output's channel while playing

    void play() { startRequested = true; playing = true; }
    void stop() { playing = false; startRequested = false; }
};

template <> inline AudioSource* componentOf<AudioSource>(Object& o) { return o.audio.get(); }
template <> inline const char* Fields::componentName<AudioSource>() { return "audio source"; }

// Plays what the model asks for. The SDL_mixer output is one; headless runs have none.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;
    virtual void sync(Engine& engine) = 0;      // after every frame
    virtual void stopped(AudioSource& s) = 0;   // its object goes
};

}  // namespace engine
