#include "engine/physics/detail/WheelSolver.h"

#include "engine/physics/Physics.h"
#include "engine/physics/detail/Tyre.h"
#include "engine/physics/detail/World.h"

namespace engine::detail {
namespace {

constexpr btScalar kStep = Time::kFixedStep;
constexpr int kIterations = 6;
constexpr btScalar kRestingSpeed = 0.2, kStandingSpeed = 0.1;  ///< m/s
/// A wheel rolls through loose things lighter than this share of its vehicle, instead of riding over them.
constexpr btScalar kDebrisShare = 0.05;
/// A wheel that is pressed past its travel comes out by this share a step, and gently enough not to throw the body.
constexpr btScalar kBumpStopRecovery = 0.1, kBumpStopSpeed = 0.4;
/// Cosines of the ground's lean from the wheel's own up: under the first it is looked at twice, under the second it is
/// a wall.
constexpr btScalar kPlainGround = 0.99, kLeastGroundSlope = 0.4;

struct Footing {
    Touch touch;
    const Fixture* ground;
};

/// One direction in which a wheel pushes the body.
struct Axis {
    btVector3 direction;
    btVector3 arm;   ///< torque for each unit of force
    btVector3 turn;  ///< change of angular velocity for each N·s
    btScalar mobility;
    btScalar groundSpeed;
    btScalar impulse = 0;  ///< given so far
};

struct Contact {
    WheelCollider* wheel;
    Axis normal, forward, sideways;
    Tread along, across;
    btScalar springImpulse;
    btScalar leastRise;  ///< the speed along the normal below which the suspension bottoms out
    btScalar rolling;
    btScalar freeSpin;  ///< the spin if neither brake nor ground acted
    btScalar spin = 0;
};

btScalar SpinInertia(const WheelCollider& wheel) {
    return 0.5 * wheel.mass * wheel.radius * wheel.radius;
}

}  // namespace

/// One body and its wheels. The tyres are solved together, against the velocity that gravity, the springs and the
/// game's own forces would leave the body with: that is what lets a braked car stand perfectly still on a hill.
class WheelSolver::Vehicle {
public:
    Vehicle(const World& world, Body& body, std::vector<Contact>& contacts)
        : world_(world), body_(body), rigid_(body.rigid), contacts_(contacts) {
        const Motion free = body.FreeMotion(), &support = body.Support();
        // At rest, a leg or a tow bar will push as it has been; unforeseen, that would make the wheels creep.
        const bool resting = rigid_.getLinearVelocity().length() < kRestingSpeed;
        linear_ = resting ? free.linear + support.linear : free.linear;
        angular_ = resting ? free.angular + support.angular : free.angular;
        driven_ = std::ranges::any_of(body.wheels, [](const WheelCollider* wheel) { return wheel->motorTorque != 0; });
        contacts_.clear();
    }

    void Step() {
        ShareWeight();
        for (WheelCollider* wheel : body_.wheels) FindGround(*wheel);
        if (body_.Dynamic()) {
            rigid_.activate();
            for (int i = 0; i < kIterations; ++i)
                for (Contact& contact : contacts_) Solve(contact);
        }
        for (const Contact& contact : contacts_) Finish(contact);
        body_.ExpectMotion();
        for (WheelCollider* wheel : body_.wheels)
            wheel->rollAngle_ = Repeat(wheel->rollAngle_ + wheel->spin_ * Time::kFixedStep * kRadToDeg, 360.f);
    }

private:
    /// The most even shares that balance the body about its centre of mass.
    void ShareWeight() {
        const auto offsetOf = [&](const WheelCollider* wheel) {
            const btVector3 local =
                rigid_.getWorldTransform().invXform(ToBullet(wheel->transform().TransformPoint(wheel->center)));
            return glm::dvec2(local.x(), local.z());
        };
        const double count = double(body_.wheels.size());
        glm::dvec2 mean(0), spread(0);
        for (const WheelCollider* wheel : body_.wheels) {
            const glm::dvec2 offset = offsetOf(wheel);
            mean += offset / count;
            spread += offset * offset;
        }
        spread -= mean * mean * count;
        // Wheels in one line cannot balance anything across it.
        constexpr double kInLine = 1e-2;
        const glm::dvec2 gradient(spread.x < kInLine ? 0 : -mean.x / spread.x,
                                  spread.y < kInLine ? 0 : -mean.y / spread.y);
        for (WheelCollider* wheel : body_.wheels) {
            const double share = 1 / count + glm::dot(gradient, offsetOf(wheel) - mean);
            wheel->sprungMass_ = body_.owner.Mass() * Clamp01(float(share));
        }
    }

    bool CanStandOn(const Fixture& ground, int layer) const {
        if (ground.body == &body_ || !world_.LayersCollide(layer, ground.layer)) return false;
        return !ground.body || !ground.body->Dynamic() || ground.body->owner.Mass() > kDebrisShare * body_.owner.Mass();
    }

