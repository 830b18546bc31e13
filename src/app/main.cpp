#include <string>
#include <vector>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "app/Game.h"
#include "platform/base/StopSignals.h"

int main(int argc, char** argv) {
    // Before anything else, so that no signal finds the process without its handlers.
    CatchStopSignals();
    FailWritesPastTheFileSizeLimit();
#if defined(__GLIBC__)
    // The painters, the sound device's opening and the store's first open each run on a
    // thread of their own for a moment at the start; an allocation arena apiece would keep
    // what they freed (some 25 MB of pictures painted and handed over) for the whole run.
    // Two arenas hold all of them.
    mallopt(M_ARENA_MAX, 2);
#endif
    return RunGame(std::vector<std::string>(argv + 1, argv + argc));
}
