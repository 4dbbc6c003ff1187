#pragma once
// The sound output on SDL_mixer. After every frame it starts the clips of the
// sources that asked to play (one-shots once, looping ones until stopped), sets
// each playing channel's volume to source volume x master volume (0 while the
// main camera's listener is off), halts the channels of sources that were
// stopped or went with their object, and marks finished one-shots as no longer
// playing. The first looping clip streams from its file as the music.
// Without an audio device it warns once and the game runs silent.
#include <SDL_mixer.h>

#include <map>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/core/Object.h"

namespace engine {

class Log;

class SdlAudio : public AudioOutput {
public:
    // Opens the device now.
    SdlAudio(std::string assetDir, Log& log);
    // Opens the device on another thread and loads there the clips that the
    // engine's sources are about to start; the first call that needs the
    // device waits for it. SDL's other subsystems must be started already.
    SdlAudio(std::string assetDir, Log& log, const Engine& aboutToPlay);
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    bool ok() const {
        settle();
        return open_;
    }
    void sync(Engine& engine) override;
    void stopped(AudioSource& s) override;
    // Holds every channel while the game is in the background.
    void pause(bool on);
    // At the end of a run: the destructor silences the output but does not
    // wait for the system to close the device (tens of milliseconds).
    void leaveOpenAtExit() { leaveOpen_ = true; }
    // Channels now playing a source.
    size_t playing() const { return channels_.size(); }
    // What the mixer says of a source's channel (the music's too).
    bool channelPlaying(int channel) const;
    int channelVolume(int channel) const;
    static bool isMusic(int channel);

private:
    struct Playing {
        ObjectRef owner;
        AudioSource* source;
    };
    // Returns the warnings instead of logging them: it may run on another thread.
    std::vector<std::string> openDevice(const std::vector<std::string>& preload);
    void settle() const;
    Mix_Chunk* chunk(const std::string& clip);
    Mix_Chunk* loadChunk(const std::string& clip, std::vector<std::string>& warnings);
    void start(Object& o, AudioSource& s);
    void halt(int channel);
    void stop(int channel);  // halts, keeping the channel's entry
    int playMusic(const std::string& clip);
    void haltMusic();

    std::string assetDir_;
    Log& log_;
    bool open_ = false;
    bool leaveOpen_ = false;
    std::map<std::string, Mix_Chunk*> chunks_;
    Mix_Music* music_ = nullptr;
    std::map<int, Playing> channels_;
    // An SDL thread: SDL frees what it keeps per thread (its error text) only for its own.
    mutable SDL_Thread* opening_ = nullptr;
    std::vector<std::string> preload_;
    mutable std::vector<std::string> openWarnings_;
};

}  // namespace engine
