#include "Fixture.h"

std::vector<std::string> fixture::Recorder::journal;
