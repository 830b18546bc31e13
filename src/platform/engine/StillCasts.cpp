#include "platform/engine/StillCasts.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

#include <box2d/b2_distance.h>
#include <box2d/b2_time_of_impact.h>
#include <box2d/box2d.h>

#include "platform/engine/Box2DUnits.h"
#include "platform/engine/CircleSweep.h"
#include "platform/engine/GameObject.h"

namespace {
// The grid's cells, in metres: about a ball and a half across at the game's scale.
constexpr double CellMetres = 1.0;
// Past this many cells the cells grow instead.
constexpr long MaxCells = 4096;
// Room left around every box the grid is asked about, for rounding.
constexpr double Pad = b2_linearSlop;
constexpr float Everywhere = 1e30f;

struct Candidate {
    double earliest;
    std::uint32_t entry;
};
}  // namespace

struct StillCasts::Index {
    // One fixture child as the broad phase holds it. Colliders make one-child shapes, so the
    // broad phase's order of children is the order of their fixtures.
    struct Entry {
        b2Fixture* fixture;
        int32 child;
        b2AABB fat;  // the broad phase's box, which decides what a query finds
        ShapeOutline outline;
        GameObject* object;
    };
    struct Collect {
        const b2BroadPhase* broadPhase;
        std::vector<Entry>* entries;
        bool QueryCallback(int32 proxy) {
            auto& held = *static_cast<b2FixtureProxy*>(broadPhase->GetUserData(proxy));
            b2Fixture& fixture = *held.fixture;
            const b2Transform& where = fixture.GetBody()->GetTransform();
            entries->push_back(Entry{&fixture, held.childIndex, broadPhase->GetFatAABB(proxy),
                                     ShapeOutline::Of(*fixture.GetShape(), held.childIndex, where),
                                     &objectOf(fixture)});
            return true;
        }
    };

