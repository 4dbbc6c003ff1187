#pragma once
// Coin blocks bumped from below. For now only the class-wide bump counter,
// which the hero resets while standing on ground.

class SolidBoxScript {
public:
    static int BoxCount;
};
