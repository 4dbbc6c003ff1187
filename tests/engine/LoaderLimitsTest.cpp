// Scene, tileset and template files that once crashed the game or blamed the
// wrong file. Each case is a small asset folder beside the game's own; the
// game must stop with exit 3 and a message naming the file, object and field.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "TempDir.h"

namespace {

namespace fs = std::filesystem;

// The game's assets as links, with the case's files written over them.
struct Assets {
    TempDir dir;
    // Links most of the asset folder entry by entry, which is quick and leaves the game's own
    // files alone. scenes, templates and animations become real folders filled with links instead.
    // Were such a folder itself a link, a file a case adds there would land in the source tree.
    Assets() {
        const fs::path real = TI_SOURCE_DIR "/assets";
        for (auto& e : fs::directory_iterator(real)) {
            std::string name = e.path().filename().string();
            if (name == "scenes" || name == "templates" || name == "animations") {
                fs::create_directories(dir.file(name));
                for (auto& f : fs::directory_iterator(e.path()))
                    fs::create_symlink(f.path(), dir.file(name + "/" + f.path().filename().string()));
            } else {
                fs::create_symlink(e.path(), dir.file(name));
            }
        }
    }
    // The old entry must go first: opening a link for writing follows it and would overwrite the
    // game's own file. Removing takes away the link, not its target, and does nothing if the name
    // is new. The stream is a temporary, so the file is flushed and closed when the statement
    // ends, before the game reads it.
    void put(const std::string& rel, const std::string& text) {
        fs::remove(dir.file(rel));
        std::ofstream(dir.file(rel), std::ios::binary) << text;
    }
};

// A map around one object layer and one tile layer; `objects` and `ground`
// are put in as they are.
std::string map(const std::string& objects, const std::string& extra = "",
                const std::string& ground = R"("width": 2, "height": 2, "data": [0, 0, 1, 1])") {
    // The arguments are pasted in without any escaping or checking, which is what lets a case
    // build a broken map. By default the upper row is empty and the lower row holds tile 1, the
    // first tile of tiles.tsj because firstgid is 1. With no objects, the first "64" in the text
    // is the tilewidth, and the case for tilewidth 0 relies on that when it replaces it.
    // Reordering the fields would break that case.
    return R"({"orientation": "orthogonal", "width": 2, "height": 2, "tilewidth": 64)" + extra +
           R"(, "tilesets": [{"firstgid": 1, "source": "tiles.tsj"}], "layers": [{"type": "tilelayer", "id": 1, "name": "Ground", )" +
           ground + R"(}, {"type": "objectgroup", "id": 2, "name": "Objects", "objects": [)" + objects + "]}]}";
}
// The type is the name of the template to place. The name and id are fixed because many cases
// expect the message to contain "Thing" (id 7), so a change here has to be made in their expected
// texts too.
std::string object(const std::string& type, const std::string& properties = "") {
    return R"({"id": 7, "name": "Thing", "type": ")" + type + R"(", "x": 64, "y": 64, "width": 64, "height": 64, "properties": [)" +
           properties + "]}";
}
// nested(2) gives [[]]. The brackets are balanced, so at a depth of 200000 the text is still valid
// JSON and only its depth can be the reason to refuse it.
std::string nested(int depth) { return std::string(depth, '[') + std::string(depth, ']'); }
std::string colliders(int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += (i ? ", " : "") + std::string(R"({"box": [1, 1]})");
    return s;
}

// `n` placed objects of template `type`, ids from 7.
std::string objects(const std::string& type, int n) {
    // Counting from 7 lets a message show which object went over a limit: with 129 rocks the last
    // has id 7 + 128 = 135, the first one past the 128 dynamic bodies allowed.
    std::string s;
    for (int i = 0; i < n; ++i)
        s += std::string(i ? ", " : "") + R"({"id": )" + std::to_string(7 + i) + R"(, "name": "Thing", "type": ")" + type + R"(", "x": 64, "y": 64})";
    return s;
}
// A template of `n` outlined world labels (each has a behaviour).
std::string labels(int n) {
    // The object holding the children counts as well, so labels(300) makes the 301 objects that
    // the expected message states.
    std::string s = R"({"children": [)";
    for (int i = 0; i < n; ++i) s += (i ? ", " : "") + std::string(R"({"text": {"text": "x"}, "behaviours": [{"class": "TextOutLine"}]})");
    return s + "]}";
}
// Puts the behaviours on a single object, unlike labels(), so the limit on behaviours is reached
// with an object count of one.
std::string behaviours(int n) {
    std::string s = R"({"text": {"text": "x"}, "behaviours": [)";
    for (int i = 0; i < n; ++i) s += (i ? ", " : "") + std::string(R"({"class": "TextOutLine"})");
    return s + "]}";
}
// Templates T0 ... T(n-1), each leaving the next behind when it goes.
std::vector<std::pair<std::string, std::string>> chain(int n) {
    // chain(3) gives T0 leaving T1, T1 leaving T2, and T2 as an empty template that ends the
    // chain. No template refers back to an earlier one, so the depth alone is at fault and not a
    // cycle.
    std::vector<std::pair<std::string, std::string>> files;
    for (int i = 0; i < n; ++i)
        files.push_back({"templates/T" + std::to_string(i) + ".json",
                         i + 1 < n ? R"({"leaves": "T)" + std::to_string(i + 1) + R"("})" : "{}"});
    return files;
}

// A picture placed by a scene object, and the SVG text behind it.
std::vector<std::pair<std::string, std::string>> picture(const std::string& svg) {
    // The image path is relative to the scene's folder, so ../pictures/p.svg leads to the file
    // written first. Messages name it from the asset folder, as pictures/p.svg.
    return {{"pictures/p.svg", svg},
            {"scenes/Case.tmj", map(object("Smoke", R"({"name": "image", "type": "file", "value": "../pictures/p.svg"})"))}};
}
// The root element counts towards the limit on elements: 2001 circles inside it make the 2002 that
// the message reports. Width and height are given so that a picture is refused for its body and
// not for lacking a size.
std::string svg(const std::string& body) {
    return R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100">)" + body + "</svg>";
}
// Keeps oversized inputs short in the table. It adds no separator, so the text passed in brings
// its own, like the leading blank in " 1 2" that keeps path numbers apart.
std::string repeat(const std::string& s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += s;
    return out;
}

// One bad input and the texts its message must contain. The files are written in the order given,
// and scenes/Case.tmj has to be among them because that is the scene the test starts.
struct Case {
    const char* name;
    std::vector<std::pair<std::string, std::string>> files;  // written into the asset folder
    std::vector<std::string> says;                           // file, object, field, reason
};

// Limits are mostly overstepped by a little, such as 65 behaviours where 64 are allowed, so that a
// limit moved by accident shows up. Some sizes are picked for their arithmetic instead: 65536 x
// 65536 is 2^32, which wraps to 0 in 32 bits and would then agree with the empty data array. A
// firstgid of 2147483000 leaves only 647 further ids below the largest signed 32-bit number. When
// a limit or a message of the loader changes, the expected texts here must follow.
std::vector<Case> cases() {
    // Left open on purpose: a case appends its tile and the closing brackets.
    const std::string tiles = R"({"type": "tileset", "tilecount": 1, "tiles": [)";
    return {
        {"deep nesting", {{"scenes/Case.tmj", R"({"orientation": "orthogonal", "layers": )" + nested(200000) + "}"}},
         {"scenes/Case.tmj", "nested more than 64 deep"}},
        {"a tile layer of 65536 x 65536", {{"scenes/Case.tmj", map("", "", R"("width": 65536, "height": 65536, "data": [])")}},
         {"scenes/Case.tmj", "\"Ground\"", "\"width\""}},
        {"width times height past 32 bits", {{"scenes/Case.tmj", map("", "", R"("width": 2048, "height": 2048, "data": [])")}},
         {"scenes/Case.tmj", "\"Ground\"", "\"width\"", "tiles in one layer"}},
        {"a negative tile id", {{"scenes/Case.tmj", map("", "", R"("width": 2, "height": 2, "data": [0, -1, 1, 1])")}},
         {"scenes/Case.tmj", "\"Ground\"", "\"data\"", "tile ids"}},
        {"a tile id no tileset has", {{"scenes/Case.tmj", map("", "", R"("width": 2, "height": 2, "data": [0, 4294967295, 1, 1])")}},
         {"scenes/Case.tmj", "\"Ground\"", "\"data\"", "no tileset has"}},
        {"firstgid near 2^31",
         {{"scenes/Case.tmj", R"({"orientation": "orthogonal", "tilesets": [{"firstgid": 2147483000, "source": "tiles.tsj"}]})"}},
         {"scenes/Case.tmj", "tileset", "\"firstgid\""}},
        {"a negative id in the tileset", {{"scenes/tiles.tsj", tiles + R"({"id": -5, "image": "a.svg"}]})"}, {"scenes/Case.tmj", map("")}},
         {"scenes/tiles.tsj", "tile", "\"id\""}},
        {"a missing tileset",
         {{"scenes/Case.tmj", R"({"orientation": "orthogonal", "tilesets": [{"firstgid": 1, "source": "nothere.tsj"}]})"}},
         {"scenes/Case.tmj", "tileset", "\"source\"", "nothere.tsj", "cannot open"}},
        {"a tileset field of the wrong type", {{"scenes/tiles.tsj", tiles + R"({"id": 0, "image": "a.svg", "imagewidth": "wide"}]})"}, {"scenes/Case.tmj", map("")}},
         {"scenes/tiles.tsj", "tile", "\"imagewidth\""}},
        {"tilewidth 0", {{"scenes/Case.tmj", map("", "").replace(map("").find("64"), 2, "0")}},
         {"scenes/Case.tmj", "\"tilewidth\""}},
        {"scale 0 on a polygon", {{"templates/Wedge.json", R"({"colliders": [{"polygon": [[0, 0], [1, 0], [0, 1]]}]})"},
                                   {"scenes/Case.tmj", map(object("Wedge", R"({"name": "scaleX", "type": "float", "value": 0})"))}},
         {"scenes/Case.tmj", "\"Thing\" (id 7)", "\"colliders\"", "no area"}},
        {"a huge scale", {{"scenes/Case.tmj", map(object("Marker", R"({"name": "scaleY", "type": "float", "value": 1000000})"))}},
         {"scenes/Case.tmj", "\"Thing\" (id 7)", "\"scaleY\""}},
        {"a collinear polygon", {{"templates/Wedge.json", R"({"colliders": [{"polygon": [[0, 0], [1, 1], [2, 2]]}]})"}, {"scenes/Case.tmj", map(object("Wedge"))}},
         {"templates/Wedge.json", "\"Wedge\"", "\"colliders\"", "no area"}},
        {"a polygon scaled flat", {{"templates/Wedge.json", R"({"scale": [1, 0], "colliders": [{"polygon": [[0, 0], [1, 0], [0, 1]]}]})"}, {"scenes/Case.tmj", map(object("Wedge"))}},
         {"templates/Wedge.json", "\"Wedge\"", "\"colliders\"", "no area"}},
        {"a chain with equal points", {{"templates/Rail.json", R"({"colliders": [{"chain": [[0, 0], [0, 0], [1, 0]]}]})"}, {"scenes/Case.tmj", map(object("Rail"))}},
         {"templates/Rail.json", "\"Rail\"", "\"colliders\"", "neighbouring points"}},
        {"a loop of two points", {{"templates/Rail.json", R"({"colliders": [{"chain": [[0, 0], [1, 0]], "loop": true}]})"}, {"scenes/Case.tmj", map(object("Rail"))}},
         {"templates/Rail.json", "\"Rail\"", "\"colliders\"", "3 points"}},
        {"a negative radius", {{"templates/Ball.json", R"({"colliders": [{"circle": -1}]})"}, {"scenes/Case.tmj", map(object("Ball"))}},
         {"templates/Ball.json", "\"Ball\"", "\"colliders\"", "radius"}},
        {"an empty animator name", {{"templates/Anim.json", R"({"animator": ""})"}, {"scenes/Case.tmj", map(object("Anim"))}},
         {"templates/Anim.json", "\"Anim\"", "\"animator\"", "not a file name"}},
        {"an animator name that is a folder", {{"templates/Anim.json", R"({"animator": "Folder"})"}, {"animations/Folder/x", ""}, {"scenes/Case.tmj", map(object("Anim"))}},
         {"templates/Anim.json", "\"Anim\"", "\"animator\"", "not a file"}},
        {"an animator name with a folder", {{"templates/Anim.json", R"({"animator": "../templates/Star.json"})"}, {"scenes/Case.tmj", map(object("Anim"))}},
         {"templates/Anim.json", "\"Anim\"", "\"animator\"", "not a file name"}},
        {"a 300-character image name",
         {{"scenes/Case.tmj", map(object("Smoke", R"({"name": "image", "type": "file", "value": ")" + std::string(300, 'x') + R"(.svg"})"))}},
         {"scenes/Case.tmj", "\"Thing\" (id 7)", "\"image\"", "longer than"}},
        {"thousands of colliders", {{"templates/Many.json", R"({"colliders": [)" + colliders(3000) + "]}"}, {"scenes/Case.tmj", map(object("Many"))}},
         {"templates/Many.json", "\"Many\"", "\"colliders\"", "more than 64"}},
        {"a template without the object its behaviour needs",
         {{"templates/Bare.json", R"({"behaviours": [{"class": "Star"}]})"}, {"scenes/Case.tmj", map(object("Bare"))}},
         {"scenes/Case.tmj", "\"Thing\" (id 7) from template \"Bare\"", "\"StarObject\"", "not set, and Star needs it"}},
        {"a map hero without its properties", {{"scenes/Case.tmj", map(object("MapHero"))}},
         {"scenes/Case.tmj", "\"Thing\" (id 7)", "\"CameraObject\"", "not set, and PlayerLevel needs it"}},
        {"a float where an int goes", {{"templates/Big.json", R"({"sprite": {"image": "a.svg", "order": 1e20}})"}, {"scenes/Case.tmj", map(object("Big"))}},
         {"templates/Big.json", "\"/sprite/order\"", "out of range", "\"Thing\" (id 7)"}},
        {"a number overflow in a nested template",
         {{"templates/Inner.json", R"({"position": [1e999, 0]})"}, {"templates/Outer.json", R"({"behaviours": [{"class": "Troll", "fields": {"Dimound": "Inner"}}]})"},
          {"scenes/Case.tmj", map(object("Outer"))}},
         {"templates/Inner.json", "not valid JSON", "\"Troll.Dimound\""}},
        {"an object property without a value", {{"scenes/Case.tmj", map(object("Marker", R"({"name": "tag", "type": "string"})"))}},
         {"scenes/Case.tmj", "\"Thing\" (id 7)", "\"tag\"", "no value"}},
        {"a chain of 3000 templates, each leaving the next", [] {
             // An initialiser can't hold statements, so this lambda is called on the spot to add
             // the scene to the generated templates. With 16 levels allowed, the loader should
             // give up at T16, the seventeenth template, and the message names both that one and
             // T0, where the chain began.
             auto files = chain(3000);
             files.push_back({"scenes/Case.tmj", map(object("T0"))});
             return files;
         }(),
         {"scenes/Case.tmj", "\"Thing\" (id 7)", "templates/T0.json", "templates/T16.json", "nest more than 16 deep"}},
        {"two heroes", {{"scenes/Case.tmj", map(objects("Hero", 2))}},
         {"scenes/Case.tmj", "\"Thing\"", "\"Player\"", "2 objects with the Player behaviour; a scene holds at most 1"}},
        {"a template of 65 behaviours", {{"templates/Busy.json", behaviours(65)}, {"scenes/Case.tmj", map(object("Busy"))}},
         {"templates/Busy.json", "\"behaviours\"", "65 behaviours in one template; at most 64"}},
        {"a template of 300 outlined labels", {{"templates/Labels.json", labels(300)}, {"scenes/Case.tmj", map(object("Labels"))}},
         {"templates/Labels.json", "\"children\"", "301 objects in one template; at most 256"}},
        {"129 rocks on one spot", {{"scenes/Case.tmj", map(objects("Rock", 129))}},
         {"scenes/Case.tmj", "\"Thing\" (id 135)", "\"body\"", "more than 128 dynamic bodies in one scene"}},
        {"257 outlined labels", {{"scenes/Case.tmj", map(objects("WorldLabel", 257))}},
         {"scenes/Case.tmj", "\"TextOutLine\"", "257 objects with the TextOutLine behaviour; a scene holds at most 256"}},
        {"4097 objects", {{"scenes/Case.tmj", map(objects("Marker", 4097))}},
         {"scenes/Case.tmj", "\"objects\"", "more than 4096 objects in one scene"}},
        // Pictures the rasteriser would spend minutes and gigabytes on.
        {"a 161-byte line of 0.01 dashes",
         picture(svg(R"(<line x1="0" y1="0" x2="100000" y2="0" stroke="#000" stroke-dasharray="0.01"/>)")),
         {"scenes/Case.tmj", "\"Thing\" (id 7)", "\"sprite.image\"", "picture \"pictures/p.svg\"", "a dash pattern of 0.01"}},
        {"a picture over 1 MB", picture(svg("<!--" + std::string(1100000, ' ') + "-->")),
         {"picture \"pictures/p.svg\"", "bytes; a picture may have 1048576"}},
        {"2001 circles", picture(svg(repeat(R"(<circle cx="5" cy="5" r="9"/>)", 2001))),
         {"picture \"pictures/p.svg\"", "2002 elements; a picture may have 2000"}},
        {"257 gradient stops", picture(svg("<linearGradient>" + repeat(R"(<stop offset="0"/>)", 257) + "</linearGradient>")),
         {"picture \"pictures/p.svg\"", "257 gradient stops"}},
        {"a path of 40002 numbers", picture(svg(R"(<path d="M0 0)" + repeat(" 1 2", 20001) + R"("/>)")),
         {"picture \"pictures/p.svg\"", "numbers (path points, coordinates); a picture may have 40000"}},
        {"a picture that is no SVG", picture("garbage"),
         {"picture \"pictures/p.svg\"", "no <svg> element with a size"}},
        {"a layer that is no object", {{"scenes/Case.tmj", R"({"orientation": "orthogonal", "layers": [3]})"}},
         {"scenes/Case.tmj", "\"layers\""}},
    };
}

// Runs the built game as a separate process for each case, since the exit code is part of what is
// checked and a crash must not take the test program with it. Assets and the data folder are made
// anew inside the loop, so a broken file from one case can't affect the next.
TEST(LoaderLimits, EachBadFileStopsTheGameWithExitThreeNamingFileObjectAndField) {
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.name);
        Assets a;
        for (auto& [rel, text] : c.files) {
            // A case may write into a folder the assets don't have yet, such as animations/Folder,
            // and the output stream would not create it.
            fs::create_directories(fs::path(a.dir.file(rel)).parent_path());
            a.put(rel, text);
        }
        TempDir data;
        // popen reads standard output only, so 2>&1 brings error messages into the same text. The
        // dummy audio driver lets the game start on a machine without a sound device. TI_BINARY
        // has to be a string literal, as it is joined to its neighbours at compile time.
        std::string cmd = "THREE_ISLES_ASSET_DIR=" + a.dir.path() + " SDL_AUDIODRIVER=dummy " TI_BINARY
                          " --headless --scene Case --frames 3 --data-dir " + data.path() + " 2>&1";
        std::string out;
        FILE* p = popen(cmd.c_str(), "r");
        char buf[4096];
        // Reads until the game closes its end, before pclose waits for it. A game with more to
        // print than the pipe holds would otherwise block or be cut off. The buffer has no
        // terminating zero, hence the length passed to append.
        for (size_t n; (n = fread(buf, 1, sizeof buf, p)) > 0;) out.append(buf, n);
        int st = pclose(p);
        // The exit code means something only if the process ended by itself, so this comes before
        // WEXITSTATUS. The command runs through a shell, which may instead report a killed game as
        // 128 plus the signal number, for example 139 for a segmentation fault; the comparison
        // with 3 catches that. Being an ASSERT, it also ends the whole loop, while the EXPECT
        // checks let later cases run.
        ASSERT_TRUE(WIFEXITED(st)) << "ended by a signal: " << out;
        EXPECT_EQ(WEXITSTATUS(st), 3) << out;
        // Each text is searched for separately, so their order in the message is free and one
        // failure still shows which others are absent.
        for (const std::string& s : c.says) EXPECT_NE(out.find(s), std::string::npos) << "\"" << s << "\" not in: " << out;
    }
}

}  // namespace
