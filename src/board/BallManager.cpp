/*
 * Runs the board: fills the grid, colours new shots, snaps stopped ones into cells, explodes
 * matching groups and drops what lost its support. A plain shot arrives through AssignBulletToGrid
 * and then ExplodeSameColorBall, which relies on the cell the snap gave it. InitBalls must run
 * first, because it creates the grid the other steps work on. Fill and bullet colours draw from
 * the engine's one generator, so an added or reordered draw shifts the later ones.
 */
#include "board/BallManager.h"

#include <algorithm>
#include <array>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/json/EventTrace.h"
#include "platform/base/Log.h"
#include "board/Ball.h"
#include "common/AudioManager.h"
#include "common/BoardEffects.h"
#include "platform/engine/Image.h"

using Common::BallColors;

namespace {
// The fill's draws come from the game's one generator.
class EngineDraws : public FillDraws {
public:
    explicit EngineDraws(Random& random) : random_(random) {}
    int range(int lo, int hi) override { return random_.range(lo, hi); }

private:
    // Borrowed from the engine; the adapter lives only for the length of one InitBalls call.
    Random& random_;
};
// A new ball waits here, off the visible board, until it is placed.
constexpr Vec3 ParkingPosition{-1000.0f, 0.0f, 0.0f};
constexpr Vec3 UnitScale{1.0f, 1.0f, 1.0f};

EventTrace::Fields cellOf(const GridCell& cell) { return EventTrace::Fields::array({cell.X, cell.Y}); }

EventTrace::Fields cellsOf(const std::vector<GridCell*>& cells) {
    auto out = EventTrace::Fields::array();
    for (const GridCell* c : cells) out.push_back(cellOf(*c));
    return out;
}
}  // namespace

void BallManager::onStart() {
    // Remembered before any push, so that Reset can undo them all at once.
    if (GameObject* pivot = PivotGrid.get()) _originalPosition = pivot->localPosition();
}

void BallManager::onFixedStep() {
    // The flag is not cleared here: the check repeats each step until the next match test in
    // checkAndExplodeSameColorBall writes it anew.
    if (isExploded) removeAllUnHoldBall();
}

void BallManager::FallBall() { onFixedStep(); }

// --- Making balls --------------------------------------------------------------------

void BallManager::InitBalls(const LevelProfile& level) {
    // Rows and colours are taken along with the grid, so a refill ignores the numbers of the level
    // passed in later.
    if (!_gridManager) {
        _gridManager = std::make_unique<GridManager>(GridColumns, GridRows, CellSizeX, CellSizeY);
        _numberOfInitRow = _layout ? _layout->rows() : level.GetInitRow();
        _numberOfDiffColor = _layout ? _layout->colourCount() : level.GetNumColor();
    }
    // The random fill is a board of "?" cells: one fill, designed or not.
    const BoardLayout randomRows = _layout ? BoardLayout{} : BoardLayout::Random(_numberOfInitRow, _numberOfDiffColor);
    EngineDraws draws(engine().random());
    FillFromLayout(_layout ? *_layout : randomRows, draws, [this](const PlacedBall& placed) {
        // A panda gets no SetBallColor call, so it keeps whatever colour its template gives it. If
        // a template makes no Ball, the cell stays empty and the fill goes on.
        Ball* ball = placed.panda() ? instantiatePandaBall() : instantiateNewBall(static_cast<BallColors>(placed.colour));
        if (!ball) return;
        assignBallToGrid(*ball, placed.x, placed.y);
        ball->FixPosition();
    });
    // Asked first so that the walk over all 13 x 30 = 390 cells is skipped when nobody traces.
    if (engine().service<EventTrace>().enabled()) traceBoard();
}

void BallManager::traceBoard() const {
    auto cells = EventTrace::Fields::array();
    for (int x = 0; x < _gridManager->GetGridSizeX(); ++x)
        for (int y = 0; y < _gridManager->GetGridSizeY(); ++y)
            if (Ball* ball = _gridManager->GetGridCell(x, y)->Ball.get())
                cells.push_back({x, y, static_cast<int>(ball->GetBallColor())});
    engine().service<EventTrace>().emit("board_filled", {{"cells", cells}});
}

