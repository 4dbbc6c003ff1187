#include "app/Run.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

int main(int argc, char** argv) {
#if defined(__GLIBC__)
    // One heap, not one more per thread that ever rasterised a picture,
    // each keeping what it freed (1 MB of a windowed run).
    mallopt(M_ARENA_MAX, 1);
#endif
    return app::runMain(argc, argv);
}
