#pragma once
#include <cstddef>

#include "platform/base/Ref.h"
#include "platform/base/Vec3.h"
#include "platform/engine/ScenePool.h"

class Ball;

// One cell of the hexagonal grid. The grid makes exactly one cell per (X, Y) and keeps
// it for its whole life, so cells are compared by identity, never by coordinates; a
// cell made from coordinates alone is a short-lived probe. Not copyable, so a copy can
// never pass for the grid's own cell.
class GridCell {
public:
    GridCell(int gridX, int gridY, Vec3 realPos);
    GridCell(int gridX, int gridY);
    GridCell(const GridCell&) = delete;
    GridCell& operator=(const GridCell&) = delete;
    // Every level start makes a whole grid of cells: they come from the scene pool.
    static void* operator new(std::size_t size) { return ScenePool::allocate(size); }
    static void operator delete(void* block, std::size_t size) noexcept { ScenePool::release(block, size); }

    // Occupied while Ball reads a live ball: a ball destroyed elsewhere leaves its
    // reference behind, and that reference reads empty.
    bool IsOccupied() const { return Ball.get() != nullptr; }

    int X = 0;
    int Y = 0;
    Vec3 Position;
    Ref<::Ball> Ball;

private:
    // Only the grid makes cells in bulk, all in one block, and then names each.
    friend class GridManager;
    GridCell() = default;
};
