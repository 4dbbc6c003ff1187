#pragma once
// three-isles check [--strict] [ASSET_DIR]: loads every scene, template and
// animator of the assets without playing and reports, file by file, what
// would break a level. Exit 0 clean, 1 with findings, 2 usage.
#include <iosfwd>
#include <string>
#include <vector>

namespace app {

int runCheck(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace app