std::vector<BallColors> BallManager::coloursOnBoard() const {
    std::vector<BallColors> colours;
    if (!_gridManager) return colours;
    // Indexed by colour value, with slot 0 unused. Collecting flags first gives each colour once
    // and in ascending order, wherever its balls lie, so the same set of colours and the same draw
    // give the same bullet.
    std::array<bool, BoardLayout::MaxColour + 1> seen{};
    for (int x = 0; x < _gridManager->GetGridSizeX(); ++x)
        for (int y = 0; y < _gridManager->GetGridSizeY(); ++y)
            if (Ball* ball = _gridManager->GetGridCell(x, y)->Ball.get()) {
                const int c = static_cast<int>(ball->GetBallColor());
                // Keeps the index inside the array and leaves out balls without a playable colour,
                // so no bullet is drawn to match them.
                if (c >= 1 && c <= BoardLayout::MaxColour) seen[static_cast<std::size_t>(c)] = true;
            }
    for (int c = 1; c <= BoardLayout::MaxColour; ++c)
        if (seen[static_cast<std::size_t>(c)]) colours.push_back(static_cast<BallColors>(c));
    return colours;
}

// Each colour present is equally likely, whether one ball has it or twenty. In the fallback the
// upper end is excluded: with 3 colours, range(1, 4) gives 1 to 3.
BallColors BallManager::drawBulletColour() {
    if (bulletsFromBoard())
        if (const auto onBoard = coloursOnBoard(); !onBoard.empty())
            return onBoard[static_cast<std::size_t>(engine().random().range(0, static_cast<int>(onBoard.size())))];
    // Before the first fill there are no colours yet: the empty range gives Red.
    return static_cast<BallColors>(engine().random().range(1, _numberOfDiffColor + 1));
}

void BallManager::KeepBulletOnBoard(Ball& bullet) {
    if (!bulletsFromBoard()) return;
    const auto onBoard = coloursOnBoard();
    // An empty board has no colour to offer, so the bullet keeps its own. Returning before the
    // draw also leaves the generator's sequence untouched.
    if (onBoard.empty() || std::find(onBoard.begin(), onBoard.end(), bullet.GetBallColor()) != onBoard.end()) return;
    bullet.SetBallColor(drawBulletColour());
}

Ball* BallManager::GenerateBallAsBullet() {
    Ball* ball = instantiateNewBall(drawBulletColour());
    if (!ball) return nullptr;
    // Ball::onContactBegin reacts only to this tag, so a shot without it would never snap.
    ball->gameObject().setTag(Common::TAG_BULLET);
    ball->SetNewLayer(Common::LAYER_BULLET);
    return ball;
}

Ball* BallManager::instantiateNewBall(BallColors color) {
    Ball* ball = instantiateFrom(BallTemplate);
    if (ball) ball->SetBallColor(color);
    return ball;
}

Ball* BallManager::instantiatePandaBall() { return instantiateFrom(PandaTemplate); }

Ball* BallManager::instantiateFrom(const Template& recipe) {
    GameObject& object = engine().instantiate(recipe, PivotGrid.get());
    Ball* ball = object.getComponent<Ball>();
    // The copy already exists by now, so it has to be destroyed or it would stay in the scene.
    if (!ball) {
        Log::Write("ball template '" + recipe.name + "' makes no Ball; copy removed");
        engine().destroy(object);
        return nullptr;
    }
    object.setLocalScale(UnitScale);
    object.setLocalPosition(ParkingPosition);
    ball->Init(*this);
    return ball;
}

// Links both ways, cell to ball and ball to cell, which is what Ball::IsOnBoard compares. The grid
// must exist. The cell's position is in the pivot's frame, hence the local position.
void BallManager::assignBallToGrid(Ball& ball, int x, int y) {
    GridCell* cell = _gridManager->RegisterBall(x, y, ball.gameObject().getRef<Ball>());
    ball.SetGridPosition(cell);
    ball.gameObject().setLocalPosition(cell->Position);
    // A label only: column 1 row 12 and column 11 row 2 share it, and nothing looks it up.
    ball.gameObject().setName("Ball_" + std::to_string(x) + std::to_string(y));
}