    std::optional<Footing> Probe(const btVector3& from, Travel travel, int layer) const {
        std::optional<Footing> nearest;
        world_.ForEachSolid(Meeting(travel.Covering(btDbvtVolume::FromMM(from, from))), [&](const Fixture& solid) {
            if (!CanStandOn(solid, layer)) return;
            const auto touch = CastRay(from, travel, solid.InWorld());
            if (touch) nearest = {*touch, &solid}, travel.distance = touch->distance;
        });
        return nearest;
    }

    std::optional<Footing> FindFooting(const WheelCollider& wheel) const {
        const btVector3 top = ToBullet(wheel.transform().TransformPoint(wheel.center)),
                        up = ToBullet(wheel.transform().Up());
        const btScalar reach = wheel.suspensionDistance + wheel.radius;
        auto footing = Probe(top, {-up, reach}, wheel.object().Layer());
        if (!footing || footing->touch.normal.dot(up) > kPlainGround) return footing;

        // A tyre bridges a facet smaller than itself. Taken for a ramp, the bevel of a kerb would throw the car in the
        // air; so the slope that counts is the one a radius further up it.
        btVector3& normal = footing->touch.normal;
        const btVector3 uphill = (up - normal * up.dot(normal)).normalized();
        const auto beyond = Probe(top + uphill * wheel.radius, {-up, reach + wheel.radius}, wheel.object().Layer());
        normal = beyond ? beyond->touch.normal : up;
        return normal.dot(up) < kLeastGroundSlope ? std::nullopt : footing;
    }

    void FindGround(WheelCollider& wheel) {
        const btScalar inertia = SpinInertia(wheel);
        const btScalar freeSpin =
            (wheel.spin_ * inertia + wheel.motorTorque * kStep) / (inertia + wheel.wheelDampingRate * kStep);
        if (const auto footing = FindFooting(wheel)) return Land(wheel, footing->touch, *footing->ground, freeSpin);
        wheel.hit_.reset();
        wheel.extension_ = 1.f;
        wheel.lastImpulse_ = {};
        wheel.spin_ = MoveTowards(float(freeSpin), 0.f, float(wheel.brakeTorque * kStep / inertia));
    }

    void Land(WheelCollider& wheel, const Touch& touch, const Fixture& ground, btScalar freeSpin) {
        const btVector3 axle = ToBullet(wheel.transform().Rotation() * (AngleAxis(wheel.steerAngle, kUp) * kRight));
        const btVector3 ahead = axle.cross(touch.normal).normalized(), right = touch.normal.cross(ahead);
        const btVector3 point = touch.point + touch.normal * wheel.forceAppPointDistance;
        const btVector3 groundVelocity = ground.body ? VelocityAt(ground.body->rigid, point) : kNothing;
        const btVector3 velocity = VelocityAt(rigid_, point) - groundVelocity;

        const btScalar drop = touch.distance - wheel.radius, rolling = velocity.dot(ahead);
        const btScalar load = SpringForce(wheel, drop, velocity.dot(touch.normal));
        if (ground.body && ground.body->Dynamic())
            ground.body->rigid.applyForce(touch.normal * -load, point - ground.body->rigid.getCenterOfMassPosition());

        const WheelHit last = wheel.hit_.value_or(WheelHit{});
        Contact& contact = contacts_.emplace_back(Contact{
            .wheel = &wheel,
            .normal = MakeAxis(touch.normal, point, groundVelocity),
            .forward = MakeAxis(ahead, point, groundVelocity),
            .sideways = MakeAxis(right, point, groundVelocity),
            .along = {wheel.forwardFriction, load * kStep, rolling, last.forwardSlip},
            .across = {wheel.sidewaysFriction, load * kStep, rolling, last.sidewaysSlip},
            .springImpulse = load * kStep,
            .leastRise = drop > 0 ? -drop / kStep : std::min(-drop * kBumpStopRecovery / kStep, kBumpStopSpeed),
            .rolling = rolling,
            .freeSpin = freeSpin,
            .spin = rolling / wheel.radius,
        });
        // Starting from the last step's answer, a few rounds are enough to arrive at an exact standstill.
        Give(contact.normal, contact.springImpulse);
        Give(contact.forward, wheel.lastImpulse_.x);
        Give(contact.sideways, wheel.lastImpulse_.y);

        wheel.extension_ = InverseLerp(0.f, wheel.suspensionDistance, float(drop));
        wheel.hit_ = WheelHit{.point = ToEngine(touch.point),
                              .normal = ToEngine(touch.normal),
                              .forwardDir = ToEngine(ahead),
                              .sidewaysDir = ToEngine(right),
                              .collider = ground.collider};
    }

