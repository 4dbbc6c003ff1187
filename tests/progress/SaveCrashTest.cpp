// A run killed at random moments while it saves every frame must leave a
// whole save file behind: one of the records it handed to its writer, never
// one older than what the file held before.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <random>

#include "../engine/Emulation.h"
#include "StoreWorld.h"
#include "map/PlayerLevel.h"
#include "progress/LevelGrid.h"

namespace {

using namespace progress_test;

// Written by the child, read by the parent once the child is dead.
struct Shared {
    std::atomic<int32_t> saved;  // Coins as of the child's last save, handed to the writer
    std::atomic<int64_t> saves;
};

// Runs after the store in every frame (it is made after the boot store), so
// Coins is what the store has just saved; a coin every third frame changes
// the bytes and so takes the flushed path too.
struct Bumper : engine::Behaviour {
    TI_BEHAVIOUR(Bumper)
    Shared* shared = nullptr;
    int frames = 0;
    void update() override {
        shared->saved = ControlGame::Coins;
        ++shared->saves;
        if (++frames % 3 == 0) ControlGame::AddCoins(1);
    }
};

[[noreturn]] void runChild(const std::string& dataDir, Shared* shared) {
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    try {
        StoreWorld w(dataDir);
        w.boot();
        w.load("Field");
        engine::Object* o = w->createObject("Bumper");
        auto bumper = std::make_unique<Bumper>();
        bumper->shared = shared;
        w->addBehaviour(*o, std::move(bumper));
        w->activate(*o);
        for (int i = 0; i < 1000000; ++i) w->frame();
    } catch (...) {
    }
    ::_exit(3);  // only a kill should end the child
}

// The map's open flags are class-wide: a child forked after an earlier one
// starts from a fresh run's state, as the loaded save decides.
void resetMap() {
    resetCounters();
    for (int i = 1; i <= grid::kIslandCount; ++i)
        for (int n = 2; n <= grid::kPlaceCount; ++n) PlayerLevel::flag(i, n) = false;
}

PLayerData withCoins(int32_t coins) {
    PLayerData d;
    d.Coins = coins;
    return d;
}

TEST(SaveCrash, KilledRunsLeaveAWholeRecordTheyHandedNeverAnOlderOne) {
    TI_SKIP_UNDER_EMULATION("the children are killed within 25 ms of the wall clock, before an emulated one has booted");
    TempDir dir;
    const std::string file = dir.file("PlayerData.dat");
    put(file, writeSaveRecord(withCoins(0)));
    resetCounters();

    void* mem = ::mmap(nullptr, sizeof(Shared), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(mem, MAP_FAILED);
    auto* shared = new (mem) Shared{};

    std::mt19937 rng(1207);
    std::uniform_int_distribution<int> delayMicros(0, 25000);
    int32_t floor = 0;  // what the file held before this child; each child loads it
    int killedMidRun = 0;
    for (int kill = 0; kill < 200; ++kill) {
        shared->saved = -1;
        shared->saves = 0;
        pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) runChild(dir.path(), shared);
        // Every other kill counts its delay from the child's first save, so
        // that a loaded machine, slow to start children, still meets them
        // mid-run; the others may land while the child is starting up.
        if (kill % 2 == 0)
            for (int i = 0; i < 400000 && shared->saves == 0; ++i) ::usleep(50);
        ::usleep(static_cast<useconds_t>(delayMicros(rng)));
        ::kill(pid, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "kill " << kill << ": the child ended by itself";

        SaveReadResult read = readSaveRecord(contents(file));
        ASSERT_TRUE(read) << "kill " << kill << ": " << describe(read.error);
        const int64_t saves = shared->saves;
        const int32_t last = saves ? shared->saved.load() : floor;
        const int32_t coins = read.data->Coins;
        // The writer may lag behind the frames, but every count from the
        // child's start to its last save (or the one it was making) was handed.
        ASSERT_TRUE(coins >= floor && coins <= last + (saves > 0 ? 1 : 0))
            << "kill " << kill << ": the file holds " << coins << " coins; the child started from " << floor
            << " and last saved " << last;
        ASSERT_EQ(*read.data, withCoins(coins)) << "kill " << kill;
        floor = coins;
        killedMidRun += saves > 0;
    }
    ::munmap(mem, sizeof(Shared));
    // The kills must have met running children, not only ones starting up.
    EXPECT_GE(killedMidRun, 100);
    EXPECT_GT(floor, 0);
    resetCounters();
}

// ---- Purchases ----

constexpr int32_t kPurse = 1000;

struct Buying {
    std::atomic<int64_t> frames;                 // frames the buyer has finished
    std::atomic<int64_t> firstBuyAt, lastBuyAt;  // the frame counts then; 0 until then
};

// Buys levels 2 to 8 of island 1 on the game's own map, one after the other,
// as a player would: stand on the spot, use "buy", walk off.
[[noreturn]] void runBuyer(const std::string& dataDir, Buying* shared) {
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    try {
        engine::Registry registry;
        game::registerBehaviours(registry);
        engine::Engine::Options o;
        o.assetDir = TI_SOURCE_DIR "/assets";
        o.dataDir = dataDir;
        engine::Engine e(registry, o);
        e.log().echo = false;
        game::boot(e);
        std::string error;
        if (!e.loadSceneNow(std::string(grid::kIslands[0].mapScene), &error)) ::_exit(4);
        // Frames a little apart, as a game's are, so that a kill aimed at
        // a frame lands near it rather than many frames later.
        auto frame = [&] {
            e.frame();
            ++shared->frames;
            ::usleep(200);
        };
        frame();
        engine::Object* hero = e.find("MapHero");
        auto stand = [&](float x) {
            engine::Vec3 p = hero->position();
            hero->setPosition({x, p.y, p.z});
            frame();
        };
        for (int n = 2; n <= 8; ++n) {
            stand(e.findWithTag(std::string(grid::tag::kSpots[n - 1]))->position().x);
            e.input().buttonEvent("buy", true);
            frame();
            e.input().buttonEvent("buy", false);
            frame();
            if (n == 2) shared->firstBuyAt = shared->frames.load();
            stand(e.findWithTag("Level1")->position().x + 2.5f);
        }
        e.flush();  // as quitting does: the last purchase is on disk before it counts as done
        shared->lastBuyAt = shared->frames.load();
        for (;;) frame();
    } catch (...) {
    }
    ::_exit(3);
}

// What a whole number of purchases leaves: levels 2..k open and their prices
// paid, the boss of island 1 open only once all seven are; nothing else.
bool wholeSteps(const PLayerData& d, std::string& why) {
    int k = 1;
    int32_t paid = 0;
    const int32_t* levels[] = {&d.level2, &d.level3, &d.level4, &d.level5, &d.level6, &d.level7, &d.level8};
    for (int n = 2; n <= 8; ++n) {
        if (*levels[n - 2] == 1 && k == n - 1) k = n, paid += grid::place(1, n).price;
        else if (*levels[n - 2] != 0) return why = "level" + std::to_string(n) + " open out of order", false;
    }
    if (d.Coins != kPurse - paid)
        return why = std::to_string(d.Coins) + " coins with levels 2 to " + std::to_string(k) + " open", false;
    if (d.level9 && k != 8) return why = "the boss open before levels 2 to 8", false;
    PLayerData rest = d;
    rest.Coins = rest.level2 = rest.level3 = rest.level4 = rest.level5 = rest.level6 = rest.level7 = rest.level8 =
        rest.level9 = 0;
    return rest == PLayerData{} || (why = "another counter changed", false);
}

TEST(SaveCrash, KilledPurchasesLeaveTheStateBeforeOrAfterAWholePurchase) {
    TempDir dir;
    const std::string file = dir.file("PlayerData.dat");
    void* mem = ::mmap(nullptr, sizeof(Buying), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(mem, MAP_FAILED);
    auto* shared = new (mem) Buying{};
    auto start = [&] {
        resetMap();
        PLayerData purse;
        purse.Coins = kPurse;
        put(file, writeSaveRecord(purse));
        shared->frames = shared->firstBuyAt = shared->lastBuyAt = 0;
        pid_t pid = ::fork();
        if (pid == 0) runBuyer(dir.path(), shared);
        return pid;
    };
    auto stop = [&](pid_t pid) {
        ::kill(pid, SIGKILL);
        int status = 0;
        ::waitpid(pid, &status, 0);
        return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    };

    // One run to the end tells in which frames the purchases happen.
    pid_t pid = start();
    ASSERT_GE(pid, 0);
    for (int i = 0; i < 20000 && !shared->lastBuyAt; ++i) ::usleep(1000);
    ASSERT_TRUE(stop(pid));
    ASSERT_GT(shared->lastBuyAt, 0) << "the buyer never finished";
    {
        SaveReadResult read = readSaveRecord(contents(file));
        ASSERT_TRUE(read);
        EXPECT_EQ(read.data->Coins, kPurse - 920);
        EXPECT_EQ(read.data->level9, 1);
    }
    // Kills land at a random frame of the purchases and a random moment in
    // it, however fast this machine runs the frames.
    std::mt19937 rng(4411);
    std::uniform_int_distribution<int64_t> atFrame(0, shared->lastBuyAt + 2);
    std::uniform_int_distribution<int> micros(0, 400);
    int midPurchases = 0;
    for (int kill = 0; kill < 100; ++kill) {
        pid = start();
        ASSERT_GE(pid, 0);
        const int64_t target = atFrame(rng);
        for (int i = 0; i < 200000 && shared->frames < target; ++i) ::usleep(50);
        ::usleep(static_cast<useconds_t>(micros(rng)));
        ASSERT_TRUE(stop(pid)) << "kill " << kill << ": the child ended by itself";
        SaveReadResult read = readSaveRecord(contents(file));
        ASSERT_TRUE(read) << "kill " << kill << ": " << describe(read.error);
        std::string why;
        ASSERT_TRUE(wholeSteps(*read.data, why)) << "kill " << kill << ": " << why;
        midPurchases += shared->firstBuyAt > 0 && shared->lastBuyAt == 0;
    }
    ::munmap(mem, sizeof(Buying));
    EXPECT_GT(midPurchases, 30) << "the kills must meet purchases under way";
    resetCounters();
}

}  // namespace
