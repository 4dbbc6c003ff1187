/*
 * Keeps a table from mixer channel to sound source and, once a frame, makes the mixer agree with
 * what the sources ask for. Decoded clips are cached by name, while one looping clip at a time may
 * stream under a channel number of its own. The device may open on a second thread, so code that
 * needs it calls settle() first, which joins that thread and logs its warnings. If the device did
 * not open, sync() returns early and the sources keep their values.
 */
#include "engine/audio/SdlAudio.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/loading/AssetFile.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {

namespace {
constexpr int kChannels = 32;
// The one looping clip that streams from its file (SDL_mixer's music) goes by
// this number, past the mixer's channels; further loops play as channels.
constexpr int kMusic = kChannels;
}

SdlAudio::SdlAudio(std::string assetDir, Log& log) : assetDir_(std::move(assetDir)), log_(log) {
    for (auto& w : openDevice({})) log_.warnOnce(w);
}

// The clip names are collected here, before the thread starts, so the thread never walks the
// engine's objects.
SdlAudio::SdlAudio(std::string assetDir, Log& log, const Engine& aboutToPlay) : assetDir_(std::move(assetDir)), log_(log) {
    for (auto& o : aboutToPlay.objects())
        // Music streams from its file: nothing to load ahead.
        if (o->audio && o->audio->startRequested && !o->destroyed && !o->audio->clip.empty() && !o->audio->loop)
            preload_.push_back(o->audio->clip);
#ifndef __EMSCRIPTEN__  // no threads in the page
    auto open = [](void* self) {
        auto* a = static_cast<SdlAudio*>(self);
        a->openWarnings_ = a->openDevice(a->preload_);
        return 0;
    };
    opening_ = SDL_CreateThread(open, "audio open", this);
#endif
    // opening_ is null both when threads are compiled out and when SDL could not create one; the
    // device then opens right here.
    if (!opening_) openWarnings_ = openDevice(preload_);
}

// While this runs on the opening thread it writes open_ and chunks_ without a lock, so nothing
// else may use them until settle() has joined it.
std::vector<std::string> SdlAudio::openDevice(const std::vector<std::string>& preload) {
    std::vector<std::string> warnings;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        warnings.push_back(std::string("no audio device (") + SDL_GetError() + "); the game runs silent");
        return warnings;
    }
    // The game's sounds are 22050 Hz mono: mixing at their own rate and width
    // keeps each decoded clip at their size (a quarter of 44100 Hz stereo).
    if (Mix_OpenAudio(22050, MIX_DEFAULT_FORMAT, 1, 512) != 0) {
        warnings.push_back(std::string("no audio device (") + Mix_GetError() + "); the game runs silent");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return warnings;
    }
    Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3);
    Mix_AllocateChannels(kChannels);
    open_ = true;
    for (auto& clip : preload)
        if (!chunks_.count(clip)) chunks_[clip] = loadChunk(clip, warnings);
    return warnings;
}

// Only the first call can wait: the handle is then cleared, and later calls find no thread and no
// warnings.
void SdlAudio::settle() const {
    if (opening_) {
        SDL_WaitThread(opening_, nullptr);
        opening_ = nullptr;
    }
    for (auto& w : openWarnings_) log_.warnOnce(w);
    openWarnings_.clear();
}

