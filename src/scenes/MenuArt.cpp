/*
 * Finds the picture for one backdrop layer, folding set numbers into range.
 */
#include "scenes/MenuArt.h"

#include "content/ArtBook.h"
#include "content/ArtNames.h"

Picture BackgroundArt(int set, int layer) {
    // The remainder keeps the sign, hence the addition: with four sets, -1 becomes 3 and 5 becomes
    // 1.
    int wrapped = ((set % ArtNames::BackgroundSets) + ArtNames::BackgroundSets) % ArtNames::BackgroundSets;
    return ArtBook::picture(ArtNames::Background(wrapped, layer));
}
