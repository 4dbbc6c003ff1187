// The headless runner, run as a player or a script would run it.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <filesystem>
#include <sstream>

#include "../engine/Emulation.h"
#include "../engine/TempDir.h"

namespace {

// The outcome of one run. `status` is the exit status, or -1 when the command did not exit on its
// own; `out` holds stdout and stderr mixed together.
struct Result {
    int status;
    std::string out;
};

Result run(const std::string& args, const std::string& env = "") {
    // A shell reads this line, so `env` may be variable assignments or a whole command such as
    // `env -u HOME`, which then takes the assignments after it as its own arguments. Callers quote
    // inside `args` themselves. 2>&1 brings the error messages into the pipe, since popen reads
    // stdout alone.
    std::string cmd = env + " THREE_ISLES_ASSET_DIR=" TI_FIXTURE_DIR "/engine SDL_AUDIODRIVER=dummy " TI_BINARY " " + args + " 2>&1";
    Result r{0, {}};
    FILE* p = popen(cmd.c_str(), "r");
    char buf[4096];
    // The pipe is read to its end before pclose; closing it while the runner still writes could
    // end the runner with SIGPIPE and change the status under test.
    for (size_t n; (n = fread(buf, 1, sizeof buf, p)) > 0;) r.out.append(buf, n);
    int st = pclose(p);
    // pclose returns a wait status, not the exit code, so the code has to be unpacked before it
    // can be compared with 1 or 2.
    r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    return r;
}

// A file that cannot be opened comes back as empty text, not as an error, so callers must also
// check what they got.
std::string slurp(const std::string& path) {
    std::ifstream in(path);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

TEST(Runner, ExitStatusTellsUsageAndLoadErrors) {
    TempDir dir;
    std::string data = " --data-dir " + dir.path();
    struct Case {
        std::string args;
        int status;
        // One piece of text that must occur in the output. A run with two things to check is
        // therefore listed twice, as the unknown scene is: once for the start of the message and
        // once for a scene name in its list.
        const char* says;
    } cases[] = {
        {"--headless --scene Crowd --frames 5" + data, 0, ""},
        {"--bogus", 2, "--help"},
        {"--headless --frames x", 2, "--frames"},
        {"--headless --scene NoSuchScene --frames 5" + data, 2, "unknown scene \"NoSuchScene\"; the scenes are: "},
        {"--headless --scene NoSuchScene --frames 5" + data, 2, "Crowd"},
        {"--headless --record x.input --frames 5" + data, 2, "--record"},
        {"--headless --data-dir '' --frames 5", 2, "--data-dir needs a folder"},
        {"--headless --scene Crowd --frames 3 --screenshot 1:/no/such/folder/x.png" + data, 1, "/no/such/folder/x.png"},
        {"--headless --scene Crowd --input /no/such/script" + data, 2, "/no/such/script"},
        {"--headless --scene Crowd --input " + dir.path() + data, 2, "is a folder"},
    };
    for (auto& c : cases) {
        Result r = run(c.args);
        EXPECT_EQ(r.status, c.status) << c.args << "\n" << r.out;
        EXPECT_NE(r.out.find(c.says), std::string::npos) << c.args << "\n" << r.out;
        // Status 2 means the command line or the script was refused, and that has to take exactly
        // one line. A full usage text or a second message would add newlines and fail here. Status
        // 1 is not held to this.
        if (c.status == 2) {
            EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 1) << "one line: " << r.out;
        }
    }
}

// A folder without the game's assets is named; no per-user folder (HOME unset)
// plays on without keeping progress, after one warning, and leaves nothing behind.
TEST(Runner, MissingAssetsAreNamedAndNoHomePlaysWithoutSaving) {
    // run() is not used here because it sets THREE_ISLES_ASSET_DIR itself, after the caller's
    // `env`, and the later assignment would win.
    std::string cmd = "THREE_ISLES_ASSET_DIR=/no/such/assets " TI_BINARY " --headless --frames 2 2>&1";
    FILE* p = popen(cmd.c_str(), "r");
    char buf[512];
    std::string out;
    for (size_t n; (n = fread(buf, 1, sizeof buf, p)) > 0;) out.append(buf, n);
    // This is the raw wait status, so death by a signal would pass as well; the check for the
    // folder's name below makes sure the runner said what was wrong.
    EXPECT_NE(pclose(p), 0);
    EXPECT_NE(out.find("/no/such/assets"), std::string::npos) << out;

    TempDir tmp;
    // A shell assignment can set a variable but not remove it, hence `env -u`. TMPDIR points into
    // a folder of this test's own, so whatever the run leaves in the temporary folder can be seen
    // afterwards.
    Result home = run("--headless --scene Crowd --frames 5", "env -u HOME -u XDG_DATA_HOME -u THREE_ISLES_DATA_DIR TMPDIR=" + tmp.path());
    EXPECT_EQ(home.status, 0) << home.out;
    EXPECT_EQ(std::count(home.out.begin(), home.out.end(), '\n'), 1) << home.out;
    EXPECT_NE(home.out.find("without keeping progress"), std::string::npos) << home.out;
    EXPECT_TRUE(std::filesystem::is_empty(tmp.path())) << "the throwaway folder goes with the run";
}

// The loader says which libraries it maps: a headless run maps no picture, font
// or sound library; a screenshot opens the picture and font ones when it is due.
TEST(Runner, HeadlessRunsOpenTheMediaLibrariesOnlyForAScreenshot) {
    TI_SKIP_UNDER_EMULATION("the emulated loader need not list what it maps");
    TempDir dir;
    std::string data = " --data-dir " + dir.path();
    struct Case {
        std::string args;
        bool image, font, sound;
    } cases[] = {
        {"--headless --scene Crowd --frames 5" + data, false, false, false},
        {"--headless --scene Crowd --frames 5 --screenshot 3:" + dir.file("shot.png") + data, true, true, false},
    };
    for (auto& c : cases) {
        // LD_DEBUG=files makes the dynamic loader report on stderr the files it maps, and run()
        // catches that in `out`. The names searched for below stop before the version suffix, so
        // another library version still matches.
        Result r = run(c.args, "LD_DEBUG=files");
        // A run that failed early would have mapped few libraries and made the `false`
        // expectations hold for the wrong reason, so the test stops here.
        ASSERT_EQ(r.status, 0) << c.args << "\n" << r.out;
        EXPECT_EQ(r.out.find("file=libSDL2_image") != std::string::npos, c.image) << c.args;
        EXPECT_EQ(r.out.find("file=libSDL2_ttf") != std::string::npos, c.font) << c.args;
        EXPECT_EQ(r.out.find("file=libSDL2_mixer") != std::string::npos, c.sound) << c.args;
    }
    EXPECT_TRUE(std::ifstream(dir.file("shot.png")).good());
}

TEST(Runner, HelpListsEveryOption) {
    Result r = run("--help");
    EXPECT_EQ(r.status, 0);
    // The list mixes options with key names and a gamepad line. Each needs to occur somewhere in
    // the help, so its order and wording may change freely.
    for (const char* opt : {"--headless", "--scene", "--frames", "--input", "--seed", "--data-dir", "--trace", "--screenshot",
                            "--windowed", "--fullscreen", "--record", "--mute", "--log", "--version",
                            "Return", "Escape", "Gamepad:", "Start pause"})
        EXPECT_NE(r.out.find(opt), std::string::npos) << opt;
}

TEST(Runner, BadScriptLineIsNamed) {
    TempDir dir;
    std::string script = dir.file("bad.txt");
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // runner opens it. The bad line is the third, after a comment and a good line, which shows
    // that comment lines count in the reported number.
    std::ofstream(script) << "# a comment\n10 Hor 0.5\n12 Jump sideways\n";
    Result r = run("--headless --scene Crowd --frames 20 --data-dir " + dir.path() + " --input " + script);
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.out.find("bad.txt:3"), std::string::npos) << r.out;
}

