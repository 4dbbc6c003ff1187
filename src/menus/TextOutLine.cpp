/*
 * Outlines a world text with child copies of it. onStart creates the copies and sets the two
 * references, which lateUpdate then uses without a check. lateUpdate restyles each copy and places
 * it by going from world to screen, shifting there and going back, so the distance is measured in
 * pixels rather than world units.
 */
#include "menus/TextOutLine.h"

#include <memory>

#include "engine/core/Engine.h"

void TextOutLine::describe(engine::Fields& f) {
    f.atMostPerScene(256);  // each draws its text nine times, every frame
    f.field("pixelSize", pixelSize);
    f.field("outlineColor", outlineColor);
    f.field("resolutionDependant", resolutionDependant);
    f.field("doubleResolution", doubleResolution);
}

namespace {
constexpr float kDirs[8][2] = {{0, 1}, {1, 1}, {1, 0}, {1, -1}, {0, -1}, {-1, -1}, {-1, 0}, {-1, 1}};
}

// The index wraps, so 10 gives direction 2, (1, 0). Diagonals are not shortened: (1, 1) shifts by
// the full distance on both axes.
engine::Vec3 TextOutLine::GetOffset(int i) {
    if (i < 0) return {0, 0, 0};
    return {kDirs[i % 8][0], kDirs[i % 8][1], 0};
}

void TextOutLine::onStart() {
    textMesh = engine::Ref<engine::TextMesh>(&object());
    meshRenderer = engine::Ref<engine::TextMesh>(&object());
    for (int i = 0; i < 8; ++i) {
        engine::Object* copy = engine().createObject("outline", &object());
        copy->localScale = {1, 1, 1};
        copy->text = std::make_unique<engine::TextMesh>();
        copy->text->material = meshRenderer->material;
        copy->text->castShadows = false;
        copy->text->receiveShadows = false;
        copy->text->sortingLayerId = meshRenderer->sortingLayerId;
        copy->text->sortingLayer = meshRenderer->sortingLayer;
        engine().activate(*copy);
    }
}

void TextOutLine::lateUpdate() {
    const engine::Projection cam = engine().projection();
    const engine::Vec3 at = object().position();
    const engine::Vec3 screenPoint = cam.worldToScreen(at);
    // Squared, so the outline fades sooner than the text: 0.5 gives 0.25, while 1 stays 1.
    outlineColor.a = textMesh->color.a * textMesh->color.a;
    const auto& kids = object().children();
    // The child's index picks its direction. With a picture at 0 and the copies at 1 to 8, index 8
    // wraps to direction 0 and all eight are still used.
    for (size_t i = 0; i < kids.size(); ++i) {
        engine::TextMesh* t = kids[i]->text.get();
        if (!t) continue;  // not one of the copies
        t->color = outlineColor;
        t->text = textMesh->text;
        t->alignment = textMesh->alignment;
        t->anchor = textMesh->anchor;
        t->characterSize = textMesh->characterSize;
        t->font = textMesh->font;
        t->fontSize = textMesh->fontSize;
        t->bold = textMesh->bold;
        t->italic = textMesh->italic;
        t->richText = textMesh->richText;
        t->tabSize = textMesh->tabSize;
        t->lineSpacing = textMesh->lineSpacing;
        t->offsetZ = textMesh->offsetZ;

        float distance = pixelSize;
        // One side above the limit is enough, but exactly 1024 does not double.
        if (resolutionDependant && (engine().screenWidth() > doubleResolution || engine().screenHeight() > doubleResolution))
            distance = 2 * pixelSize;

        // Screen y grows downwards here, the offsets' y upwards.
        const engine::Vec3 o = GetOffset(static_cast<int>(i));
        engine::Vec3 world = cam.screenToWorld({screenPoint.x + o.x * distance, screenPoint.y - o.y * distance, screenPoint.z});
        // The text's own z is put back, so the copies stay in its plane.
        kids[i]->setPosition({world.x, world.y, at.z});

        t->sortingLayerId = meshRenderer->sortingLayerId;
        t->sortingLayer = meshRenderer->sortingLayer;
    }
}
