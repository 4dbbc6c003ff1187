#pragma once
// The progress store: the class-wide progress counters, loaded from the save
// file before the store's first frame and written back every frame.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/render/Hud.h"
#include "engine/storage/SaveWriter.h"
#include "progress/PLayerData.h"

class ControlGame : public engine::Behaviour {
    TI_BEHAVIOUR(ControlGame)

    static int32_t Coins;
    static int32_t level1, level2, level3, level4, level5, level6, level7, level8, level9;
    static int32_t level1B, level2B, level3B, level4B, level5B, level6B, level7B, level8B, level9B;
    static int32_t level1C, level2C, level3C, level4C, level5C, level6C, level7C, level8C, level9C;
    static int32_t bossDead1, bossDead2, bossDead3;

    engine::Ref<engine::HudText> CoinsText;

    ControlGame();
    ~ControlGame() override;  // the writer finishes what it was handed

    void onLoad() override;
    void onStart() override;
    void update() override;

    void LoadGame();
    void SaveGame();

    // Adds a finished level's coins; the total stops at the largest 32-bit value.
    static void AddCoins(int32_t coins);

    // Saves now and flushes to disk (before quitting or going to the
    // background). Does nothing before the store has loaded, so that it never
    // writes counters that were not read from the file.
    void Flush();

    // Waits until the save file holds what the last save handed to the
    // writer (tests and benchmarks read the file after a frame).
    void WaitForWriter();

private:
    void readCounters();
    const std::string& savePath();
    bool keepUnreadable(std::string* error);
    void showCoins();
    void noteOutcome();

    bool removed_ = false;  // a second store, going at the end of the frame
    bool keeper_ = false;   // the one store of this run
    bool loaded_ = false;
    bool saveFailing_ = false;  // warned already; quiet until a save succeeds
    bool keepPending_ = false;  // an unreadable file still sits at the save path
    bool flushNext_ = false;
    std::optional<PLayerData> handed_;  // the counters last given to the writer
    std::optional<PLayerData> flushed_;  // ... and last given with a flush
    std::unique_ptr<engine::SaveWriter> writer_;
    std::string savePath_;
    std::string keptAs_;  // where the unreadable file went
};