SdlAudio::~SdlAudio() {
    settle();
    if (!open_) return;
    // Playback stops before the chunks are freed, since a playing channel still reads its chunk.
    Mix_HaltChannel(-1);
    haltMusic();
    for (auto& [k, c] : chunks_)
        if (c) Mix_FreeChunk(c);
    if (leaveOpen_) {
        SDL_PauseAudio(1);  // silent; the process's end takes the device
        return;
    }
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlAudio::loadChunk(const std::string& clip, std::vector<std::string>& warnings) {
    Mix_Chunk* c = Mix_LoadWAV(assetFile(assetDir_, clip, "sounds").c_str());
    if (!c) warnings.push_back("cannot load the sound \"" + clip + "\": " + Mix_GetError());
    return c;
}

Mix_Chunk* SdlAudio::chunk(const std::string& clip) {
    auto it = chunks_.find(clip);
    if (it != chunks_.end()) return it->second;
    std::vector<std::string> warnings;
    Mix_Chunk* c = loadChunk(clip, warnings);
    for (auto& w : warnings) log_.warnOnce(w);
    // A failed load is stored as null too, so a bad file is tried once and not at every play.
    chunks_[clip] = c;
    return c;
}

bool SdlAudio::isMusic(int channel) { return channel == kMusic; }

bool SdlAudio::channelPlaying(int channel) const {
    return channel == kMusic ? music_ && Mix_PlayingMusic() : Mix_Playing(channel) != 0;
}

int SdlAudio::channelVolume(int channel) const {
    // A volume of -1 asks for the current value and changes nothing.
    return channel == kMusic ? Mix_VolumeMusic(-1) : Mix_Volume(channel, -1);
}

void SdlAudio::halt(int channel) {
    stop(channel);
    channels_.erase(channel);
}

void SdlAudio::stop(int channel) {
    if (channel == kMusic) haltMusic();
    else Mix_HaltChannel(channel);
}

void SdlAudio::haltMusic() {
    if (!music_) return;
    Mix_HaltMusic();
    Mix_FreeMusic(music_);
    music_ = nullptr;
}

// Music streams: decoded a little at a time from its file instead of held
// whole, decoded, in memory (4 bytes a sample at the device's rate).
int SdlAudio::playMusic(const std::string& clip) {
    if (music_ || channels_.count(kMusic)) return -1;
    music_ = Mix_LoadMUS(assetFile(assetDir_, clip, "sounds").c_str());
    if (!music_) return -1;  // played as a channel instead, which says what is wrong
    if (Mix_PlayMusic(music_, -1) != 0) {
        Mix_FreeMusic(music_);
        music_ = nullptr;
        return -1;
    }
    return kMusic;
}

void SdlAudio::start(Object& o, AudioSource& s) {
    s.startRequested = false;
    // The source check matters because a channel number can pass to another source; only the sound
    // this source itself started is cut off.
    if (s.channel >= 0 && channels_.count(s.channel) && channels_[s.channel].source == &s) halt(s.channel);
    s.channel = -1;
    int ch = s.loop && !s.clip.empty() ? playMusic(s.clip) : -1;
    if (ch < 0) {
        Mix_Chunk* c = s.clip.empty() ? nullptr : chunk(s.clip);
        // Channel -1 picks a free one. With all 32 busy the result is -1, and the source is marked
        // as not playing below.
        ch = c ? Mix_PlayChannel(-1, c, s.loop ? -1 : 0) : -1;
    }
    if (ch < 0) {
        s.playing = false;
        return;
    }
    s.channel = ch;
    s.playing = true;
    channels_[ch] = {ObjectRef(&o), &s};
}

void SdlAudio::sync(Engine& e) {
    // Finished entries go first, which frees their channels for the starts below; volumes come
    // last, so new clips get theirs in the same frame.
    settle();
    if (!open_) return;  // silent: the model keeps its values, as headless
    // Channels whose source has stopped, gone or finished.
    for (auto it = channels_.begin(); it != channels_.end();) {
        Object* o = it->second.owner.get();
        AudioSource* s = it->second.source;
        // Tested before s is read: when the object is gone or has another source, s may point to
        // freed memory.
        bool gone = !o || o->destroyed || o->audio.get() != s;
        if (gone || !s->playing) {
            stop(it->first);
            if (!gone) s->channel = -1;
            it = channels_.erase(it);
        } else if (!channelPlaying(it->first)) {
            s->playing = false;
            s->channel = -1;
            it = channels_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto& o : e.objects())
        if (o->audio && o->audio->startRequested && !o->destroyed) start(*o, *o->audio);
    Object* cam = e.mainCamera();
    float listener = cam && !cam->camera->listenerEnabled ? 0.0f : 1.0f;
    for (auto& [ch, p] : channels_) {
        // For example, a one-shot at 0.5 with effects at 0.8, master at 1 and the listener on
        // gives 0.4; times 128 that is 51.2, rounded to 51.
        float v = p.source->volume * (p.source->loop ? e.musicVolume() : e.effectsVolume()) * e.masterVolume() * listener;
        int volume = int(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME));
        if (ch == kMusic) Mix_VolumeMusic(volume);
        else Mix_Volume(ch, volume);
    }
}

void SdlAudio::stopped(AudioSource& s) {
    settle();
    // Searches by source address and drops the entry, so the table keeps no pointer to a source
    // about to go.
    for (auto it = channels_.begin(); it != channels_.end(); ++it)
        if (it->second.source == &s) {
            stop(it->first);
            channels_.erase(it);
            break;
        }
    s.channel = -1;
}

void SdlAudio::pause(bool on) {
    settle();
    if (!open_) return;
    if (on) Mix_Pause(-1), Mix_PauseMusic();
    else Mix_Resume(-1), Mix_ResumeMusic();
}

}  // namespace engine
