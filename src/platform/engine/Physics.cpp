#include "platform/engine/Physics.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <unordered_map>

#include <box2d/b2_distance.h>
#include <box2d/b2_time_of_impact.h>
#include <box2d/box2d.h>

#include "platform/engine/CircleSweep.h"
#include "platform/engine/Collider.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Layers.h"
#include "platform/base/Log.h"
#include "platform/engine/RigidBody.h"

namespace {
constexpr int VelocityIterations = 8;
constexpr int PositionIterations = 3;
constexpr std::uint32_t EveryLayer = 0xFFFFFFFFu;
// Earth's pull in pixels: a falling ball's gravity scale turns it into a game-sized fall.
constexpr Vec2 DefaultGravity{0.0f, -9.81f};

b2Vec2 toMetres(Vec2 pixels) { return {pixels.x / Physics::PixelsPerMetre, pixels.y / Physics::PixelsPerMetre}; }

Vec2 toPixels(b2Vec2 metres) { return Vec2{metres.x, metres.y} * Physics::PixelsPerMetre; }

// Re-parenting that keeps the world scale can still change it in the last bit; rebuilding
// fixtures for that would report every overlap anew.
bool sameScale(Vec3 a, Vec3 b) {
    auto close = [](float x, float y) { return std::abs(x - y) <= 1e-5f * std::max(std::abs(x), std::abs(y)); };
    return close(a.x, b.x) && close(a.y, b.y);
}

bool validLayer(int layer) { return layer >= 0 && layer < Layers::Count; }

Collider& colliderOf(b2Fixture& fixture) { return *reinterpret_cast<Collider*>(fixture.GetUserData().pointer); }

GameObject& objectOf(b2Fixture& fixture) { return colliderOf(fixture).gameObject(); }

// Triggers have no manifold; the middle of where their bounds overlap stands in for it.
Vec2 overlapCentre(const b2Fixture& a, const b2Fixture& b) {
    const b2AABB& boxA = a.GetAABB(0);
    const b2AABB& boxB = b.GetAABB(0);
    b2Vec2 lower = b2Max(boxA.lowerBound, boxB.lowerBound);
    b2Vec2 upper = b2Min(boxA.upperBound, boxB.upperBound);
    return toPixels(0.5f * (lower + upper));
}

// A fixture child a swept circle can reach: the earliest it can touch it, and its place in
// the broad phase's query order, which settles equal touches.
struct SweepCandidate {
    double earliest;
    std::size_t order;
    int32 child;
    b2Fixture* fixture;
    bool before(const SweepCandidate& other) const {
        return order != other.order ? order < other.order : child < other.child;
    }
};

Vec2 contactPoint(b2Contact& contact) {
    b2WorldManifold manifold;
    contact.GetWorldManifold(&manifold);
    if (contact.GetManifold()->pointCount > 0) return toPixels(manifold.points[0]);
    return overlapCentre(*contact.GetFixtureA(), *contact.GetFixtureB());
}
}  // namespace

struct Physics::Impl : b2ContactFilter, b2ContactListener {
    // One Box2D body per object with physics: its RigidBody's, or a static one that only
    // carries the object's colliders.
    struct Host {
        GameObject* object = nullptr;
        RigidBody* rigid = nullptr;
        std::vector<Collider*> colliders;
        b2Body* body = nullptr;
        // What the body and the object last agreed on, to tell who moved since.
        unsigned version = 0;
        Vec3 scale;
        b2Vec2 position;
        float angle = 0.0f;
    };

    explicit Impl(const Engine& engine) : engine(engine), world(toMetres(DefaultGravity)) {
        masks.fill(EveryLayer);
        world.SetContactFilter(this);
        world.SetContactListener(this);
        // A resting body must still notice bodies moved into it (the deadline waits
        // motionless for the board to come down), so nothing sleeps.
        world.SetAllowSleeping(false);
    }

    ~Impl() override {
        for (auto& host : hosts) {
            if (host->rigid) {
                host->rigid->body_ = nullptr;
                host->rigid->physics_ = nullptr;
            }
            for (Collider* c : host->colliders) {
                c->fixture_ = nullptr;
                c->physics_ = nullptr;
            }
        }
    }

