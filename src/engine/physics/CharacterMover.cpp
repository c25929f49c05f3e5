#include "engine/physics/CharacterMover.h"

#include "engine/physics/detail/World.h"

namespace engine {

using namespace detail;

namespace {

constexpr int kMostSlides = 4;
constexpr btScalar kTiny = 1e-5;
/// How far past a rim the ground is looked at, and from how high.
constexpr btScalar kRimProbe = 0.02;
const btVector3 kUpwards{0, 1, 0};

struct Obstacle {
    Touch touch;
    const Fixture* fixture;
    btVector3 direction;
};

/// One attempt at a move. It is a value, so that an attempt that ends badly can be thrown away.
class Walk {
public:
    Walk(const Fixture& capsule, const CharacterMover::Settings& settings)
        : capsule_(&capsule), settings_(&settings), center_(capsule.pose().getOrigin()) {}

    btVector3 Offset() const { return center_ - capsule_->pose().getOrigin(); }

    void StepOutOfThings() {
        for (int i = 0; i < kMostSlides; ++i) {
            std::optional<Touch> deepest;
            ForEachObstacle(Probe().Box(), [&](const Fixture& fixture) {
                const auto touch = Nearest(Probe(), fixture.InWorld(), 0);
                if (touch && (!deepest || touch->distance < deepest->distance)) deepest = touch;
            });
            if (!deepest) return;
            center_ += deepest->normal * (settings_->skinWidth - deepest->distance);
        }
    }

    /// Lifts the capsule by `step` for the way across, and lets it down by as much again and up to `snap` more.
    /// False when that put it on top of something that cannot be climbed.
    bool Go(const btVector3& motion, btScalar step, btScalar snap) {
        const btScalar start = center_.y(), feet = Probe().Box().Mins().y();
        const btScalar rise = std::max(motion.y(), 0.0);
        if (Advance(kUpwards * (rise + step)) && rise > 0) touches.above = true;
        const btScalar lifted = std::max(center_.y() - start - rise, 0.0);
        SlideAcross({motion.x(), 0, motion.z()});

        const btScalar fall = lifted + std::max(-motion.y(), 0.0), top = center_.y();
        auto below = Advance(kUpwards * -(fall + snap));
        if (below && Walkable(*below)) {
            Land(*below);
            return step == 0 || below->touch.point.y() - feet <= step + settings_->skinWidth;
        }
        if (below && step > 0 && center_.y() > start + kTiny) return false;
        // No ground to follow: fall only as far as was asked, sliding down whatever is too steep to stand on.
        center_.setY(std::max(center_.y(), top - fall));
        if (below) SlideDown(fall - (top - center_.y()), below->touch.normal);
        return true;
    }

    CharacterMover::Touches touches;
    std::optional<Obstacle> ground;
    std::array<std::optional<Obstacle>, kMostSlides> walls;

private:
    Placed Probe() const { return {*capsule_->shape->geometry, Translation(center_)}; }

    template <class Visit>
    void ForEachObstacle(const btDbvtVolume& region, const Visit& visit) const {
        const World& world = World::Get();
        const auto obstructing = [&](const Fixture& fixture) {
            if (!fixture.trigger && world.LayersCollide(capsule_->layer, fixture.layer) &&
                !fixture.collider.transform().IsChildOf(capsule_->collider.transform()))
                visit(fixture);
        };
        world.ForEachSolid(Meeting(region), obstructing);
        world.ForEachSensor(Meeting(region), obstructing);
    }

    /// Goes straight until something is in the way.
    std::optional<Obstacle> Advance(const btVector3& way) {
        std::optional<Obstacle> first;
        if (way.length() < kTiny) return first;
        Travel travel{way.normalized(), way.length(), settings_->skinWidth};
        ForEachObstacle(travel.Covering(Probe().Box()), [&](const Fixture& fixture) {
            const auto touch = Sweep(Probe(), travel, fixture.InWorld());
            if (touch) first = {*touch, &fixture, travel.direction}, travel.distance = touch->distance;
        });
        center_ += travel.direction * travel.distance;
        return first;
    }

