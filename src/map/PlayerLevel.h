#pragma once
// The map hero of an island map: walking, the camera that follows it, and the
// level spots: selecting, buying and entering levels. The island is always
// taken from the current scene name, so one behaviour serves all three maps.
#include <array>
#include <cstdint>
#include <string_view>

#include "engine/animation/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/input/Input.h"
#include "progress/LevelGrid.h"

class PlayerLevel : public engine::Behaviour {
    TI_BEHAVIOUR(PlayerLevel)
public:
    engine::ObjectRef CameraObject;
    engine::ObjectRef CameraObjectFollow;
    engine::Ref<engine::Animator> PlayerAnimator;

    // Open flags of levels 2..8 and (9) the boss spot, per island; kept for
    // the whole run and only ever set.
    static bool L2, L3, L4, L5, L6, L7, L8, L9;
    static bool L2B, L3B, L4B, L5B, L6B, L7B, L8B, L9B;
    static bool L2C, L3C, L4C, L5C, L6C, L7C, L8C, L9C;

    // Lock objects, scene fields "L2Lock".."L9Lock", "L2bLock".."L9bLock",
    // "L2cLock".."L9cLock": island by island, places 2..9.
    std::array<engine::ObjectRef, grid::kIslandCount*(grid::kPlaceCount - 1)> Locks;

    engine::ObjectRef Buy;
    engine::ObjectRef Enter;

    void describe(engine::Fields& f) override;
    void onLoad() override;
    void onStart() override;
    void update() override;
    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerStay(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;

    void PlayerMove();

    // The open flag, lock object and progress counter of place n (2..9) of an island (1..3).
    static bool& flag(int island, int n);
    // Whether this frame's "buy" input is the one that buys a place with trigger `t`.
    static bool buyFired(const engine::Input& in, grid::BuyTrigger t);
    static int32_t& counter(int island, int n);
    engine::ObjectRef& lock(int island, int n);

    int levelnum() const { return Levelnum; }

private:
    void counterToFlags();
    void lockAndCounterRules();
    void enterRules();
    void buyRules();
    void followCamera();
    void spotContact(std::string_view tag, bool continuing);

    int Levelnum = 0;
};
