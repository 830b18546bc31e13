/*
 * Does nothing: a committed store file needs no further step here.
 */
#include "platform/StoreSync.h"

void StoreFileCommitted() {}
