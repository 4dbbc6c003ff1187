#pragma once
// `three-isles save ...`: look at a save file, or make one by hand for a test
// or a bug report.
#include <iosfwd>
#include <string>
#include <vector>

// `args` are the words after "save":
//   show FILE                  prints the record as one JSON object, members
//                              in file order; 1 if the file is unreadable
//   write FILE NAME=VALUE ...  the members named get the values, the rest 0;
//                              replaces FILE atomically; 1 if that fails
// A usage error, an unknown or repeated member name or a value that is not a
// 32-bit integer returns 2 and writes nothing. Success returns 0.
int runSaveCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
