/*
 * Gives the shared advert reference its single definition for the program.
 */
#include "board/Interstitial.h"

Ref<Interstitial> Interstitial::instance;