    Host* find(const GameObject& object) const {
        auto it = byObject.find(&object);
        return it == byObject.end() ? nullptr : it->second;
    }

    Host& hostOf(GameObject& object) {
        if (Host* host = find(object)) return *host;
        auto& host = hosts.emplace_back(std::make_unique<Host>());
        host->object = &object;
        byObject[&object] = host.get();
        return *host;
    }

    void dropIfEmpty(Host& host) {
        if (host.rigid || !host.colliders.empty()) return;
        destroyBody(host);
        byObject.erase(host.object);
        std::erase_if(hosts, [&](const std::unique_ptr<Host>& h) { return h.get() == &host; });
    }

    void createBody(Host& host) {
        GameObject& object = *host.object;
        b2BodyDef def;
        def.position = toMetres(object.position().xy());
        def.angle = object.rotation();
        def.enabled = object.activeInHierarchy();
        def.userData.pointer = reinterpret_cast<std::uintptr_t>(host.rigid);
        host.body = world.CreateBody(&def);
        host.version = object.transformVersion();
        host.scale = object.lossyScale();
        host.position = host.body->GetPosition();
        host.angle = host.body->GetAngle();
        if (host.rigid) {
            host.rigid->body_ = host.body;
            host.rigid->applySettings();
        }
        for (Collider* c : host.colliders) c->dirty_ = true;
    }

    void destroyBody(Host& host) {
        if (!host.body) return;
        world.DestroyBody(host.body);
        host.body = nullptr;
        if (host.rigid) host.rigid->body_ = nullptr;
        for (Collider* c : host.colliders) {
            c->fixture_ = nullptr;
            c->dirty_ = true;
        }
    }

    void rebuildFixture(Host& host, Collider& collider) {
        if (collider.fixture_) {
            host.body->DestroyFixture(collider.fixture_);
            collider.fixture_ = nullptr;
        }
        if (collider.enabled_)
            collider.createFixture(*host.body, host.scale);
        else
            collider.dirty_ = false;
    }

    void buildDirtyFixtures(Host& host) {
        bool built = false;
        for (Collider* c : host.colliders)
            if (c->dirty_) {
                rebuildFixture(host, *c);
                built = true;
            }
        if (built && host.rigid) host.rigid->applyMass();
    }

    // Bodies and fixtures of components added since the last step (or ray cast).
    void createPending() {
        if (!pending) return;
        pending = false;
        for (auto& host : hosts) {
            if (!host->body) createBody(*host);
            buildDirtyFixtures(*host);
        }
    }

    void rescale(Host& host, Vec3 scale) {
        host.scale = scale;
        for (Collider* c : host.colliders) c->dirty_ = true;
        buildDirtyFixtures(host);
    }

    // Bodies go where game code put their objects (a moved parent moves them too). Nothing
    // to do while no object has moved or been switched on or off since the last sync.
    void syncFromObjects() {
        if (engine.sceneVersion() == syncedVersion) return;
        for (auto& host : hosts) {
            if (!host->body) continue;
            b2Body& body = *host->body;
            GameObject& object = *host->object;
            bool active = object.activeInHierarchy();
            if (body.IsEnabled() != active) body.SetEnabled(active);
            unsigned version = object.transformVersion();
            if (version == host->version) continue;
            host->version = version;
            Vec3 scale = object.lossyScale();
            if (!sameScale(scale, host->scale)) rescale(*host, scale);
            body.SetTransform(toMetres(object.position().xy()), object.rotation());
            host->position = body.GetPosition();
            host->angle = body.GetAngle();
        }
        syncedVersion = engine.sceneVersion();
    }

    void applyPendingMotion() {
        for (auto& host : hosts) {
            RigidBody* rigid = host->rigid;
            if (!rigid || !host->body) continue;
            rigid->stepStart_ = host->object->position();
            if (rigid->velocityDirty_) {
                host->body->SetLinearVelocity(toMetres(rigid->pendingVelocity_));
                rigid->velocityDirty_ = false;
            }
            if (!(rigid->pendingForce_ == Vec2{})) {
                host->body->ApplyForceToCenter(toMetres(rigid->pendingForce_), true);
                rigid->pendingForce_ = Vec2{};
            }
        }
    }