    Index(const b2World& world, const std::function<bool(const GameObject&)>& stops) {
        const b2BroadPhase& broadPhase = world.GetContactManager().m_broadPhase;
        Collect collect{&broadPhase, &entries};
        b2AABB all;
        all.lowerBound.Set(-Everywhere, -Everywhere);
        all.upperBound.Set(Everywhere, Everywhere);
        broadPhase.Query(&collect, all);
        for (std::uint32_t i = 0; i < entries.size(); ++i) {
            const Entry& entry = entries[i];
            if (entry.fixture->IsSensor()) continue;
            byLayer.emplace_back(entry.object->layer(), i);
            if (!entry.object->destroyRequested() && stops(*entry.object)) stopping.push_back(i);
        }
        std::stable_sort(byLayer.begin(), byLayer.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        buildGrid();
        seenAt.assign(entries.size(), 0);
    }

    // Every entry a circle stops at, in each cell its outline's bounds overlap.
    void buildGrid() {
        if (stopping.empty()) return;
        b2AABB span = entries[stopping.front()].outline.bounds;
        for (std::uint32_t i : stopping) span.Combine(entries[i].outline.bounds);
        lowX = span.lowerBound.x;
        lowY = span.lowerBound.y;
        for (cell = CellMetres;; cell *= 2.0) {
            columns = static_cast<long>((span.upperBound.x - lowX) / cell) + 1;
            rows = static_cast<long>((span.upperBound.y - lowY) / cell) + 1;
            if (columns * rows <= MaxCells) break;
        }
        perCell = 1.0 / cell;
        auto eachCell = [&](std::uint32_t i, auto&& visit) {
            const b2AABB& box = entries[i].outline.bounds;
            for (long y = row(box.lowerBound.y); y <= row(box.upperBound.y); ++y)
                for (long x = column(box.lowerBound.x); x <= column(box.upperBound.x); ++x)
                    visit(static_cast<std::size_t>(y * columns + x));
        };
        cellStart.assign(static_cast<std::size_t>(columns * rows + 1), 0);
        for (std::uint32_t i : stopping) eachCell(i, [&](std::size_t c) { ++cellStart[c + 1]; });
        for (std::size_t c = 1; c < cellStart.size(); ++c) cellStart[c] += cellStart[c - 1];
        cellEntries.resize(cellStart.back());
        std::vector<std::uint32_t> filled(cellStart.begin(), cellStart.end() - 1);
        for (std::uint32_t i : stopping) eachCell(i, [&](std::size_t c) { cellEntries[filled[c]++] = i; });
        below.assign(static_cast<std::size_t>((columns + 1) * (rows + 1)), 0);
        for (long y = 0; y < rows; ++y)
            for (long x = 0; x < columns; ++x) {
                const auto c = static_cast<std::size_t>(y * columns + x);
                const auto at = [&](long i, long j) -> std::uint32_t& {
                    return below[static_cast<std::size_t>(j * (columns + 1) + i)];
                };
                at(x + 1, y + 1) = cellStart[c + 1] - cellStart[c] + at(x, y + 1) + at(x + 1, y) - at(x, y);
            }
    }

    // The cell holding a place, the nearest one for a place off the grid. Truncation stands
    // in for floor: they differ only below 0, which clamps to 0 either way.
    long column(double x) const { return std::clamp(static_cast<long>((x - lowX) * perCell), 0L, columns - 1); }
    long row(double y) const { return std::clamp(static_cast<long>((y - lowY) * perCell), 0L, rows - 1); }
    // Whether no entry lies in the cells from (x0, y0) to (x1, y1).
    bool empty(long x0, long y0, long x1, long y1) const {
        auto at = [&](long x, long y) { return below[static_cast<std::size_t>(y * (columns + 1) + x)]; };
        return at(x1 + 1, y1 + 1) - at(x0, y1 + 1) - at(x1 + 1, y0) + at(x0, y0) == 0;
    }

    std::vector<Entry> entries;  // in the broad phase's query order
    // (layer, entry) of every non-sensor entry, by layer and then in entry order.
    std::vector<std::pair<int, std::uint32_t>> byLayer;
    // The entries a circle stops at (not sensors, not being destroyed, accepted by the
    // caller), in entry order.
    std::vector<std::uint32_t> stopping;
    // The grid: `columns` x `rows` cells `cell` metres square from (lowX, lowY); the entries
    // of cell c are cellEntries[cellStart[c] .. cellStart[c + 1]).
    double lowX = 0.0, lowY = 0.0, cell = CellMetres, perCell = 1.0 / CellMetres;
    long columns = 0, rows = 0;
    std::vector<std::uint32_t> cellStart;
    std::vector<std::uint32_t> cellEntries;
    // How many cell entries lie below and left of each cell corner, so an empty stretch of
    // the grid is passed over at once.
    std::vector<std::uint32_t> below;
    // Per cast: the cast that last looked at each entry, and the entries waiting their turn.
    std::vector<std::uint32_t> seenAt;
    std::uint32_t cast = 0;
    std::vector<Candidate> pending;
};

StillCasts::StillCasts(const Physics& physics, const std::function<bool(const GameObject&)>& stops)
    : index_(std::make_unique<Index>(physics.queryWorld(), stops)) {}

StillCasts::~StillCasts() = default;
StillCasts::StillCasts(StillCasts&&) noexcept = default;
StillCasts& StillCasts::operator=(StillCasts&&) noexcept = default;

std::optional<RayHit> StillCasts::rayCast(Vec2 origin, Vec2 direction, float distance, int layer) const {
    Vec2 unit = direction.normalized();
    if (unit == Vec2{} || !(distance > 0.0f)) return std::nullopt;
    // What b2World::RayCast does over the broad phase, on the layer's entries alone: each in
    // the broad phase's order, the ray cut short at every hit, and a hit at its very start
    // ending the search.
    b2RayCastInput input;
    input.p1 = toMetres(origin);
    input.p2 = toMetres(origin + unit * distance);
    input.maxFraction = 1.0f;
    std::optional<RayHit> hit;
    const auto& byLayer = index_->byLayer;
    auto first = std::lower_bound(byLayer.begin(), byLayer.end(), layer,
                                  [](const auto& entry, int l) { return entry.first < l; });
    for (auto it = first; it != byLayer.end() && it->first == layer; ++it) {
        const Index::Entry& entry = index_->entries[it->second];
        if (entry.object->destroyRequested()) continue;
        b2RayCastOutput output;
        if (!entry.fixture->RayCast(&output, input, entry.child)) continue;
        const float fraction = output.fraction;
        const b2Vec2 point = (1.0f - fraction) * input.p1 + fraction * input.p2;
        hit = RayHit{toPixels(point), Vec2{output.normal.x, output.normal.y}, fraction * distance, entry.object};
        if (fraction == 0.0f) break;
        input.maxFraction = fraction;
    }
    return hit;
}

std::optional<CircleHit> StillCasts::circleCast(Vec2 origin, Vec2 direction, float distance, float radius) const {
    Vec2 unit = direction.normalized();
    if (unit == Vec2{} || !(distance > 0.0f) || !(radius > 0.0f)) return std::nullopt;
    Index& index = *index_;
    if (index.columns == 0) return std::nullopt;

    const CircleSweep sweep{toMetres(origin), toMetres(unit * distance), radius / Physics::PixelsPerMetre};
    b2CircleShape circle;
    circle.m_radius = sweep.radius;
    // What the broad phase query around the whole sweep finds is what may be touched.
    const b2Vec2 margin(circle.m_radius, circle.m_radius);
    b2AABB around;
    around.lowerBound = b2Min(sweep.start, sweep.start + sweep.travel) - margin;
    around.upperBound = b2Max(sweep.start, sweep.start + sweep.travel) + margin;

    b2DistanceProxy moving;
    moving.Set(&circle, 0);
    b2Sweep flight;
    flight.localCenter.SetZero();
    flight.c0 = sweep.start;
    flight.c = sweep.start + sweep.travel;
    flight.a0 = flight.a = 0.0f;
    flight.alpha0 = 0.0f;
    // Box2D's time of impact of the circle with an entry: the same test a bullet's
    // continuous collision makes, so the touch found here is the touch the physics reports;
    // one already overlapping is met where it starts.
    auto touch = [&](const Index::Entry& entry) -> std::optional<float> {
        const b2Body& body = *entry.fixture->GetBody();
        b2TOIInput input;
        input.proxyA.Set(entry.fixture->GetShape(), entry.child);
        input.proxyB = moving;
        input.sweepA.localCenter = body.GetLocalCenter();
        input.sweepA.c0 = input.sweepA.c = body.GetWorldCenter();
        input.sweepA.a0 = input.sweepA.a = body.GetAngle();
        input.sweepA.alpha0 = 0.0f;
        input.sweepB = flight;
        input.tMax = 1.0f;
        b2TOIOutput output;
        b2TimeOfImpact(&output, &input);
        if (output.state == b2TOIOutput::e_touching) return output.t;
        if (output.state == b2TOIOutput::e_overlapped) return 0.0f;
        return std::nullopt;
    };

    // The sweep's centre, within reach of the grid, is walked a cell's length at a time.
    // After each stretch every entry that can be reached by its end has been gathered, so
    // those are tried nearest first, and the walk ends once the best touch comes before
    // anything not yet tried can be reached. The least fraction wins, and of equal ones
    // the entry first in the broad phase's order.
    const double reach = static_cast<double>(sweep.radius) + CircleSweep::Slack + Pad;
    const double sx = sweep.start.x, sy = sweep.start.y, dx = sweep.travel.x, dy = sweep.travel.y;
    const std::optional<CircleSweep::Span> over =
        sweep.across(index.lowX - reach, index.lowY - reach, index.lowX + index.cell * static_cast<double>(index.columns) + reach,
                     index.lowY + index.cell * static_cast<double>(index.rows) + reach);
    if (!over) return std::nullopt;
    const double from = over->from, to = over->to;
    const double length = std::hypot(dx, dy) * (to - from);
    const long stretches = std::max(1L, static_cast<long>(std::ceil(length / index.cell)));

    if (++index.cast == 0) {
        std::fill(index.seenAt.begin(), index.seenAt.end(), 0);
        index.cast = 1;
    }
    std::vector<Candidate>& pending = index.pending;
    pending.clear();
    std::optional<std::uint32_t> best;
    float bestFraction = 2.0f;
    for (long k = 0; k < stretches; ++k) {
        const bool last = k + 1 == stretches;
        const double a = from + (to - from) * static_cast<double>(k) / static_cast<double>(stretches);
        const double b = last ? to : from + (to - from) * static_cast<double>(k + 1) / static_cast<double>(stretches);
        const long x0 = index.column(std::min(sx + a * dx, sx + b * dx) - reach);
        const long x1 = index.column(std::max(sx + a * dx, sx + b * dx) + reach);
        const long y0 = index.row(std::min(sy + a * dy, sy + b * dy) - reach);
        const long y1 = index.row(std::max(sy + a * dy, sy + b * dy) + reach);
        const bool empty = index.empty(x0, y0, x1, y1);
        for (long y = y0; y <= y1 && !empty; ++y)
            for (long x = x0; x <= x1; ++x) {
                const auto c = static_cast<std::size_t>(y * index.columns + x);
                for (std::uint32_t n = index.cellStart[c]; n < index.cellStart[c + 1]; ++n) {
                    const std::uint32_t i = index.cellEntries[n];
                    if (index.seenAt[i] == index.cast) continue;
                    index.seenAt[i] = index.cast;
                    const Index::Entry& entry = index.entries[i];
                    if (!b2TestOverlap(entry.fat, around)) continue;
                    if (std::optional<double> earliest = sweep.earliestTouch(entry.outline))
                        pending.push_back(Candidate{*earliest, i});
                }
            }
        const double limit = last ? std::numeric_limits<double>::infinity() : b;
        std::sort(pending.begin(), pending.end(), [](const Candidate& p, const Candidate& q) {
            return p.earliest != q.earliest ? p.earliest < q.earliest : p.entry < q.entry;
        });
        std::size_t tried = 0;
        bool done = false;
        for (; tried < pending.size() && pending[tried].earliest <= limit; ++tried) {
            const Candidate& candidate = pending[tried];
            if (candidate.earliest > bestFraction) {
                done = true;
                break;
            }
            // At best it would equal the best touch, and it comes later in the order.
            if (best && candidate.earliest == bestFraction && candidate.entry > *best) continue;
            std::optional<float> fraction = touch(index.entries[candidate.entry]);
            if (!fraction) continue;
            if (*fraction < bestFraction || (*fraction == bestFraction && candidate.entry < *best)) {
                best = candidate.entry;
                bestFraction = *fraction;
            }
        }
        if (done || (best && bestFraction <= limit)) break;
        pending.erase(pending.begin(), pending.begin() + static_cast<std::ptrdiff_t>(tried));
    }
    if (!best) return std::nullopt;

    const Index::Entry& entry = index.entries[*best];
    const b2Vec2 centre = sweep.start + bestFraction * sweep.travel;
    b2DistanceInput between;
    between.proxyA.Set(entry.fixture->GetShape(), entry.child);
    between.proxyB = moving;
    between.transformA = entry.fixture->GetBody()->GetTransform();
    between.transformB.Set(centre, 0.0f);
    between.useRadii = true;
    b2SimplexCache cache;
    cache.count = 0;
    b2DistanceOutput gap;
    b2Distance(&gap, &cache, &between);
    b2Vec2 normal = centre - gap.pointA;
    if (normal.Normalize() < b2_epsilon) normal = -toMetres(unit);
    return CircleHit{origin + unit * (bestFraction * distance), toPixels(gap.pointA), Vec2{normal.x, normal.y},
                     bestFraction * distance, entry.object};
}
