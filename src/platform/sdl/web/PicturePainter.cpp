#include "platform/sdl/PicturePainter.h"

// The page runs on one thread: nothing is painted ahead here, and every picture is
// painted where it is first drawn (or in a frame's spare time).
struct PicturePainter::State {};

PicturePainter::PicturePainter(const PictureBook&, const std::string&) {}

PicturePainter::~PicturePainter() = default;

std::optional<PictureImage> PicturePainter::take(const std::string&) { return std::nullopt; }
