#pragma once
// The progress store of a run: made before the first scene, so that a run
// started in any scene loads and saves like one that walked there.
#include "engine/core/Engine.h"

class ControlGame;

// Makes the store object "ControlGame" (kept on every scene load) and adds
// the progress to each trace line and a durable save to the engine's flush.
ControlGame& bootProgressStore(engine::Engine& engine);

// "coins", "levels" ("level2=1,level5B=1": the counters that are not 0) and
// "bossDead1".."bossDead3" when set.
void traceProgress(engine::TraceRow& row);