    void writeToObjects() {
        for (auto& host : hosts) {
            if (!host->body || host->body->GetType() == b2_staticBody) continue;
            b2Body& body = *host->body;
            GameObject& object = *host->object;
            b2Vec2 position = body.GetPosition();
            float angle = body.GetAngle();
            if (position != host->position) {
                Vec2 p = toPixels(position);
                object.setPosition(Vec3{p.x, p.y, object.position().z});
            }
            if (angle != host->angle) object.setRotation(angle);
            host->position = position;
            host->angle = angle;
            host->version = object.transformVersion();
            if (RigidBody* rigid = host->rigid) {
                rigid->stepEnd_ = object.position();
                rigid->stepVersion_ = host->version;
                rigid->stepped_ = true;
            }
        }
    }

    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        return layersCollide(objectOf(*a).layer(), objectOf(*b).layer());
    }

    // Box2D forbids changing the world in here, so contacts are only written down.
    void BeginContact(b2Contact* contact) override {
        b2Fixture& a = *contact->GetFixtureA();
        b2Fixture& b = *contact->GetFixtureB();
        bool trigger = a.IsSensor() || b.IsSensor();
        Vec2 point = trigger ? overlapCentre(a, b) : contactPoint(*contact);
        // Continuous collision calls this with the bodies moved back to the time of impact.
        auto place = [](const b2Fixture& f) { return Vec3{toPixels(f.GetBody()->GetPosition())}; };
        events.push_back(PhysicsEvent{objectOf(a).ref(), objectOf(b).ref(), trigger, Vec3{point}, place(a), place(b)});
    }

    bool layersCollide(int a, int b) const {
        return validLayer(a) && validLayer(b) && ((masks[static_cast<std::size_t>(a)] >> b) & 1u) != 0;
    }

    const Engine& engine;
    // The scene version the bodies last matched; a step's write-back moves objects, and
    // with them their children, so the next sync looks again.
    unsigned syncedVersion = 0;
    b2World world;
    Vec2 gravity = DefaultGravity;
    std::array<std::uint32_t, Layers::Count> masks{};
    // In creation order, so every run steps and reports the same way.
    std::vector<std::unique_ptr<Host>> hosts;
    std::unordered_map<const GameObject*, Host*> byObject;
    bool pending = false;
    std::vector<PhysicsEvent> events;
    // Kept between casts so that a cast allocates nothing once it has grown.
    std::vector<SweepCandidate> sweepCandidates;
};

Physics::Physics(Engine& engine) : impl_(std::make_unique<Impl>(engine)) {}

Physics::~Physics() = default;

void Physics::setGravity(Vec2 gravity) {
    impl_->gravity = gravity;
    impl_->world.SetGravity(toMetres(gravity));
}

Vec2 Physics::gravity() const { return impl_->gravity; }

void Physics::setLayersCollide(int a, int b, bool collide) {
    if (!validLayer(a) || !validLayer(b)) {
        Log::Write("Physics: layer " + std::to_string(validLayer(a) ? b : a) + " is outside 0.." +
                   std::to_string(Layers::Count - 1) + "; collision table unchanged");
        return;
    }
    auto set = [&](int row, int column) {
        std::uint32_t bit = 1u << column;
        auto& mask = impl_->masks[static_cast<std::size_t>(row)];
        mask = collide ? (mask | bit) : (mask & ~bit);
    };
    set(a, b);
    set(b, a);
    // Pairs that already overlap are judged anew as well.
    for (b2Body* body = impl_->world.GetBodyList(); body; body = body->GetNext())
        for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) f->Refilter();
}

bool Physics::layersCollide(int a, int b) const { return impl_->layersCollide(a, b); }

