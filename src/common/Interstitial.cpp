/*
 * Defines the shared reference through which callers reach the advert.
 */
#include "common/Interstitial.h"

Ref<Interstitial> Interstitial::instance;
