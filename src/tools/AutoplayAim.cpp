/*
 * Foresees where a shot in each direction would land and puts a worth on it. The constructor takes
 * a picture of the board, and the sweep then traces directions through the physics scene, turns
 * each touch into a landing cell and values the board that would follow. One caller's path ends in
 * the single best shot, the other's in one shot for each landing, to choose among. The view holds
 * plain pointers into the level, so an aim is for use at once, while those objects live and the
 * board stands still.
 */
#include "tools/AutoplayAim.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "board/BallManager.h"
#include "board/GridManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Collider.h"
#include "board/Ball.h"
#include "level/Deadline.h"
#include "level/Gun.h"
#include "level/ShotPath.h"

namespace {
constexpr float DegreesToRadians = 3.14159265f / 180.0f;

// What a landing is worth. Popping always beats building; a ball left hanging low
// brings the loss nearer.
struct Weights {
    static constexpr double Pop = 10.0;
    static constexpr double PerPopped = 1.0;
    static constexpr double PerDropped = 2.0;
    static constexpr double PerSameNeighbour = 2.0;
    static constexpr double LoneBall = -1.0;
    static constexpr double NoCell = -50.0;
    static constexpr double OnTheLine = -100.0;
    static constexpr double PerRowTooLow = -1.0;
    // A distance in rows, unlike its neighbours, which are worths.
    static constexpr double SafeRows = 4.0;
    // Small enough to act as a tie-breaker: 100 pixels more height add only 0.1.
    static constexpr double Height = 0.001;
    static constexpr double PerKnocked = 1.0;
    static constexpr double PerKnockedNearLine = 2.0;
};
}  // namespace

namespace {
// The size of a ball on screen, as the board shows it.
float ballRadius(const GridManager& grid) {
    // The first ball found with a collider stands for all of them. An empty board gives 0.
    for (int x = 0; x < grid.GetGridSizeX(); ++x)
        for (int y = 0; y < grid.GetGridSizeY(); ++y)
            if (grid.IsOccupiedBall(x, y)) {
                const GameObject& ball = grid.GetGridCell(x, y)->Ball->gameObject();
                if (const Collider* c = ball.getComponent<Collider>()) return c->radius() * ball.lossyScale().x;
            }
    return 0.0f;
}
}  // namespace

// Positive degrees turn to the right: straight up, (0, 1), turned by 90 becomes (1, 0). The length
// is unchanged.
Vec2 AutoplayAim::Turned(Vec2 direction, double degrees) {
    const double turn = degrees * 3.14159265358979323846 / 180.0;
    const float c = static_cast<float>(std::cos(turn)), s = static_cast<float>(std::sin(turn));
    return Vec2{direction.x * c + direction.y * s, -direction.x * s + direction.y * c};
}

// Measured from straight up, hence x before y in atan2: (1, 1) is 45 degrees, and directions to
// the left are negative.
double AutoplayAim::DegreesOf(Vec2 direction) { return std::atan2(direction.x, direction.y) * 180.0 / 3.14159265358979323846; }

std::optional<AutoplayAim::View> AutoplayAim::Look(const Gun& gun, const BallManager& board, const Deadline& deadline) {
    const GridManager* grid = board.GetGridManager();
    const GameObject* pivot = board.PivotGrid.get();
    if (!grid || !pivot) return std::nullopt;
    return View{gun.gameObject().position().xy(), pivot, grid, ballRadius(*grid), deadline.gameObject().position().y,
                &board};
}

// The map from ball object to cell lets trace turn the object a path touched into a place on the
// board. Without a grid the board is 0 by 0 and the map stays empty.
AutoplayAim::AutoplayAim(const Physics& physics, const View& view)
    : casts_(ShotPath::Scene(physics)),
      view_(view),
      board_(view.grid ? AutoplayBoard::Read(*view.grid) : AutoplayBoard(0, 0)) {
    if (!view.grid) return;
    for (int x = 0; x < board_.columns(); ++x)
        for (int y = 0; y < board_.rows(); ++y)
            if (view.grid->IsOccupiedBall(x, y))
                cellOf_[&view.grid->GetGridCell(x, y)->Ball->gameObject()] = AutoplayBoard::Cell{x, y};
}

// Goes through the pivot, so the answer includes however far the board has come down.
Vec2 AutoplayAim::cellOnScreen(AutoplayBoard::Cell cell) const {
    return view_.pivot->transformPoint(view_.grid->transformGridToVectorPosition(cell.x, cell.y)).xy();
}

// No answer when the path touches nothing, or touches an object that was not a ball of the board
// at construction.
std::optional<AutoplayAim::Touch> AutoplayAim::trace(Vec2 direction) const {
    const ShotPath path = ShotPath::Trace(casts_, view_.gun, direction, view_.ballRadius);
    if (!path.touched) return std::nullopt;
    if (path.ceiling()) return Touch{true, {}, path.points.back()};
    auto cell = cellOf_.find(path.touched);
    if (cell == cellOf_.end()) return std::nullopt;
    return Touch{false, cell->second, path.points.back()};
}

