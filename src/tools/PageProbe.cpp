/*
 * An empty definition, so callers build and run without a page.
 */
#include "tools/PageProbe.h"

void ShowButtonsToPage(Engine&) {}
