/*
 * Checks that a scene which cannot be loaded leaves the running world as it was and says why, and
 * that an image layer's repeat setting reaches its sprite. The broken scenes share one
 * parameterised test, which loads a good scene first to have a known state to compare with. A
 * direct load hands its error back through a string, while a requested one is checked after the
 * next frame, through loadFailed().
 */
#include <gtest/gtest.h>

#include "Fixture.h"
#include "engine/render/Render.h"

namespace {

struct BadScene {
    const char* file;
    std::vector<const char*> mentions;  // the file, the object and the field
};

class LoaderRejects : public ::testing::TestWithParam<BadScene> {};

TEST_P(LoaderRejects, NamesFileObjectAndFieldAndBuildsNothing) {
    fixture::World w;
    ASSERT_TRUE(w->loadSceneNow("Empty"));
    size_t before = w->objects().size();
    std::string err;
    const BadScene& c = GetParam();
    EXPECT_FALSE(w->loadSceneFromFile(std::string(TI_FIXTURE_DIR "/engine/bad/") + c.file, &err));
    // Each text is searched for on its own, so their order in the message is free and a missing
    // one does not hide the others.
    for (const char* m : c.mentions) EXPECT_NE(err.find(m), std::string::npos) << "\"" << m << "\" not in: " << err;
    EXPECT_EQ(w->sceneName(), "Empty");
    EXPECT_EQ(w->objects().size(), before);
    EXPECT_TRUE(fixture::Recorder::journal.empty());
}

// The file to be named is the one at fault, not always the scene: MissingTileset.tmj must lead to
// nothere.tsj, and UsesBadPath.tmj to BadPath.json.
INSTANTIATE_TEST_SUITE_P(
    Engine, LoaderRejects,
    ::testing::Values(BadScene{"UnknownTemplate.tmj", {"UnknownTemplate.tmj", "\"First\" (id 1)", "\"type\"", "NoSuchThing"}},
                      BadScene{"UnknownField.tmj", {"UnknownField.tmj", "\"First\" (id 1)", "\"colour\""}},
                      BadScene{"WrongType.tmj", {"WrongType.tmj", "\"First\" (id 1)", "\"label\"", "string"}},
                      BadScene{"DanglingRef.tmj", {"DanglingRef.tmj", "\"Second\" (id 2)", "other", "id 77"}},
                      BadScene{"MissingTileset.tmj", {"nothere.tsj", "cannot open"}},
                      BadScene{"UnknownTile.tmj", {"UnknownTile.tmj", "\"Ground\"", "\"data\"", "tile 9"}},
                      BadScene{"UsesBadBehaviour.tmj", {"BadBehaviour.json", "\"behaviours\"", "Nobody"}},
                      BadScene{"UsesBadPath.tmj", {"BadPath.json", "Recorder.other", "NoChild"}}),
    [](const ::testing::TestParamInfo<BadScene>& i) {
        // GoogleTest allows only letters, digits and underscores here, so the extension goes:
        // UnknownTile.tmj gives UnknownTile.
        std::string n = i.param.file;
        return n.substr(0, n.find('.'));
    });

TEST(EngineLoader, FailedRequestedLoadKeepsTheSceneAndSaysWhy) {
    fixture::World w;
    ASSERT_TRUE(w->loadSceneNow("Frame"));
    w->loadScene("NoSuchScene");
    w->frame();
    EXPECT_EQ(w->sceneName(), "Frame");
    EXPECT_NE(w->loadFailed().find("NoSuchScene"), std::string::npos);
}

}  // namespace

namespace {

// Tiled 1.8 keeps an image layer's custom properties on save and drops its
// own repeatx field; both are read, the property first.
TEST(EngineLoader, ImageLayerRepeatsByPropertyOrByTheOldField) {
    fixture::World w;
    ASSERT_TRUE(w->loadSceneNow("ImageRepeat"));
    struct Case {
        const char* layer;
        bool repeats;
    };
    for (Case c : {Case{"Property", true}, {"OldField", true}, {"PropertyWins", false}, {"Neither", false}, {"TiledSaved", true}}) {
        engine::Object* o = w->find(c.layer);
        ASSERT_TRUE(o && o->sprite) << c.layer;
        EXPECT_EQ(o->sprite->tiled, c.repeats) << c.layer;
    }
}

}  // namespace