// Asks the game's own snapping for the cell, with null standing for the ceiling, so the forecast
// follows the rule of the real landing.
std::optional<AutoplayBoard::Cell> AutoplayAim::settle(const Touch& touch) const {
    if (!view_.board) return std::nullopt;
    const GridCell* touched = touch.ceiling ? nullptr : view_.grid->GetGridCell(touch.touched.x, touch.touched.y);
    const GridCell* cell = view_.board->FindSnapCell(touched, Vec3{touch.centre});
    if (!cell) return std::nullopt;
    return AutoplayBoard::Cell{cell->X, cell->Y};
}

// Counts from the ball's lower edge. With the centre at 200, a radius of 20, the line at 100 and
// rows 40 high, that is (200 - 20 - 100) / 40 = 2 rows; below the line it is negative.
float AutoplayAim::rowsAboveLine(Vec2 onScreen) const {
    const float rowHeight = static_cast<float>(view_.grid->GetCellSizeY()) * view_.pivot->lossyScale().y;
    return (onScreen.y - view_.ballRadius - view_.deadlineY) / rowHeight;
}

bool AutoplayAim::nearLine(float rows) const {
    for (int x = 0; x < board_.columns(); ++x)
        for (int y = 0; y < board_.rows(); ++y)
            if (board_.occupied(x, y) && rowsAboveLine(cellOnScreen({x, y})) < rows) return true;
    return false;
}

double AutoplayAim::value(const Touch& touch, int colour, const BoosterKind* booster) const {
    if (booster) {
        if (touch.ceiling) return 0.0;
        // The knocked balls are taken from a copy, as board_ has to stay whole for the next
        // direction.
        AutoplayBoard after = board_;
        double worth = 0.0;
        for (int x = 0; x < board_.columns(); ++x)
            for (int y = 0; y < board_.rows(); ++y) {
                if (!board_.occupied(x, y)) continue;
                const Vec2 p = cellOnScreen({x, y});
                if ((p - touch.centre).length() > booster->reach) continue;
                after.set(x, y, AutoplayBoard::Empty);
                worth += rowsAboveLine(p) < Weights::SafeRows ? Weights::PerKnockedNearLine : Weights::PerKnocked;
            }
        // Counted after the whole blast is removed, since what hangs loose depends on all the gaps
        // together. Three balls knocked, one of them low, and two dropped give 1 + 1 + 2 + 2 * 2 =
        // 8.
        return worth + Weights::PerDropped * after.dropUnheld();
    }
    std::optional<AutoplayBoard::Cell> cell = settle(touch);
    if (!cell) return Weights::NoCell;
    return landingValue(*cell, colour);
}

double AutoplayAim::landingValue(AutoplayBoard::Cell cell, int colour) const {
    const Vec2 p = cellOnScreen(cell);
    const AutoplayBoard::Landing landing = board_.land(cell, colour);
    double worth = Weights::Height * p.y;
    // A pop returns before the deadline is considered. Three popped and two dropped are worth 10 +
    // 3 + 4 = 17, plus the small share for height.
    if (landing.popped > 0)
        return worth + Weights::Pop + Weights::PerPopped * landing.popped + Weights::PerDropped * landing.dropped;
    worth += landing.sameColourNeighbours > 0 ? Weights::PerSameNeighbour * landing.sameColourNeighbours
                                              : Weights::LoneBall;
    const double rows = rowsAboveLine(p);
    // Under one row the full penalty falls; from there to four rows it shrinks evenly, so 2.5 rows
    // cost 1.5.
    if (rows < 1.0) return worth + Weights::OnTheLine;
    if (rows < Weights::SafeRows) worth += Weights::PerRowTooLow * (Weights::SafeRows - rows);
    return worth;
}

std::vector<AutoplayBoard::Cell> AutoplayAim::landingCells() const {
    // A shot settles in a free cell beside the ball it meets, or in the top row under the ceiling.
    std::vector<AutoplayBoard::Cell> cells;
    std::vector<bool> listed(static_cast<std::size_t>(board_.columns() * board_.rows()), false);
    auto add = [&](int x, int y) {
        // Neighbours of a ball at the edge can lie off the board, so validity is checked before
        // the flat index is formed.
        if (!board_.valid(x, y) || board_.occupied(x, y)) return;
        const auto at = static_cast<std::size_t>(y * board_.columns() + x);
        if (listed[at]) return;
        listed[at] = true;
        cells.push_back({x, y});
    };
    for (int x = 0; x < board_.columns(); ++x) add(x, 0);
    for (int x = 0; x < board_.columns(); ++x)
        for (int y = 0; y < board_.rows(); ++y)
            if (board_.occupied(x, y))
                for (const HexCell& n : HexGrid::Neighbours(x, y)) add(n.x, n.y);
    return cells;
}

