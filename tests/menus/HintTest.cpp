// Control hints: the words of the device used last, from the level's start or
// from the first gun, for their seconds, once a run.
#include <gtest/gtest.h>

#include "GameWorld.h"
#include "hero/Player.h"
#include "menus/Hint.h"

namespace {

std::string text(gameworld::World& w, const char* name) { return w.object(name).hud->text->text; }

}  // namespace

TEST(Hints, NameTheDeviceInUseForTheirSecondsOnceARun) {
    Hint::Shown.clear();
    struct Case {
        engine::Input::Device device;
        const char* says;
    } cases[] = {
        {engine::Input::Device::Keys, "Space jump"},
        {engine::Input::Device::Touch, "Jump button"},
        {engine::Input::Device::Pad, "A: jump"},
    };
    gameworld::World w;
    w.load("Level1");
    for (auto& c : cases) {
        w->input().setDevice(c.device);
        w.frame();
        EXPECT_NE(text(w, "StartHint").find(c.says), std::string::npos) << text(w, "StartHint");
    }
    EXPECT_EQ(text(w, "GunHint"), "") << "no gun yet";
    w.frames(7 * 50);
    EXPECT_EQ(text(w, "StartHint"), "") << "gone after its seconds";

    Player::OnGun = true;  // the first gun: its button shows
    w.frames(2);
    Player::OnGun = false;
    EXPECT_EQ(text(w, "GunHint"), "B fires the gun");

    w.load("Level1");  // a death's reload, or the next level
    w.frames(3);
    EXPECT_EQ(text(w, "StartHint"), "") << "once a run";
    Hint::Shown.clear();
}
