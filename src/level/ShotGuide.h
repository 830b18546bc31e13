#pragma once

class GridCell;

// What the aiming line shows for the shot about to be fired: where its path ends and
// the cell the shot is foreseen to settle in. Cells are the grid's own, which never move.
struct ShotGuide {
    // The path ends under the boundary above the grid rather than on a ball.
    bool ceiling = false;
    // The cell of the ball the path ends on; null for the ceiling.
    const GridCell* endCell = nullptr;
    // Where the snap rule puts the shot; null when it finds no free cell.
    const GridCell* predicted = nullptr;
};
