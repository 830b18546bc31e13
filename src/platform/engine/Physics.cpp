#include "platform/engine/Physics.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <unordered_map>

#include <box2d/box2d.h>

#include "platform/engine/Box2DUnits.h"
#include "platform/engine/Collider.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Layers.h"
#include "platform/base/Log.h"
#include "platform/engine/RigidBody.h"
#include "platform/engine/ScenePool.h"
#include "platform/engine/StillCasts.h"

namespace {
constexpr int VelocityIterations = 8;
constexpr int PositionIterations = 3;
constexpr std::uint32_t EveryLayer = 0xFFFFFFFFu;
// Earth's pull in pixels: a falling ball's gravity scale turns it into a game-sized fall.
constexpr Vec2 DefaultGravity{0.0f, -9.81f};

// Re-parenting that keeps the world scale can still change it in the last bit; rebuilding
// fixtures for that would report every overlap anew.
bool sameScale(Vec3 a, Vec3 b) {
    auto close = [](float x, float y) { return std::abs(x - y) <= 1e-5f * std::max(std::abs(x), std::abs(y)); };
    return close(a.x, b.x) && close(a.y, b.y);
}

bool validLayer(int layer) { return layer >= 0 && layer < Layers::Count; }

// Triggers have no manifold; the middle of where their bounds overlap stands in for it.
Vec2 overlapCentre(const b2Fixture& a, const b2Fixture& b) {
    const b2AABB& boxA = a.GetAABB(0);
    const b2AABB& boxB = b.GetAABB(0);
    b2Vec2 lower = b2Max(boxA.lowerBound, boxB.lowerBound);
    b2Vec2 upper = b2Min(boxA.upperBound, boxB.upperBound);
    return toPixels(0.5f * (lower + upper));
}

Vec2 contactPoint(b2Contact& contact) {
    b2WorldManifold manifold;
    contact.GetWorldManifold(&manifold);
    if (contact.GetManifold()->pointCount > 0) return toPixels(manifold.points[0]);
    return overlapCentre(*contact.GetFixtureA(), *contact.GetFixtureB());
}
}  // namespace

// Box2D times the parts of every step for its profile, which we never read, with a clock
// call each (a tenth of a headless run went to them). These definitions take the place of
// its timer's: the game links the library dynamically, and the library calls its timer
// through the symbol table, so the program's own definition is the one called; a static
// Box2D takes them instead of its own member. Nothing in a step reads the times, so a
// step is the same with them or without; b2World::GetProfile() reads zero.
b2Timer::b2Timer() = default;
void b2Timer::Reset() {}
float b2Timer::GetMilliseconds() const { return 0.0f; }

struct Physics::Impl : b2ContactFilter, b2ContactListener {
    // One Box2D body per object with physics: its RigidBody's, or a static one that only
    // carries the object's colliders.
    // Hosts come and go with their objects, a scene's worth at a time: their memory, and
    // that of their lists and index entries, comes from the scene pool.
    struct Host {
        static void* operator new(std::size_t size) { return ScenePool::allocate(size); }
        static void operator delete(void* block, std::size_t size) noexcept { ScenePool::release(block, size); }

        GameObject* object = nullptr;
        RigidBody* rigid = nullptr;
        std::vector<Collider*, ScenePool::Allocator<Collider*>> colliders;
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

    // A host left with nothing is marked gone (its object cleared) and the list is
    // compacted once half of it is gone: a scene's teardown drops every host in one
    // pass over the list, not one pass per host.
    void dropIfEmpty(Host& host) {
        if (host.rigid || !host.colliders.empty()) return;
        destroyBody(host);
        byObject.erase(host.object);
        host.object = nullptr;
        if (++goneHosts * 2 > hosts.size()) {
            std::erase_if(hosts, [](const std::unique_ptr<Host>& h) { return !h->object; });
            goneHosts = 0;
        }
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
            if (!host->object) continue;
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
    // Gone hosts (no object) stay in place until the next compaction; they have no body,
    // no rigid body and no colliders, so every walk over the list passes them by.
    std::vector<std::unique_ptr<Host>> hosts;
    std::size_t goneHosts = 0;
    std::unordered_map<const GameObject*, Host*, std::hash<const GameObject*>, std::equal_to<>,
                       ScenePool::Allocator<std::pair<const GameObject* const, Host*>>>
        byObject;
    bool pending = false;
    std::vector<PhysicsEvent> events;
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
    queryWorld();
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
    return StillCasts(*this, counts).circleCast(origin, direction, distance, radius);
}

const b2World& Physics::queryWorld() const {
    impl_->createPending();
    impl_->syncFromObjects();
    return impl_->world;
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
