/*
 * Turns on the static switch that Rock reads in its update.
 */
#include "enemies/Run.h"

#include "enemies/Rock.h"

void Run::StartRun() { Rock::Run = true; }
