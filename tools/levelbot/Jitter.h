#pragma once
// A finishing script played as a careful person would: every press (a key or
// button's down with its up) and every change of `Hor` moved by its own random
// offset within ±spread frames. Presses of one control and the changes of
// `Hor` keep their order and never overlap, so a run of quick presses stays a
// run of presses.
#include <cstdint>

#include "app/InputScript.h"

namespace levelbot {

// The offset, in frames, of the `index`-th moved thing under `seed`: the same on every machine.
int jitterOffset(uint64_t seed, uint64_t index, int spread);

// `script` with its presses and turns moved; clicks and menu keys are kept
// where they are. Throws std::runtime_error for a script with sections.
app::InputScript jittered(const app::InputScript& script, uint64_t seed, int spread);

}  // namespace levelbot
