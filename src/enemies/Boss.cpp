#include "enemies/Boss.h"

bool Boss::BossEnd1 = false;
bool Boss::BossEnd2 = false;
bool Boss::BossEnd3 = false;
