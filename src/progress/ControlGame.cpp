#include "progress/ControlGame.h"

#include <algorithm>
#include <limits>

#include "enemies/Boss.h"
#include "engine/core/Engine.h"
#include "progress/LevelGrid.h"
#include "progress/PLayerData.h"
#include "progress/StoreCounters.h"

ControlGame::ControlGame() = default;
ControlGame::~ControlGame() = default;

int32_t ControlGame::Coins = 0;
int32_t ControlGame::level1 = 0, ControlGame::level2 = 0, ControlGame::level3 = 0, ControlGame::level4 = 0,
        ControlGame::level5 = 0, ControlGame::level6 = 0, ControlGame::level7 = 0, ControlGame::level8 = 0,
        ControlGame::level9 = 0;
int32_t ControlGame::level1B = 0, ControlGame::level2B = 0, ControlGame::level3B = 0, ControlGame::level4B = 0,
        ControlGame::level5B = 0, ControlGame::level6B = 0, ControlGame::level7B = 0, ControlGame::level8B = 0,
        ControlGame::level9B = 0;
int32_t ControlGame::level1C = 0, ControlGame::level2C = 0, ControlGame::level3C = 0, ControlGame::level4C = 0,
        ControlGame::level5C = 0, ControlGame::level6C = 0, ControlGame::level7C = 0, ControlGame::level8C = 0,
        ControlGame::level9C = 0;
int32_t ControlGame::bossDead1 = 0, ControlGame::bossDead2 = 0, ControlGame::bossDead3 = 0;

void ControlGame::onLoad() {
    // The store's scene loaded again (or a scene holding a store while the
    // boot store lives): the first store stays, this one goes untouched.
    for (const auto& o : engine().objects()) {
        if (o.get() == &object() || o->destroyed) continue;
        if (auto* other = o->behaviour<ControlGame>(); other && other->keeper_) {
            removed_ = true;
            engine().destroy(&object());
            return;
        }
    }
    keeper_ = true;
    engine().keepOnLoad(&object());
}

void ControlGame::onStart() {
    if (!removed_) LoadGame();
}

void ControlGame::update() {
    if (removed_) return;
    SaveGame();
    if (!saveFailing_) showCoins();
}

void ControlGame::showCoins() {
    if (!grid::islandOfMapScene(engine().sceneName())) return;
    CoinsText = engine::Ref<engine::HudText>(engine().findWithTag(std::string(grid::tag::text)));
    if (CoinsText) CoinsText->text = std::to_string(Coins);
}

const std::string& ControlGame::savePath() {
    if (savePath_.empty()) savePath_ = engine().storage().persistentDataPath() + "/PlayerData.dat";
    return savePath_;
}

void ControlGame::LoadGame() {
    loaded_ = true;
    readCounters();
    // The menu's flags follow the counters from the start of a run, not only
    // once a boss scene has run.
    Boss::FromCounters();
}

void ControlGame::readCounters() {
    engine::Storage& storage = engine().storage();
    const std::string& path = savePath();
    if (!storage.exists(path)) {
        for (const StoreCounter& c : kStoreCounters)
            if (c.loaded) *c.value = 0;
        return;
    }
    std::string why;
    bool opened = false;
    if (auto bytes = storage.readAll(path, &why)) {
        opened = true;
        SaveReadResult read = readSaveRecord(*bytes);
        if (read) {
            for (std::size_t i = 0; i < kStoreCounters.size(); ++i)
                if (kStoreCounters[i].loaded) *kStoreCounters[i].value = (*read.data)[i];
            return;
        }
        why = ::describe(read.error);  // the codec's, not Behaviour::describe
    }
    // Unreadable: the counters stay as they are, and the file is moved aside
    // so that the player's old progress is not overwritten by the next save.
    const std::string what = path + (opened ? " is not a readable save record (" : " cannot be read (") + why + ")";
    keepPending_ = true;
    std::string keepError;
    if (keepUnreadable(&keepError)) {
        engine().log().warning(what + "; kept it as " + keptAs_ + " and saving the current progress");
    } else {
        saveFailing_ = true;  // this warning stands for the saves that wait for the keep
        engine().log().warning(what + " and cannot be kept aside (" + keepError + "); not saving until it can be");
    }
}

bool ControlGame::keepUnreadable(std::string* error) {
    if (!keepPending_) return true;
    engine::Storage& storage = engine().storage();
    const std::string& path = savePath();
    // Gone meanwhile (removed by hand): nothing left to keep, so saving goes on.
    if (!storage.exists(path)) {
        keepPending_ = false;
        return true;
    }
    auto kept = storage.moveAside(path, ".unreadable", error);
    if (!kept) return false;
    keptAs_ = *kept;
    keepPending_ = false;
    return true;
}

void ControlGame::SaveGame() {
    PLayerData data;
    for (std::size_t i = 0; i < kStoreCounters.size(); ++i) data[i] = *kStoreCounters[i].value;
    std::string why;
    if (!keepUnreadable(&why)) {
        if (!saveFailing_)
            engine().log().warning("cannot save the progress: " + why + "; trying again every frame");
        saveFailing_ = true;
        return;
    }
    if (!writer_) writer_ = std::make_unique<engine::SaveWriter>(engine().storage(), savePath());
    // Every frame the file must hold the current counters. The writer does the
    // disk work on its own thread; it already holds them when they are the
    // counters last handed, and then the writer only looks whether someone
    // else changed the file meanwhile.
    if (flushNext_ || !handed_ || data != *handed_) {
        // A flush costs a disk write; only new progress needs to survive a power cut.
        const bool durable = flushNext_ || data != flushed_;
        writer_->write(writeSaveRecord(data), durable);
        handed_ = data;
        if (durable) flushed_ = data;
    } else {
        writer_->check();
    }
    if (flushNext_) {
        writer_->finish();
        flushNext_ = false;
    }
    noteOutcome();
}

// A failure shows in the frame after the writer met it; one warning until a
// save succeeds again.
void ControlGame::noteOutcome() {
    if (!writer_->failing()) {
        saveFailing_ = false;
        return;
    }
    engine::SaveWriter::Outcome out = writer_->outcome();
    if (!out.failed) return;
    if (!saveFailing_)
        engine().log().warning("cannot save the progress: " + out.error + "; trying again every frame");
    saveFailing_ = true;
}

void ControlGame::WaitForWriter() {
    if (!writer_) return;
    writer_->finish();
    noteOutcome();
}

void ControlGame::Flush() {
    if (removed_ || !loaded_) return;
    flushNext_ = true;
    SaveGame();
}

void ControlGame::AddCoins(int32_t coins) {
    constexpr int64_t lo = std::numeric_limits<int32_t>::min(), hi = std::numeric_limits<int32_t>::max();
    Coins = static_cast<int32_t>(std::clamp(int64_t{Coins} + coins, lo, hi));
}
