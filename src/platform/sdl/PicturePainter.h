#pragma once
#include <memory>
#include <optional>
#include <string>

#include "platform/engine/PictureBook.h"

// Paints the book's pictures in the book's order on a thread of its own, from the moment
// it is made, while the window and the first scene are still being set up; each picture
// is handed out once, to be made into its texture where it is first needed. In the
// browser, which has no threads here, it paints nothing and every picture is painted
// where it is first drawn. The book outlives it; only the thread that made it may call it.
class PicturePainter {
public:
    // `first` (a picture the book may not have) is painted before the others.
    PicturePainter(const PictureBook& book, const std::string& first);
    // Stops once the picture in hand is done.
    ~PicturePainter();
    PicturePainter(const PicturePainter&) = delete;
    PicturePainter& operator=(const PicturePainter&) = delete;

    // The picture painted here, moved out; it waits while the picture is being painted.
    // Empty for a picture this painter has not reached (it skips it from then on: the
    // caller paints it) or has handed out already.
    std::optional<PictureImage> take(const std::string& name);

private:
    struct State;
    std::unique_ptr<State> state_;
};
