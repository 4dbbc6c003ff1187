#pragma once
// The behaviour of a coin pickup. It does nothing: the hero collects coins.
#include "engine/core/Behaviour.h"

class Coin : public engine::Behaviour {
    TI_BEHAVIOUR(Coin)
};
