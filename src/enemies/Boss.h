#pragma once
// The boss of each island. For now only the class-wide "beaten" flags, which
// the island menu reads; they are set when a boss is beaten.

class Boss {
public:
    static bool BossEnd1, BossEnd2, BossEnd3;
};