    /// The damper feels the body's motion over the ground, not the jumps of the ray, or a kerb would be a hammer blow.
    static btScalar SpringForce(const WheelCollider& wheel, btScalar drop, btScalar rise) {
        const WheelCollider::Suspension& suspension = wheel.suspensionSpring;
        const btScalar mass = wheel.sprungMass_;
        // Beyond these a spring and a damper would overshoot within one step.
        const btScalar spring = std::min<btScalar>(suspension.spring, 0.25 * mass / (kStep * kStep));
        const btScalar damper = std::min<btScalar>(suspension.damper, 0.4 * mass / kStep);
        const btScalar squeeze = suspension.targetPosition * wheel.suspensionDistance - std::max(drop, 0.0);
        return std::max(mass * -Physics::kGravity.y + spring * squeeze - damper * rise, 0.0);
    }

    void Solve(Contact& contact) {
        const Axis& normal = contact.normal;
        Give(contact.normal,
             std::max(contact.springImpulse, (contact.leastRise - SpeedWithout(normal)) / normal.mobility));
        Give(contact.sideways, contact.across.Impulse(-SpeedWithout(contact.sideways), contact.sideways.mobility));
        Roll(contact);
    }

    /// Ground, wheel and brake in one go: the wheel stands if the brake can hold it, and else turns against all of it.
    void Roll(Contact& contact) {
        const WheelCollider& wheel = *contact.wheel;
        const btScalar inertia = SpinInertia(wheel), radius = wheel.radius;
        const bool standing = !driven_ && std::abs(contact.rolling) < kStandingSpeed;
        const btScalar resistance = std::max(wheel.rollingResistance, standing ? wheel.standingResistance : 0.f);
        const btScalar brake = wheel.brakeTorque * kStep + resistance * contact.springImpulse * radius;
        const btScalar speed = SpeedWithout(contact.forward);

        btScalar impulse = contact.along.Impulse(-speed, contact.forward.mobility);
        const btScalar toHold = contact.freeSpin * inertia - impulse * radius;
        contact.spin = 0;
        if (std::abs(toHold) >= brake) {
            const btScalar braked = contact.freeSpin - std::copysign(brake, toHold) / inertia;
            impulse =
                contact.along.Impulse(braked * radius - speed, contact.forward.mobility + radius * radius / inertia);
            contact.spin = braked - impulse * radius / inertia;
            if (brake > 0 && contact.spin * toHold < 0) contact.spin = 0;
        }
        Give(contact.forward, impulse);
    }

    void Finish(const Contact& contact) {
        WheelCollider& wheel = *contact.wheel;
        wheel.spin_ = float(contact.spin);
        wheel.hit_->force = float(contact.normal.impulse / kStep);
        if (!body_.Dynamic()) return;
        wheel.lastImpulse_ = {contact.forward.impulse, contact.sideways.impulse};
        wheel.hit_->forwardSlip = Tread::Slip(contact.spin * wheel.radius - Speed(contact.forward), contact.rolling);
        wheel.hit_->sidewaysSlip = Tread::Slip(Speed(contact.sideways), contact.rolling);
        for (const Axis* axis : {&contact.normal, &contact.forward, &contact.sideways}) {
            rigid_.applyCentralForce(axis->direction * (axis->impulse / kStep));
            rigid_.applyTorque(axis->arm * (axis->impulse / kStep));
        }
    }

    static btVector3 VelocityAt(const btRigidBody& body, const btVector3& point) {
        return body.getVelocityInLocalPoint(point - body.getCenterOfMassPosition());
    }

    Axis MakeAxis(const btVector3& direction, const btVector3& point, const btVector3& groundVelocity) const {
        const btVector3 arm = (point - rigid_.getCenterOfMassPosition()).cross(direction);
        const btVector3 turn = rigid_.getInvInertiaTensorWorld() * arm;
        return {direction, arm, turn, rigid_.getInvMass() + arm.dot(turn), groundVelocity.dot(direction)};
    }
    btScalar Speed(const Axis& axis) const {
        return linear_.dot(axis.direction) + angular_.dot(axis.arm) - axis.groundSpeed;
    }
    btScalar SpeedWithout(const Axis& axis) const { return Speed(axis) - axis.impulse * axis.mobility; }
    /// Makes `impulse` the axis's total.
    void Give(Axis& axis, btScalar impulse) {
        const btScalar change = impulse - std::exchange(axis.impulse, impulse);
        linear_ += axis.direction * (change * rigid_.getInvMass());
        angular_ += axis.turn * change;
    }

    const World& world_;
    Body& body_;
    btRigidBody& rigid_;
    std::vector<Contact>& contacts_;
    btVector3 linear_, angular_;
    bool driven_;
};

void WheelSolver::Step(World& world) {
    static std::vector<Contact> contacts;
    if (!world.wheelsAssigned) AssignWheels(world);
    for (Body* body : world.bodies)
        if (!body->wheels.empty()) Vehicle(world, *body, contacts).Step();
}

void WheelSolver::AssignWheels(World& world) {
    for (Body* body : world.bodies) body->wheels.clear();
    for (WheelCollider* wheel : world.wheels)
        if (const Ref<Rigidbody> carried = wheel->AttachedBody()) carried->body()->wheels.push_back(wheel);
    world.wheelsAssigned = true;
}

}  // namespace engine::detail
