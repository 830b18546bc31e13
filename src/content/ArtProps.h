#pragma once
#include "platform/paint/ArtPixels.h"

// Painters for the pieces of play and the faces of the menus. Pictures meant to take
// their colour from an image's tint (ball, aiming dot, splash, panel, button) are painted
// in whites and greys; the rest carry their own colours.
namespace ArtProps {

void ball(ArtPixels& p);
void ceilingEdge(ArtPixels& p);
void ballShine(ArtPixels& p);
void panda(ArtPixels& p);
void bucket(ArtPixels& p, Color color);
void wall(ArtPixels& p);
void deadline(ArtPixels& p);
void gunBarrel(ArtPixels& p);
void gunBase(ArtPixels& p);
void aimSegment(ArtPixels& p);
void blast(ArtPixels& p);
void splash(ArtPixels& p);
void buttonLocked(ArtPixels& p);
void buttonUnlocked(ArtPixels& p);
void panel(ArtPixels& p);
void button(ArtPixels& p);
// A ring round a button, drawn over the one that has the keyboard's focus.
void focusFrame(ArtPixels& p);
void white(ArtPixels& p);

}  // namespace ArtProps
