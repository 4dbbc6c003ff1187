#include "furniture/Spring.h"

#include "engine/Animator.h"

void Spring::SpringOff() { object().animator->setInteger("spring", 0); }
