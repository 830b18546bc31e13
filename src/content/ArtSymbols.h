#pragma once
#include "platform/paint/ArtPixels.h"

// Painters for the symbols drawn over balls and buckets: plain white shapes in the middle
// of a clear square as large as a ball's picture, tinted by the image that shows them.
// The shapes differ in outline, not only in size, so they stay apart at 31 pixels.
namespace ArtSymbols {

inline constexpr float Size = 80.0f;

void circle(ArtPixels& p);
void triangle(ArtPixels& p);
void square(ArtPixels& p);
void diamond(ArtPixels& p);
void star(ArtPixels& p);
void cross(ArtPixels& p);
void ring(ArtPixels& p);
void crescent(ArtPixels& p);
void snowflake(ArtPixels& p);

}  // namespace ArtSymbols
