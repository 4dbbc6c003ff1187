#include "map/PlayerLevel.h"

#include <string>

#include "engine/core/Engine.h"

namespace {
constexpr float kHeroScaleX = 0.23f;
constexpr float kWalkSpeed = 5;       // units per second at full deflection
constexpr float kCameraCatchUp = 0.1f;  // of the gap, per frame
constexpr float kCameraDepth = -2;
}  // namespace

void PlayerLevel::describe(engine::Fields& f) {
    f.field("CameraObject", CameraObject);
    f.field("CameraObjectFollow", CameraObjectFollow);
    f.field("PlayerAnimator", PlayerAnimator);
    for (int i = 1; i <= grid::kIslandCount; ++i)
        for (int n = 2; n <= grid::kPlaceCount; ++n) {
            // Each map holds the locks of its own island only.
            std::string name(grid::place(i, n).lockField);
            f.field(name.c_str(), lock(i, n));
            f.optional(name.c_str());
        }
    f.field("Buy", Buy);
    f.field("Enter", Enter);
}

engine::ObjectRef& PlayerLevel::lock(int island, int n) { return Locks.at((island - 1) * (grid::kPlaceCount - 1) + n - 2); }

void PlayerLevel::onLoad() { engine().requestDisplay(800, 400, true); }

// Whatever the previous scene left, a map always runs at normal speed.
void PlayerLevel::onStart() { engine().setTimeScale(1); }

void PlayerLevel::update() {
    counterToFlags();
    if (engine().input().getKeyDown(engine::Key::Escape)) engine().loadScene(std::string(grid::kMenuScene));
    lockAndCounterRules();
    engine().setTargetFrameRate(50);
    enterRules();
    buyRules();
    followCamera();
    PlayerMove();
}

// The camera reads the followed object before the hero moves this frame.
void PlayerLevel::followCamera() {
    engine::Vec3 c = CameraObject->position();
    engine::Vec3 f = CameraObjectFollow->position();
    CameraObject->setPosition({c.x + (f.x - c.x) * kCameraCatchUp, c.y, f.z + kCameraDepth});
}

void PlayerLevel::PlayerMove() {
    float h = engine().input().axis("Hor");
    if (engine::Animator* a = PlayerAnimator.get()) {
        a->setInteger("run", h != 0 ? 1 : 0);
        a->setInteger("Idle", h != 0 ? 0 : 1);
    }
    engine::Object& me = object();
    if (h > 0) me.localScale.x = kHeroScaleX;
    if (h < 0) me.localScale.x = -kHeroScaleX;
    me.translate({h * engine().deltaTime() * kWalkSpeed, 0, 0});
}
