// Every picture a scene may draw, its own and those of the templates its
// objects spawn, judged for its cost before anything is built.
#include <set>

#include "engine/loading/AssetFile.h"
#include "engine/loading/LoaderParts.h"
#include "engine/loading/PictureCost.h"

namespace engine {

using namespace loading;

// Walks the scene's objects, their children and the templates they reach with an explicit stack.
// The first picture found over a limit throws a LoadError naming the object and field that use it.
// The stack holds pointers into the scene and its templates, so neither may change during the
// walk.
void Loader::Impl::checkPictures(const SceneDef& scene) {
    std::set<const Template*> seen;
    std::vector<const ObjectDef*> stack;
    for (auto& d : scene.objects) stack.push_back(&d);
    auto judge = [&](const ObjectDef& d, const std::string& field, const std::string& image) {
        if (image.empty()) return;
        // The verdict is kept in the loader under the image name, so a picture shared by objects
        // or by later scenes is examined once. An empty verdict means no problem; a stored problem
        // throws again for whichever object uses the picture next.
        auto [it, fresh] = L.pictureCosts_.try_emplace(image);
        if (fresh) it->second = pictureCostProblem(assetFile(L.assetDir_, image, "sprites"));
        if (!it->second.empty()) whereOf(d).fail(field, "picture \"" + image + "\": " + it->second);
    };
    auto follow = [&](const TemplateRef& t) {
        // A template is pushed only the first time it is met, so shared templates are not walked
        // again and a cycle of references would still end.
        if (t && seen.insert(t.get()).second) stack.push_back(&t->root);
    };
    while (!stack.empty()) {
        const ObjectDef& d = *stack.back();
        stack.pop_back();
        if (d.sprite) judge(d, "sprite.image", d.sprite->image);
        if (d.hud && d.hud->image) judge(d, "hud.image", d.hud->image->image);
        if (d.hud && d.hud->button) judge(d, "hud.button.disabledImage", d.hud->button->disabledImage);
        if (d.hud && d.hud->toggle) {
            judge(d, "hud.toggle.onImage", d.hud->toggle->onImage);
            judge(d, "hud.toggle.offImage", d.hud->toggle->offImage);
        }
        if (d.tiles)
            for (auto& t : d.tiles->tiles) judge(d, "tiles", t.image);
        if (d.animator)
            for (auto& [clip, c] : d.animator->clips)
                for (auto& f : c.frames) judge(d, "animator", f);
        follow(d.leaves);
        for (auto& bd : d.behaviours)
            for (auto& fs : bd.fields)
                if (auto* t = std::get_if<TemplateRef>(&fs.value)) follow(*t);
        for (auto& c : d.children) stack.push_back(&c);
    }
}

}  // namespace engine
