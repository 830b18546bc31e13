#include "tools/AutoplayAim.h"

#include <array>
#include <cmath>
#include <limits>

#include "board/Common.h"
#include "board/GridManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Layers.h"
#include "platform/engine/Physics.h"
#include "play/Ball.h"

namespace {
constexpr float RayLength = 10000.0f;
constexpr int MaxRebounds = 12;
constexpr float DegreesToRadians = 3.14159265f / 180.0f;
constexpr float Never = std::numeric_limits<float>::infinity();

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
    static constexpr double SafeRows = 4.0;
    static constexpr double Height = 0.001;
    static constexpr double PerKnocked = 1.0;
    static constexpr double PerKnockedNearLine = 2.0;
};

Vec2 perpendicular(Vec2 v) { return {-v.y, v.x}; }
}  // namespace

AutoplayAim::AutoplayAim(const Physics& physics, const View& view)
    : physics_(physics),
      view_(view),
      board_(view.grid ? AutoplayBoard::Read(*view.grid) : AutoplayBoard(0, 0)) {
    if (!view.grid) return;
    for (int x = 0; x < board_.columns(); ++x)
        for (int y = 0; y < board_.rows(); ++y)
            if (view.grid->IsOccupiedBall(x, y))
                cellOf_[&view.grid->GetGridCell(x, y)->Ball->gameObject()] = AutoplayBoard::Cell{x, y};
}

Vec2 AutoplayAim::cellOnScreen(AutoplayBoard::Cell cell) const {
    return view_.pivot->transformPoint(view_.grid->transformGridToVectorPosition(cell.x, cell.y)).xy();
}

std::optional<float> AutoplayAim::contact(Vec2 origin, Vec2 direction, const GameObject& ball) const {
    // The shot's centre meets a ball when it comes within two radii of that ball's centre.
    const Vec2 toBall = ball.position().xy() - origin;
    const float along = toBall.dot(direction);
    const float across2 = toBall.dot(toBall) - along * along;
    const float reach = 2.0f * view_.ballRadius;
    if (across2 > reach * reach) return std::nullopt;
    return std::max(0.0f, along - std::sqrt(reach * reach - across2));
}

std::optional<std::pair<float, AutoplayBoard::Cell>> AutoplayAim::firstBall(Vec2 origin, Vec2 direction) const {
    // Three parallel rays, down the middle and along both edges of the shot, catch every
    // ball the shot's width would brush.
    const std::array<int, 2> BallLayers{Layers::NameToLayer(Common::LAYER_BALL),
                                               Layers::NameToLayer(Common::LAYER_PANDA)};
    const Vec2 side = perpendicular(direction) * view_.ballRadius;
    std::optional<std::pair<float, AutoplayBoard::Cell>> best;
    for (Vec2 start : {origin, origin + side, origin - side})
        for (int layer : BallLayers) {
            std::optional<RayHit> hit = physics_.rayCast(start, direction, RayLength, layer);
            if (!hit || !hit->object) continue;
            auto cell = cellOf_.find(hit->object);
            if (cell == cellOf_.end()) continue;
            std::optional<float> t = contact(origin, direction, *hit->object);
            if (t && (!best || *t < best->first)) best = std::make_pair(*t, cell->second);
        }
    return best;
}

std::optional<float> AutoplayAim::ceiling(Vec2 origin, Vec2 direction, float within) const {
    const int WallLayer = Layers::NameToLayer(Common::LAYER_WALL);
    std::optional<RayHit> hit = physics_.rayCast(origin, direction, within + view_.ballRadius, WallLayer);
    // The side walls face sideways; only a face turned down is the ceiling.
    if (!hit || hit->normal.y > -0.5f || direction.y <= 0.0f) return std::nullopt;
    return std::max(0.0f, (hit->point.y - view_.ballRadius - origin.y) / direction.y);
}

