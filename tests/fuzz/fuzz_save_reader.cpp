// The save reader takes whatever file it finds in the data folder. It must
// never read out of bounds, and what it accepts must survive a save.
#include <cstdlib>
#include <cstring>

#include "progress/PLayerData.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    SaveReadResult first = readSaveRecord({data, size});
    if (!first) {
        if (first.error.offset > size || first.error.reason.empty()) std::abort();
        return 0;
    }
    // The game writes its own library name when the file had none.
    const std::string library = first.libraryName.empty() ? "ThreeIsles" : first.libraryName;
    std::vector<uint8_t> again = writeSaveRecord(*first.data, library);
    SaveReadResult second = readSaveRecord(again);
    if (!second || *second.data != *first.data || second.libraryName != library) std::abort();
    return 0;
}
