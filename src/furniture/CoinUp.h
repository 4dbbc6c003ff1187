#pragma once
// The coin pop-up: rises 2 units a second, fades out in 2 s and is gone 4 s
// after its first frame. Only a picture; nothing collects it.
#include "engine/core/Behaviour.h"

class CoinUp : public engine::Behaviour {
    TI_BEHAVIOUR(CoinUp)
public:
    void update() override;

private:
    float ColorA = 1.0f;
};
