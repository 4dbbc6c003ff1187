// A run killed at random moments while it saves every frame must leave a
// whole save file behind: the one of its last finished save or the next one.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <random>

#include "StoreWorld.h"

namespace {

using namespace progress_test;

// Written by the child, read by the parent once the child is dead.
struct Shared {
    std::atomic<int32_t> saved;  // Coins as of the child's last finished save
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

PLayerData withCoins(int32_t coins) {
    PLayerData d;
    d.Coins = coins;
    return d;
}

TEST(SaveCrash, KilledRunsLeaveTheLastSaveOrTheNextOne) {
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
        ASSERT_TRUE(coins == last || (saves > 0 && coins == last + 1))
            << "kill " << kill << ": the file holds " << coins << " coins, the last finished save " << last;
        ASSERT_EQ(*read.data, withCoins(coins)) << "kill " << kill;
        ASSERT_GE(coins, floor) << "kill " << kill;
        floor = coins;
        killedMidRun += saves > 0;
    }
    ::munmap(mem, sizeof(Shared));
    // The kills must have met running children, not only ones starting up.
    EXPECT_GT(killedMidRun, 100);
    EXPECT_GT(floor, 0);
    resetCounters();
}

}  // namespace
