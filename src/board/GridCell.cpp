/*
 * Sets a cell's coordinates; the two-argument form leaves Position at its default.
 */
#include "board/GridCell.h"

GridCell::GridCell(int gridX, int gridY, Vec3 realPos) : X(gridX), Y(gridY), Position(realPos) {}

GridCell::GridCell(int gridX, int gridY) : X(gridX), Y(gridY) {}
