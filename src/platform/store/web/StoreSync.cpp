#include "platform/store/StoreSync.h"

#include <emscripten.h>

// The page's store script owns the IndexedDB mount and folds overlapping requests into
// one copy at a time.
void StoreFileCommitted() {
    EM_ASM({
        if (Module.hexpopStore) Module.hexpopStore.persist();
    });
}
