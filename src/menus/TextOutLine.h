#pragma once
// A one-pixel outline of another colour around a world text: eight copies of
// the text as children, each a few screen pixels away in one of eight
// directions, refreshed after every frame from the text's content and style.
// Other children of its object should carry no text: those without one (a
// picture under the text) are passed over, though they keep their place in
// the count of directions.
#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/Render.h"

class TextOutLine : public engine::Behaviour {
    TI_BEHAVIOUR(TextOutLine)
public:
    float pixelSize = 1;                   // distance of each copy, screen pixels
    engine::Color outlineColor{0, 0, 0, 1};  // its alpha follows the text's
    bool resolutionDependant = false;      // doubles the distance on large screens
    int doubleResolution = 1024;           // screen width or height (px) above which it doubles

    void describe(engine::Fields& f) override;
    void onStart() override;
    void lateUpdate() override;

    // Screen pixels per unit of distance for copy i, clockwise from straight up
    // (y up); (0, 0, 0) for a negative i.
    static engine::Vec3 GetOffset(int i);

private:
    // A world text carries its renderer's settings (material, shadows, sorting
    // layer) itself, so both name the same component.
    engine::Ref<engine::TextMesh> textMesh;
    engine::Ref<engine::TextMesh> meshRenderer;
};
