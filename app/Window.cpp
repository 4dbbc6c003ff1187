#include <iostream>

#include "app/Run.h"

namespace app {

int runWindowed(Session& s) {
    std::cerr << "three-isles: the window is not built yet; use --headless\n";
    return kUsage;
}

bool writeScreenshot(engine::Engine&, const std::string& file, std::string* error) {
    if (error) *error = "screenshots are not built yet (" + file + ")";
    return false;
}

}  // namespace app
