/*
 * Returns the pad's animator to rest when the bounce clip ends.
 */
#include "furniture/Spring.h"

#include "engine/animation/Animator.h"

void Spring::SpringOff() { object().animator->setInteger("spring", 0); }