std::optional<AutoplayAim::Touch> AutoplayAim::trace(Vec2 direction) const {
    const int AimWallLayer = Layers::NameToLayer(Common::LAYER_WALL_LINE);
    Vec2 origin = view_.gun;
    Vec2 d = direction.normalized();
    for (int rebound = 0; rebound <= MaxRebounds; ++rebound) {
        std::optional<RayHit> wall = physics_.rayCast(origin, d, RayLength, AimWallLayer);
        const float tWall = wall ? wall->distance : Never;
        const float tCeiling = ceiling(origin, d, wall ? tWall : RayLength).value_or(Never);
        auto ball = firstBall(origin, d);
        const float tBall = ball ? ball->first : Never;
        if (tBall <= tWall && tBall <= tCeiling) return Touch{false, ball->second, origin + d * tBall};
        if (tCeiling <= tWall) return Touch{true, {}, origin + d * tCeiling};
        if (!wall) return std::nullopt;
        // The aiming walls stand where the shot's centre turns: mirror and go on.
        d = Vec2{-d.x, d.y};
        origin = wall->point + d;
    }
    return std::nullopt;
}

std::optional<AutoplayBoard::Cell> AutoplayAim::settle(const Touch& touch) const {
    const Vec2 at = view_.pivot->inverseTransformPoint(Vec3{touch.centre}).xy();
    std::vector<AutoplayBoard::Cell> candidates;
    if (touch.ceiling)
        for (int x = 0; x < board_.columns(); ++x) candidates.push_back({x, 0});
    else
        candidates = board_.neighbours(touch.touched.x, touch.touched.y);
    std::optional<AutoplayBoard::Cell> best;
    float bestDistance = Never;
    for (const AutoplayBoard::Cell& c : candidates) {
        if (board_.occupied(c.x, c.y)) continue;
        const float distance = (view_.grid->transformGridToVectorPosition(c.x, c.y).xy() - at).length();
        if (distance < bestDistance) {
            best = c;
            bestDistance = distance;
        }
    }
    return best;
}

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

double AutoplayAim::value(const Touch& touch, int colour, bool booster) const {
    if (booster) {
        if (touch.ceiling) return 0.0;
        AutoplayBoard after = board_;
        double worth = 0.0;
        for (int x = 0; x < board_.columns(); ++x)
            for (int y = 0; y < board_.rows(); ++y) {
                if (!board_.occupied(x, y)) continue;
                const Vec2 p = cellOnScreen({x, y});
                if ((p - touch.centre).length() > BoosterReach) continue;
                after.set(x, y, AutoplayBoard::Empty);
                worth += rowsAboveLine(p) < Weights::SafeRows ? Weights::PerKnockedNearLine : Weights::PerKnocked;
            }
        return worth + Weights::PerDropped * after.dropUnheld();
    }
    std::optional<AutoplayBoard::Cell> cell = settle(touch);
    if (!cell) return Weights::NoCell;
    const Vec2 p = cellOnScreen(*cell);
    const AutoplayBoard::Landing landing = board_.land(*cell, colour);
    double worth = Weights::Height * p.y;
    if (landing.popped > 0)
        return worth + Weights::Pop + Weights::PerPopped * landing.popped + Weights::PerDropped * landing.dropped;
    worth += landing.sameColourNeighbours > 0 ? Weights::PerSameNeighbour * landing.sameColourNeighbours
                                              : Weights::LoneBall;
    const double rows = rowsAboveLine(p);
    if (rows < 1.0) return worth + Weights::OnTheLine;
    if (rows < Weights::SafeRows) worth += Weights::PerRowTooLow * (Weights::SafeRows - rows);
    return worth;
}

std::optional<AutoplayAim::Shot> AutoplayAim::best(int colour, bool booster) const {
    if (!view_.grid || !view_.pivot) return std::nullopt;
    std::optional<Shot> best;
    const int steps = static_cast<int>(2.0f * MaxDegrees / StepDegrees);
    for (int i = 0; i <= steps; ++i) {
        const float radians = (-MaxDegrees + StepDegrees * static_cast<float>(i)) * DegreesToRadians;
        const Vec2 direction{std::sin(radians), std::cos(radians)};
        std::optional<Touch> touch = trace(direction);
        if (!touch) continue;
        const double worth = value(*touch, colour, booster);
        if (!best || worth > best->value) best = Shot{direction, worth};
    }
    return best;
}