std::optional<RayHit> Physics::rayCast(Vec2 origin, Vec2 direction, float distance, int layer) const {
    // Whatever game code placed since the last step is where the ray must find it.
    impl_->createPending();
    impl_->syncFromObjects();
    Vec2 unit = direction.normalized();
    if (unit == Vec2{} || !(distance > 0.0f)) return std::nullopt;

    struct Closest : b2RayCastCallback {
        int layer = 0;
        std::optional<RayHit> hit;
        float fraction = 1.0f;
        float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal, float f) override {
            GameObject& object = objectOf(*fixture);
            if (fixture->IsSensor() || object.layer() != layer || object.destroyRequested()) return -1.0f;
            hit = RayHit{toPixels(point), Vec2{normal.x, normal.y}, 0.0f, &object};
            fraction = f;
            return f;
        }
    } closest;
    closest.layer = layer;
    impl_->world.RayCast(&closest, toMetres(origin), toMetres(origin + unit * distance));
    if (closest.hit) closest.hit->distance = closest.fraction * distance;
    return closest.hit;
}

std::optional<CircleHit> Physics::circleCast(Vec2 origin, Vec2 direction, float distance, float radius,
                                             const std::function<bool(const GameObject&)>& counts) const {
    impl_->createPending();
    impl_->syncFromObjects();
    Vec2 unit = direction.normalized();
    if (unit == Vec2{} || !(distance > 0.0f) || !(radius > 0.0f)) return std::nullopt;

    const CircleSweep sweep{toMetres(origin), toMetres(unit * distance), radius / PixelsPerMetre};
    b2CircleShape circle;
    circle.m_radius = sweep.radius;
    const b2Vec2 margin(circle.m_radius, circle.m_radius);
    b2AABB around;
    around.lowerBound = b2Min(sweep.start, sweep.start + sweep.travel) - margin;
    around.upperBound = b2Max(sweep.start, sweep.start + sweep.travel) + margin;
    struct Found : b2QueryCallback {
        const CircleSweep* sweep = nullptr;
        std::vector<SweepCandidate>* candidates = nullptr;
        std::size_t order = 0;
        bool ReportFixture(b2Fixture* fixture) override {
            const b2Shape& shape = *fixture->GetShape();
            for (int32 child = 0; child < shape.GetChildCount(); ++child)
                if (std::optional<double> earliest =
                        sweep->earliestTouch(shape, child, fixture->GetBody()->GetTransform()))
                    candidates->push_back(SweepCandidate{*earliest, order, child, fixture});
            ++order;
            return true;
        }
    } found;
    std::vector<SweepCandidate>& candidates = impl_->sweepCandidates;
    candidates.clear();
    found.sweep = &sweep;
    found.candidates = &candidates;
    impl_->world.QueryAABB(&found, around);
    std::sort(candidates.begin(), candidates.end(), [](const SweepCandidate& a, const SweepCandidate& b) {
        return a.earliest != b.earliest ? a.earliest < b.earliest : a.before(b);
    });

    b2DistanceProxy moving;
    moving.Set(&circle, 0);
    b2Sweep flight;
    flight.localCenter.SetZero();
    flight.c0 = sweep.start;
    flight.c = sweep.start + sweep.travel;
    flight.a0 = flight.a = 0.0f;
    flight.alpha0 = 0.0f;
    // Nearest first: once a child cannot be reached before the best touch, no later one can.
    const SweepCandidate* best = nullptr;
    float bestFraction = 2.0f;
    for (const SweepCandidate& candidate : candidates) {
        if (candidate.earliest > bestFraction) break;
        if (best && candidate.earliest == bestFraction && !candidate.before(*best)) continue;
        b2Fixture& fixture = *candidate.fixture;
        GameObject& object = objectOf(fixture);
        if (fixture.IsSensor() || object.destroyRequested() || !counts(object)) continue;
        const b2Body& body = *fixture.GetBody();
        b2TOIInput input;
        input.proxyA.Set(fixture.GetShape(), candidate.child);
        input.proxyB = moving;
        input.sweepA.localCenter = body.GetLocalCenter();
        input.sweepA.c0 = input.sweepA.c = body.GetWorldCenter();
        input.sweepA.a0 = input.sweepA.a = body.GetAngle();
        input.sweepA.alpha0 = 0.0f;
        input.sweepB = flight;
        input.tMax = 1.0f;
        b2TOIOutput output;
        b2TimeOfImpact(&output, &input);
        // The same test a bullet's continuous collision makes, so the touch found here is
        // the touch the physics reports: one already overlapping is met where it starts.
        float fraction = 0.0f;
        if (output.state == b2TOIOutput::e_touching)
            fraction = output.t;
        else if (output.state != b2TOIOutput::e_overlapped)
            continue;
        if (fraction < bestFraction || (fraction == bestFraction && candidate.before(*best))) {
            best = &candidate;
            bestFraction = fraction;
        }
    }
    if (!best) return std::nullopt;

    const b2Body& body = *best->fixture->GetBody();
    const b2Vec2 centre = sweep.start + bestFraction * sweep.travel;
    b2DistanceInput between;
    between.proxyA.Set(best->fixture->GetShape(), best->child);
    between.proxyB = moving;
    between.transformA = body.GetTransform();
    between.transformB.Set(centre, 0.0f);
    between.useRadii = true;
    b2SimplexCache cache;
    cache.count = 0;
    b2DistanceOutput gap;
    b2Distance(&gap, &cache, &between);
    b2Vec2 normal = centre - gap.pointA;
    if (normal.Normalize() < b2_epsilon) normal = -toMetres(unit);
    return CircleHit{origin + unit * (bestFraction * distance), toPixels(gap.pointA), Vec2{normal.x, normal.y},
                     bestFraction * distance, &objectOf(*best->fixture)};
}

