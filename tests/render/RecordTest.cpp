// --record writes what Controls feeds the model as an input script; playing it
// back into a fresh engine must give the game the same input, frame by frame.
#include <gtest/gtest.h>

#include <fstream>

#include "../engine/Fixture.h"
#include "../engine/TempDir.h"
#include "InputProbe.h"
#include "SdlEvents.h"
#include "app/InputScript.h"
#include "app/Record.h"
#include "engine/input/Controls.h"

namespace {

// Takes x and y in pixels of the 800 x 400 picture and divides them down to the 0 to 1 range SDL
// touch events carry: (350, 320) becomes (0.4375, 0.8). The touch device is the same throughout,
// so only the id tells fingers apart.
SDL_Event at(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = 1;
    e.tfinger.fingerId = id;
    e.tfinger.x = x / 800;
    e.tfinger.y = y / 400;
    return e;
}
using sdl_events::key;

// The defaulted comparison is exact, hor included: a replayed axis value that is merely close
// counts as a difference.
struct Snapshot {
    float hor;
    bool jumpDown, jumpUp, spaceDown, spaceUp;
    int ticks;
    bool operator==(const Snapshot&) const = default;
};

TEST(Record, ARecordedSessionPlaysBackTheSame) {
    TempDir dir;
    const std::string file = dir.file("session.txt");
    // Frame by frame, what the player does (events before that frame).
    std::map<int, std::vector<SDL_Event>> play = {
        {1, {at(SDL_FINGERDOWN, 1, 350, 320)}},
        {3, {at(SDL_FINGERDOWN, 2, 720, 320)}},
        {4, {at(SDL_FINGERUP, 2, 720, 320), at(SDL_FINGERMOTION, 1, 290, 320)}},
        {6, {key(SDL_KEYDOWN, SDLK_SPACE)}},
        {7, {key(SDL_KEYUP, SDLK_SPACE), at(SDL_FINGERDOWN, 3, 430, 30), at(SDL_FINGERUP, 3, 430, 30)}},
        {9, {at(SDL_FINGERUP, 1, 290, 320)}},
    };
    // Both runs go through here and differ only in what before feeds the engine. The probe is
    // attached after the load because it joins the current scene.
    auto run = [&](fixture::World& w, const std::function<void(int)>& before) {
        EXPECT_TRUE(w->loadSceneNow("Shot"));
        auto& probe = render_test::InputProbe::attach(*w);
        auto* rec = w->find("Probe")->behaviour<fixture::Recorder>();
        std::vector<Snapshot> out;
        for (int f = 0; f < 12; ++f) {
            // Input has to arrive ahead of frame(), where the probe samples it; out[f] is then the
            // state of frame f.
            before(f);
            w->frame();
            out.push_back({probe.hor, probe.seen["Jump"].down, probe.seen["Jump"].up, probe.seen["Space"].down,
                           probe.seen["Space"].up, rec->ticks});
        }
        return out;
    };

    fixture::World live{TI_FIXTURE_DIR "/render"};
    engine::Controls controls(*live);
    app::InputRecorder recorder;
    std::string err;
    ASSERT_TRUE(recorder.open(file, "Shot", 7, &err)) << err;
    controls.onChange = [&](const std::string& c, const std::string& v) { recorder.note(c, v); };
    auto seenLive = run(live, [&](int f) {
        // note() is given no frame number, so the frame must be set before handle() can trigger
        // onChange.
        recorder.setFrame(f);
        // Frames without an entry get an empty list from operator[], so nothing is fed.
        for (auto& e : play[f]) controls.handle(e);
    });
    recorder.close();
    EXPECT_EQ(seenLive[7].ticks, 1) << "the tap on Play clicked";
    // Finger 2 lands before frame 3. Checking the live run keeps the final comparison from passing
    // on two idle runs.
    EXPECT_TRUE(seenLive[3].jumpDown);

    app::InputScript script = app::InputScript::load(file);
    EXPECT_EQ(script.scene, std::optional<std::string>("Shot"));
    EXPECT_EQ(script.seed, std::optional<uint64_t>(7));
    fixture::World replay{TI_FIXTURE_DIR "/render"};
    auto seenReplay = run(replay, [&](int f) { script.apply(f, *replay); });
    EXPECT_EQ(seenReplay, seenLive);
}

TEST(Record, AnUnwritableFileIsAnError) {
    app::InputRecorder r;
    std::string err;
    EXPECT_FALSE(r.open("/nonexistent/dir/x.txt", "Shot", 1, &err));
    EXPECT_NE(err.find("/nonexistent/dir/x.txt"), std::string::npos);
}

}  // namespace