// Values that a plain range check or an unsigned read would let through.
TEST(Runner, ScriptValuesOutsideTheirRangeAreRefused) {
    TempDir dir;
    // A NaN is neither below -1 nor above 1, so a test for being outside the range does not catch
    // it; "-1" read as an unsigned number wraps round to a huge one instead of failing.
    struct Case {
        const char* text;
        const char* says;
    } cases[] = {
        {"10 Hor nan\n", "bad.txt:1"},
        {"10 Hor -nan\n", "bad.txt:1"},
        {"10 Hor inf\n", "bad.txt:1"},
        {"# three-isles input 1 seed=-1\n", "bad seed"},
        {"# three-isles input 1 seed=+5\n", "bad seed"},
    };
    for (auto& c : cases) {
        std::string script = dir.file("bad.txt");
        std::ofstream(script) << c.text;
        Result r = run("--headless --scene Crowd --frames 5 --data-dir " + dir.path() + " --input " + script);
        EXPECT_EQ(r.status, 2) << c.text << r.out;
        EXPECT_NE(r.out.find(c.says), std::string::npos) << c.text << r.out;
    }
}

TEST(Runner, SameSeedAndScriptGiveTheSameTrace) {
    TempDir dir;
    std::string script = dir.file("in.txt");
    // The scene and the seed come from the script's first line, so the command below names
    // neither. Space goes down at frame 30 and up at 31, and the last axis value holds to the end
    // of the run.
    std::ofstream(script) << "# three-isles input 1 scene=Crowd seed=7\n0 Hor 1\n30 Space down\n31 Space up\n60 Hor -0.5\n";
    std::string traces[2];
    for (int i = 0; i < 2; ++i) {
        // A trace file for each run, t0.jsonl and t1.jsonl, while the data folder is shared: what
        // the first run saves there is present for the second.
        std::string trace = dir.file("t" + std::to_string(i) + ".jsonl");
        Result r = run("--headless --frames 300 --data-dir " + dir.path() + " --input " + script + " --trace " + trace);
        ASSERT_EQ(r.status, 0) << r.out;
        traces[i] = slurp(trace);
    }
    EXPECT_EQ(traces[0], traces[1]);
    // One line a frame, numbered from 0, so the last of 300 is frame 299. The count also rules out
    // two missing traces, which would compare equal above.
    EXPECT_EQ(std::count(traces[0].begin(), traces[0].end(), '\n'), 300);
    EXPECT_NE(traces[0].find("\"frame\":299,\"scene\":\"Crowd\""), std::string::npos);
    // The bodies moved: the digest of the first and the last frame differ.
    auto first = traces[0].substr(0, traces[0].find('\n'));
    auto last = traces[0].substr(traces[0].rfind('\n', traces[0].size() - 2) + 1);
    EXPECT_NE(first.substr(first.find("digest")), last.substr(last.find("digest")));
}

}  // namespace