// --- Snap ----------------------------------------------------------------------------

Vec3 BallManager::moveUnderPivot(Ball& bullet) {
    GameObject& object = bullet.gameObject();
    // Read before the parent and scale change, so the snap is judged from where the shot really
    // stopped.
    Vec3 world = object.position();
    object.setParent(PivotGrid.get(), true);
    object.setLocalScale(UnitScale);
    return world;
}

GridCell* BallManager::FindSnapCell(const GridCell* touched, Vec3 worldPosition) const {
    const GameObject* pivot = PivotGrid.get();
    if (!_gridManager || !pivot) return nullptr;
    // Converting into the pivot's frame accounts for the pushes: with an unscaled pivot, after two
    // of them it sits 150 lower, and the same world point lies 150 higher in the grid.
    Vec3 p = pivot->inverseTransformPoint(worldPosition);
    return touched ? _gridManager->FindNearestGridCell(*touched, p) : _gridManager->FindNearestGridCell(p);
}

bool BallManager::AssignBulletToGrid(Ball& bullet, const GridCell* gridCellClue) {
    Vec3 at = moveUnderPivot(bullet);
    // A missing clue must not reach FindSnapCell, where null means the top boundary: the shot
    // would jump to the top row instead of being removed.
    return snapInto(bullet, gridCellClue ? FindSnapCell(gridCellClue, at) : nullptr, "ball");
}

bool BallManager::AssignBulletToGrid(Ball& bullet, Vec3) {
    Vec3 at = moveUnderPivot(bullet);
    return snapInto(bullet, FindSnapCell(nullptr, at), "wall");
}

bool BallManager::snapInto(Ball& bullet, GridCell* cell, const char* touched) {
    if (!cell) {
        // The shot has stopped and has nowhere to go: take it away rather than leave a
        // ball hanging outside the grid, where no search could ever reach it.
        Log::Write("snap found no free cell: shot ball removed");
        bullet.RemoveBall();
        return false;
    }
    assignBallToGrid(bullet, cell->X, cell->Y);
    engine().service<EventTrace>().emit("snap", {{"cell", cellOf(*cell)}, {"from", touched}});
    return true;
}

// --- Explosions and falls ------------------------------------------------------------

void BallManager::ExplodeSameColorBall(Ball& ball) {
    AudioManager* audio = AudioManager::Instance(engine());
    // A shot that only sticks has just added a ball, so the board cannot be clear and the check is
    // left out.
    if (!checkAndExplodeSameColorBall(ball)) {
        if (audio) audio->Play(SoundCue::Stick);
        return;
    }
    if (audio) audio->Play(SoundCue::Pop);
    checkClearBalls();
}

bool BallManager::checkAndExplodeSameColorBall(Ball& bullet) {
    if (!_gridManager) return false;
    // The list leaves out the shot itself. One matching neighbour gives size 1 and the shot
    // sticks; two give size 2, and adding the shot's own cell below makes three balls explode.
    std::vector<GridCell*> group = _gridManager->GetListNeighborsSameColorRecursive(bullet);
    // A pair never explodes: the shot needs two others of its colour.
    isExploded = group.size() > 1;
    if (group.size() < 2) return false;
    group.push_back(bullet.GetGridPosition());
    if (engine().service<EventTrace>().enabled()) engine().service<EventTrace>().emit("explosion", {{"cells", cellsOf(group)}});
    BoardEffects* effects = BoardEffects::Instance();
    const Vec3 shotAt = bullet.gameObject().position();
    for (GridCell* cell : group) {
        if (Ball* ball = cell->Ball.get()) {
            if (effects)
                if (const Image* image = ball->sprite.get()) effects->Burst(ball->gameObject().position(), image->color);
            // The burst above reads position and colour first, while the ball is still in place.
            // The cell is emptied afterwards because its reference is how the ball is reached.
            ball->EffectExplodeBall();
        }
        removeBallFromGrid(*cell);
    }
    // Needs the exploded cells empty already, or their balls would still count as support. With 3
    // exploded and 4 dropped, the popup shows 7.
    const int dropped = removeAllUnHoldBall();
    // A point for every ball that leaves the board; the buckets give theirs later.
    if (effects) effects->ScorePopup(shotAt, static_cast<int>(group.size()) + dropped);
    return isExploded;
}

