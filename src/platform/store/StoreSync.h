#pragma once

// Called after every write the settings store has committed to its file. In the browser
// the file lives in memory and this copies it to IndexedDB; on the desktop the file is
// already durable and this does nothing.
void StoreFileCommitted();