std::vector<PhysicsEvent> Physics::step(float seconds) {
    impl_->createPending();
    impl_->syncFromObjects();
    impl_->applyPendingMotion();
    impl_->events.clear();
    impl_->world.Step(seconds, VelocityIterations, PositionIterations);
    impl_->writeToObjects();
    return std::move(impl_->events);
}

void Physics::layerChanged(GameObject& object) {
    Impl::Host* host = impl_->find(object);
    if (!host) return;
    for (Collider* c : host->colliders)
        if (c->fixture_) c->fixture_->Refilter();
}

void Physics::add(RigidBody& body) {
    Impl::Host& host = impl_->hostOf(body.gameObject());
    if (host.rigid) {
        Log::Write("Physics: '" + body.gameObject().name() + "' already has a RigidBody; the second one is ignored");
        return;
    }
    // Colliders that stood on a static body of their own move onto this one.
    impl_->destroyBody(host);
    host.rigid = &body;
    impl_->pending = true;
}

void Physics::remove(RigidBody& body) {
    Impl::Host* host = impl_->find(body.gameObject());
    if (!host || host->rigid != &body) return;
    impl_->destroyBody(*host);
    host->rigid = nullptr;
    impl_->pending = true;
    impl_->dropIfEmpty(*host);
}

void Physics::add(Collider& collider) {
    Impl::Host& host = impl_->hostOf(collider.gameObject());
    host.colliders.push_back(&collider);
    collider.dirty_ = true;
    impl_->pending = true;
}

void Physics::remove(Collider& collider) {
    Impl::Host* host = impl_->find(collider.gameObject());
    if (!host) return;
    if (collider.fixture_) {
        host->body->DestroyFixture(collider.fixture_);
        collider.fixture_ = nullptr;
        if (host->rigid) host->rigid->applyMass();
    }
    std::erase(host->colliders, &collider);
    impl_->dropIfEmpty(*host);
}

void Physics::colliderChanged(Collider& collider) {
    Impl::Host* host = impl_->find(collider.gameObject());
    if (!host) return;
    if (!host->body) {
        impl_->pending = true;
        return;
    }
    // Rebuilt at once: a collider switched off must vanish from ray casts now, and a
    // fresh fixture has no contacts, so the next step reports its overlaps as new.
    impl_->rebuildFixture(*host, collider);
    if (host->rigid) host->rigid->applyMass();
}

void Physics::bodyChanged(RigidBody& body) {
    Impl::Host* host = impl_->find(body.gameObject());
    if (host && host->rigid == &body) body.applySettings();
}