int BallManager::removeAllUnHoldBall() {
    if (!_gridManager) return 0;
    // The search also takes the balls it returns off the grid, so a repeated call does not drop
    // and score them again.
    std::vector<Ball*> dropped = _gridManager->GetListUnHoldBallsAndUnHoldFromGridRecursive();
    if (!dropped.empty() && engine().service<EventTrace>().enabled()) {
        std::vector<GridCell*> cells;
        // Read from the balls' own cell pointers, which they keep after leaving the grid.
        for (Ball* ball : dropped) cells.push_back(ball->GetGridPosition());
        engine().service<EventTrace>().emit("drop", {{"cells", cellsOf(cells)}});
    }
    for (Ball* ball : dropped) ball->EffectFallingBall();
    if (!dropped.empty()) {
        // One sound for the whole drop, not one per ball, with a second on top when the drop is
        // large enough for a call.
        if (auto* audio = AudioManager::Instance(engine())) {
            audio->Play(SoundCue::Fall);
            if (BoardEffects::CallFor(static_cast<int>(dropped.size()))) audio->Play(SoundCue::Combo);
        }
        if (BoardEffects* effects = BoardEffects::Instance()) effects->DropCall(static_cast<int>(dropped.size()));
    }
    return static_cast<int>(dropped.size());
}

void BallManager::removeBallFromGrid(const GridCell& cell) {
    if (_gridManager) _gridManager->RemoveBallFromGridCell(cell);
}

void BallManager::removeBallFromGame(Ball* ball) {
    if (ball) ball->RemoveBall();
}

// --- Board state ---------------------------------------------------------------------

int BallManager::countRemainingBalls() const {
    if (!_gridManager) return 0;
    int count = 0;
    for (int x = 0; x < _gridManager->GetGridSizeX(); ++x)
        for (int y = 0; y < _gridManager->GetGridSizeY(); ++y)
            if (_gridManager->IsOccupiedBall(x, y)) ++count;
    return count;
}

void BallManager::checkClearBalls() {
    // Counts cells, not objects: balls still falling do not delay the event. With no handler
    // registered nothing happens.
    if (countRemainingBalls() == 0 && _clearBallEvent) _clearBallEvent();
}

// Holds a single handler; registering another replaces it.
void BallManager::RegisterEventClearBall(Common::SimpleEvent e) { _clearBallEvent = std::move(e); }

float BallManager::PushDown() {
    if (GameObject* pivot = PivotGrid.get()) {
        Vec3 p = pivot->localPosition();
        // Only the pivot moves. Cells keep their indices and local positions, so the balls come
        // down with it and no ball is registered anew.
        p.y -= static_cast<float>(CellSizeY);
        pivot->setLocalPosition(p);
    }
    engine().service<EventTrace>().emit("push_down");
    if (auto* audio = AudioManager::Instance(engine())) audio->Play(SoundCue::PushDown);
    return static_cast<float>(CellSizeY);
}

void BallManager::ClearBalls() {
    if (!_gridManager) return;
    for (int x = 0; x < _gridManager->GetGridSizeX(); ++x)
        for (int y = 0; y < _gridManager->GetGridSizeY(); ++y) {
            GridCell& cell = *_gridManager->GetGridCell(x, y);
            // The ball goes before its cell is emptied, since the cell's reference is the
            // manager's only hold on it. No clear event is raised, so emptying the board for a
            // restart does not count as clearing it.
            removeBallFromGame(cell.Ball.get());
            removeBallFromGrid(cell);
        }
}

void BallManager::Reset() {
    // Undoes the pushes only; the cells and their balls stay as they are, and emptying them is
    // left to ClearBalls.
    if (GameObject* pivot = PivotGrid.get()) pivot->setLocalPosition(_originalPosition);
}
