// The SDL_mixer output on SDL's dummy audio driver: real mixing and real
// channels, played at the normal rate into nothing.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>

#include "../engine/Fixture.h"
#include "engine/audio/SdlAudio.h"

namespace {

struct Audio : ::testing::Test {
    fixture::World w{TI_FIXTURE_DIR "/render"};
    std::unique_ptr<engine::SdlAudio> out;
    void SetUp() override {
        // SDL reads this variable when it opens the audio device, so it has to be set before
        // SdlAudio is made.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        ASSERT_TRUE(w->loadSceneNow("Shot"));
        out = std::make_unique<engine::SdlAudio>(w->options().assetDir, w->log());
        ASSERT_TRUE(out->ok());
        w->setAudioOutput(out.get());
    }
    void TearDown() override {
        // The world is detached before the output is destroyed, so it is not left with a dangling
        // pointer; w itself lives until after TearDown.
        w->setAudioOutput(nullptr);
        out.reset();
    }
    // Makes an object with a source and asks it to play. Nothing sounds yet: the request is taken
    // up by the next w->frame(), and only then does the source have a channel to look at. The
    // reference points into the object, so it must not be used once that object is destroyed.
    engine::AudioSource& source(const char* name, const char* clip, bool loop, float volume = 1) {
        engine::Object* o = w->createObject(name);
        o->audio = std::make_unique<engine::AudioSource>();
        o->audio->clip = clip;
        o->audio->loop = loop;
        o->audio->volume = volume;
        o->audio->play();
        return *o->audio;
    }
    // Waits in real time, since the dummy driver plays at the normal rate. The limit of 300 rounds
    // of 10 ms, about 3 seconds, keeps a channel that never ends from hanging the test.
    static void waitSilent(int channel) {
        for (int i = 0; i < 300 && Mix_Playing(channel); ++i) SDL_Delay(10);
    }
};

TEST_F(Audio, VolumeIsSourceTimesMasterAndNothingWhileTheListenerIsOff) {
    engine::AudioSource& s = source("Music", "sounds/hum.wav", true, 0.5f);
    w->setMasterVolume(0.5f);
    w->frame();
    ASSERT_GE(s.channel, 0);
    EXPECT_FALSE(s.startRequested);
    EXPECT_TRUE(s.playing);
    EXPECT_TRUE(out->channelPlaying(s.channel));
    // Source 0.5 times master 0.5 is a quarter of the full volume: 32 of SDL_mixer's 128.
    EXPECT_EQ(out->channelVolume(s.channel), MIX_MAX_VOLUME / 4);
    w->mainCamera()->camera->listenerEnabled = false;
    w->frame();
    EXPECT_EQ(out->channelVolume(s.channel), 0);
    EXPECT_TRUE(out->channelPlaying(s.channel)) << "muted, not stopped";
    w->mainCamera()->camera->listenerEnabled = true;
    // With the master at 1 only the source's 0.5 is left, so 64 of 128 is expected below.
    w->setMasterVolume(1);
    w->frame();
    EXPECT_EQ(out->channelVolume(s.channel), MIX_MAX_VOLUME / 2);
}

TEST_F(Audio, StoppedAndDestroyedSourcesStop) {
    engine::AudioSource& a = source("A", "sounds/hum.wav", true);
    engine::AudioSource& b = source("B", "sounds/hum.wav", true);
    w->frame();
    // The channel numbers are copied now because stopping may reset them and b's object is about
    // to be destroyed.
    int ca = a.channel, cb = b.channel;
    ASSERT_TRUE(out->channelPlaying(ca) && out->channelPlaying(cb));
    // The first loop streams as the music, the second is a channel of its own.
    EXPECT_TRUE(engine::SdlAudio::isMusic(ca));
    EXPECT_FALSE(engine::SdlAudio::isMusic(cb));
    // One source is stopped and the other loses its object; the same frame has to silence both.
    a.stop();
    w->destroy(w->find("B"));
    w->frame();
    EXPECT_FALSE(out->channelPlaying(ca));
    EXPECT_FALSE(out->channelPlaying(cb));
    EXPECT_EQ(out->playing(), 0u);
}

TEST_F(Audio, AFinishedOneShotIsNoLongerPlayingWhileALoopGoesOn) {
    // Both sources use the same short clip, so only the loop flag makes one end and the other go
    // on.
    engine::AudioSource& blip = source("Blip", "sounds/blip.wav", false);
    engine::AudioSource& hum = source("Hum", "sounds/blip.wav", true);
    w->frame();
    ASSERT_GE(blip.channel, 0);
    waitSilent(blip.channel);
    // The channel falls silent by itself, but the source's playing and channel are brought up to
    // date only by a frame.
    w->frame();
    EXPECT_FALSE(blip.playing);
    EXPECT_EQ(blip.channel, -1);
    EXPECT_TRUE(hum.playing);
    EXPECT_TRUE(out->channelPlaying(hum.channel));
    blip.play();  // a one-shot plays again when asked again
    w->frame();
    EXPECT_TRUE(blip.playing);
    EXPECT_TRUE(out->channelPlaying(blip.channel));
}

// The game ships Ogg Vorbis: a one-shot decoded whole, a loop streamed.
TEST_F(Audio, OggClipsPlayAsOneShotsAndAsStreamedMusic) {
    // Both sources use one file; the loop flag decides that the second is streamed as music.
    engine::AudioSource& shot = source("Shot", "sounds/bump.ogg", false);
    engine::AudioSource& music = source("Music", "sounds/bump.ogg", true);
    w->frame();
    EXPECT_TRUE(shot.playing);
    EXPECT_TRUE(out->channelPlaying(shot.channel));
    EXPECT_TRUE(music.playing);
    EXPECT_TRUE(engine::SdlAudio::isMusic(music.channel));
    EXPECT_TRUE(out->channelPlaying(music.channel));
    EXPECT_TRUE(w->log().warnings.empty());
}

TEST_F(Audio, AClipThatDoesNotLoadIsWarnedOnceAndNotPlaying) {
    engine::AudioSource& s = source("Bad", "sounds/none.wav", false);
    w->frame();
    // Asks again for the clip that failed, so a second attempt is made that must not add a second
    // warning.
    s.play();
    w->frame();
    EXPECT_FALSE(s.playing);
    int warned = 0;
    for (auto& m : w->log().warnings) warned += m.find("sounds/none.wav") != std::string::npos;
    EXPECT_EQ(warned, 1);
}

// Goes through both constructors: two arguments open the device at once, while passing the world
// as a third opens it aside.
TEST(AudioDevice, NoDeviceRunsSilentAfterOneWarning) {
    for (bool aside : {false, true}) {
        SCOPED_TRACE(aside ? "opened aside" : "opened now");
        fixture::World w{TI_FIXTURE_DIR "/render"};
        ASSERT_TRUE(w->loadSceneNow("Shot"));
        // SDL has no driver of this name, so opening the device fails.
        setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
        auto out = aside ? std::make_unique<engine::SdlAudio>(w->options().assetDir, w->log(), *w)
                         : std::make_unique<engine::SdlAudio>(w->options().assetDir, w->log());
        EXPECT_FALSE(out->ok());  // waits for the device
        // Put back only after ok() has returned, since the output opened aside may read the
        // variable until then.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        ASSERT_EQ(w->log().warnings.size(), 1u);
        EXPECT_NE(w->log().warnings[0].find("silent"), std::string::npos);
        w->setAudioOutput(out.get());
        engine::Object* o = w->createObject("Music");
        o->audio = std::make_unique<engine::AudioSource>();
        o->audio->clip = "sounds/hum.wav";
        o->audio->play();
        w->frame();
        // The second frame shows that a source left playing on a silent output does not bring
        // another warning.
        w->frame();
        EXPECT_TRUE(o->audio->playing) << "the model keeps its values, as headless";
        EXPECT_EQ(w->log().warnings.size(), 1u);
        w->setAudioOutput(nullptr);
    }
}

// Opened on another thread with the clips about to start loaded there: the
// first frame plays them as one opened in place would, and a clip that does
// not load is warned once all the same.
TEST(AudioDevice, OpenedAsideTheFirstFramePlaysTheClipsAboutToStart) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    fixture::World w{TI_FIXTURE_DIR "/render"};
    ASSERT_TRUE(w->loadSceneNow("Shot"));
    auto source = [&](const char* name, const char* clip) {
        engine::Object* o = w->createObject(name);
        o->audio = std::make_unique<engine::AudioSource>();
        o->audio->clip = clip;
        o->audio->loop = true;
        o->audio->play();
        return o->audio.get();
    };
    // Both sources are asked to play before the output is made, because the clips it loads ahead
    // are those waiting to start at that moment.
    engine::AudioSource* hum = source("Hum", "sounds/hum.wav");
    engine::AudioSource* bad = source("Bad", "sounds/none.wav");
    {
        engine::SdlAudio out(w->options().assetDir, w->log(), *w);
        w->setAudioOutput(&out);
        w->frame();
        ASSERT_TRUE(out.ok());
        EXPECT_TRUE(hum->playing);
        ASSERT_GE(hum->channel, 0);
        EXPECT_TRUE(out.channelPlaying(hum->channel));
        EXPECT_FALSE(bad->playing);
        // The first failure happened during loading ahead; this one goes through an ordinary
        // start, and the two together may warn only once.
        bad->play();
        w->frame();
        int warned = 0;
        for (auto& m : w->log().warnings) warned += m.find("sounds/none.wav") != std::string::npos;
        EXPECT_EQ(warned, 1);
        // The output is a local of this block and dies before the world, so the world has to let
        // go of it first.
        w->setAudioOutput(nullptr);
    }
    // Made and dropped before anything asked for the device: the destructor waits for it.
    engine::SdlAudio dropped(w->options().assetDir, w->log(), *w);
}

}  // namespace
