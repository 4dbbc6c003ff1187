#include "furniture/Coin.h"
