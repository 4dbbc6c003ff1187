#pragma once
// A spring pad. The hero starts the bounce by setting "spring" to 1; the end
// of the bounce clip calls SpringOff to rest the pad again.
#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"

class Spring : public engine::Behaviour {
    TI_BEHAVIOUR(Spring)
public:
    void describe(engine::Fields& f) override { f.method("SpringOff", [this] { SpringOff(); }); }
    void SpringOff();
};
