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
    if (first.libraryName.empty()) std::abort();
    std::vector<uint8_t> again = writeSaveRecord(*first.data, first.libraryName);
    SaveReadResult second = readSaveRecord(again);
    if (!second || *second.data != *first.data || second.libraryName != first.libraryName) std::abort();
    return 0;
}
