#include "progress/ControlGame.h"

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

// Placeholder hooks until the store is written.
void ControlGame::onLoad() {}
void ControlGame::onStart() {}
void ControlGame::update() {}
void ControlGame::LoadGame() {}
void ControlGame::SaveGame() {}
