#include "furniture/SolidBoxScript.h"

int SolidBoxScript::BoxCount = 0;