// An empty entry means not valued yet. The maximum starts at NoCell because a shot that settles
// nowhere scores that much, and it can still beat a landing on the line.
AutoplayAim::Worths AutoplayAim::unknownWorths(int colour) const {
    return {colour, std::vector<std::optional<double>>(static_cast<std::size_t>(board_.columns() * board_.rows())),
            Weights::NoCell};
}

// Covers every candidate cell whether or not a direction reaches it, so the maximum is an upper
// bound and may never be attained.
AutoplayAim::Worths AutoplayAim::landingWorths(int colour) const {
    Worths worths = unknownWorths(colour);
    for (const AutoplayBoard::Cell& cell : landingCells()) {
        const double worth = landingValue(cell, colour);
        worths.byCell[static_cast<std::size_t>(cell.y * board_.columns() + cell.x)] = worth;
        worths.most = std::max(worths.most, worth);
    }
    return worths;
}

double AutoplayAim::valueOf(const Touch& touch, const BoosterKind* booster, Worths& worths) const {
    // A booster's worth depends on the exact point of touch, not on a cell, so it cannot be kept
    // by cell.
    if (booster) return value(touch, worths.colour, booster);
    const std::optional<AutoplayBoard::Cell> cell = settle(touch);
    if (!cell) return Weights::NoCell;
    // A reference into the table: many directions end in the same cell, and the first of them
    // fills the entry for the rest.
    std::optional<double>& worth = worths.byCell[static_cast<std::size_t>(cell->y * board_.columns() + cell->x)];
    if (!worth) worth = landingValue(*cell, worths.colour);
    return *worth;
}

// Runs from left to right with both ends included; 80 degrees each way in steps of 1 would make
// 161 directions. Directions that trace gives up on are passed over, and the callback ends the
// sweep by returning false.
template <class Each>
void AutoplayAim::sweep(Each each) const {
    if (!view_.grid || !view_.pivot) return;
    const int steps = static_cast<int>(2.0f * MaxDegrees / StepDegrees);
    for (int i = 0; i <= steps; ++i) {
        const float radians = (-MaxDegrees + StepDegrees * static_cast<float>(i)) * DegreesToRadians;
        const Vec2 direction{std::sin(radians), std::cos(radians)};
        if (std::optional<Touch> touch = trace(direction))
            if (!each(direction, *touch)) return;
    }
}

std::optional<AutoplayAim::Shot> AutoplayAim::best(int colour, const BoosterKind* booster) const {
    if (!view_.grid || !view_.pivot) return std::nullopt;
    // A plain shot's worth is its landing cell's, so once the best so far is worth what the
    // best landing of all is, no later direction can beat it (a tie keeps the earlier one).
    const bool bounded = !booster && view_.board;
    Worths worths = bounded ? landingWorths(colour) : unknownWorths(colour);
    std::optional<Shot> best;
    sweep([&](Vec2 direction, const Touch& touch) {
        const double worth = valueOf(touch, booster, worths);
        if (!best || worth > best->value) best = Shot{direction, worth, std::nullopt};
        // Without the bound the whole sweep has to run.
        return !(bounded && best->value >= worths.most);
    });
    return best;
}

std::vector<AutoplayAim::Shot> AutoplayAim::choices(int colour, const BoosterKind* booster) const {
    struct Landing {
        std::optional<AutoplayBoard::Cell> cell;
        double value = 0.0;
        std::vector<std::pair<int, Vec2>> best;  // the sweep's steps that reach `value`
    };
    std::vector<Landing> landings;
    Worths worths = unknownWorths(colour);
    int step = 0;
    sweep([&](Vec2 direction, const Touch& touch) {
        const double worth = valueOf(touch, booster, worths);
        const std::optional<AutoplayBoard::Cell> cell = settle(touch);
        // One entry for each landing cell; shots that settle nowhere share the entry without a
        // cell.
        auto same = std::find_if(landings.begin(), landings.end(), [&](const Landing& l) { return l.cell == cell; });
        if (same == landings.end()) {
            landings.push_back({cell, worth, {{step, direction}}});
        } else if (worth > same->value) {
            *same = {cell, worth, {{step, direction}}};
        } else if (worth == same->value) {
            same->best.emplace_back(step, direction);
        }
        ++step;
        return true;
    });
    // A person aims at the middle of the widest window of directions that reach a landing,
    // not at its edge, where the slightest slip lands a cell away.
    std::vector<Shot> shots;
    for (const Landing& l : landings) {
        // Steps 4, 5, 9, 10, 11 form runs of two and three. The second is wider, starts at index
        // 2, and its middle, index 2 + 1, is step 10. Between equally wide runs the first is kept.
        std::size_t widestStart = 0, widest = 0;
        for (std::size_t start = 0; start < l.best.size();) {
            std::size_t end = start + 1;
            while (end < l.best.size() && l.best[end].first == l.best[end - 1].first + 1) ++end;
            if (end - start > widest) widestStart = start, widest = end - start;
            start = end;
        }
        // Every landing was made with one direction in it, so the widest run is at least 1 long
        // and the index is valid.
        shots.push_back(Shot{l.best[widestStart + widest / 2].second, l.value, l.cell});
    }
    return shots;
}
