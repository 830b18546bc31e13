/*
 * Gives the commit hook an empty body, so callers need no platform check.
 */
#include "platform/store/StoreSync.h"

void StoreFileCommitted() {}