    void SlideAcross(const btVector3& wanted) {
        btVector3 way = wanted;
        for (std::optional<Obstacle>& wall : walls) {
            if (way.dot(wanted) <= 0 || !(wall = Advance(way))) return;
            way -= wall->direction * wall->touch.distance;
            btVector3 normal = wall->touch.normal;
            if (!Gentle(normal)) {
                touches.sides = true;
                normal.setY(0);
                normal.safeNormalize();
            }
            way -= normal * way.dot(normal);
        }
    }

    void SlideDown(btScalar distance, const btVector3& normal) {
        const btVector3 way = kUpwards * -distance;
        const auto stop = Advance(way - normal * way.dot(normal));
        // Wedged between two steep faces is as good as standing.
        if (stop) Land(*stop);
    }

    void Land(const Obstacle& on) {
        ground = on;
        touches.below = true;
    }

    bool Gentle(const btVector3& normal) const { return normal.y() >= std::cos(settings_->slopeLimit * kDegToRad); }

    /// On the rim of a step the capsule feels a steep slope, so the surface just behind the rim decides.
    bool Walkable(Obstacle& below) const {
        Touch& touch = below.touch;
        if (Gentle(touch.normal)) return true;
        const btVector3 inwards = btVector3(-touch.normal.x(), 0, -touch.normal.z()).safeNormalize();
        const auto surface = CastRay(touch.point + (inwards + kUpwards * 2) * kRimProbe, {-kUpwards, 4 * kRimProbe},
                                     below.fixture->InWorld());
        if (!surface || !Gentle(surface->normal)) return false;
        touch.normal = surface->normal;
        return true;
    }

    const Fixture* capsule_;
    const CharacterMover::Settings* settings_;
    btVector3 center_;
};

MoverHit HitOf(const Obstacle& obstacle) {
    const Body* body = obstacle.fixture->body;
    return {obstacle.fixture->collider, body ? &body->owner : nullptr, ToEngine(obstacle.touch.point),
            ToEngine(obstacle.touch.normal), ToEngine(obstacle.direction)};
}

}  // namespace

CharacterMover::Touches CharacterMover::Move(Vec3 motion) {
    World::Current();
    if (!fixture() || !IsFinite(motion)) return {};

    Walk start(*fixture(), settings);
    start.StepOutOfThings();
    const bool walking = grounded_ && motion.y <= 0.f;
    const float step = walking && Flat(motion) != kZero ? settings.stepOffset : 0.f;
    const float snap = walking ? settings.stepOffset : 0.f;
    Walk walk = start;
    if (!walk.Go(ToBullet(motion), step, snap)) (walk = start).Go(ToBullet(motion), 0, snap);

    grounded_ = walk.ground.has_value();
    groundNormal_ = grounded_ ? ToEngine(walk.ground->touch.normal) : kUp;
    ground_ = grounded_ ? &walk.ground->fixture->collider : nullptr;
    velocity_ = Time::Delta() > 0.f ? ToEngine(walk.Offset() - start.Offset()) / Time::Delta() : kZero;
    transform().SetPosition(transform().Position() + ToEngine(walk.Offset()));

    // Copied out first: a handler may switch off what was hit.
    std::array<MoverHit, kMostSlides + 1> hits;
    std::size_t count = 0;
    for (const auto& wall : walk.walls)
        if (wall) hits[count++] = HitOf(*wall);
    if (walk.ground) hits[count++] = HitOf(*walk.ground);
    for (const MoverHit& hit : std::span(hits).first(count))
        Notify(object(), Notice::MoverHit, [&](Component& component) { component.OnMoverHit(hit); });
    return walk.touches;
}

}  // namespace engine
