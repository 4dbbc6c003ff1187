#pragma once
// Whether two shapes overlap, answered without the physics engine's general
// distance search where a circle is involved and the answer is plain: the
// engine asks this for every touching-or-near trigger pair every step.
#include <optional>

class b2Shape;
struct b2Transform;

namespace engine {

// The overlap of child `ia` of `a` at `xa` and child `ib` of `b` at `xb`, the
// shapes' rounded edges included; empty when they are too close to touching
// to be sure the engine's own search would say the same (it is asked then).
std::optional<bool> plainOverlap(const b2Shape* a, int ia, const b2Shape* b, int ib, const b2Transform& xa,
                                 const b2Transform& xb);

// Box2D's own answer to the same: its distance search between the rounded shapes.
bool searchedOverlap(const b2Shape* a, int ia, const b2Shape* b, int ib, const b2Transform& xa, const b2Transform& xb);

}  // namespace engine
