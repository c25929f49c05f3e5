/*
 * Drives the player's car along the GPS line by holding and letting go of the pedals. A
 * RouteDriver plans a way, and WaitUntil then calls Drive once a frame: it finds how far along the
 * way the car is, takes the lowest of several speed limits, and passes a speed to Pace and an
 * angle to Steer. When the car stands too long, WatchForTrouble shifts a stretch of the way
 * sideways and starts a timed spell of reversing, during which BackOut replaces the normal
 * driving. The timers add kFrameSeconds a call, so Drive must not run more than once a frame.
 */
#include "pilot/RouteDriver.h"

#include "engine/core/Log.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/LineRenderer.h"
#include "jobs_world/map/MinimapRoute.h"
#include "kits/traffic/TrafficCar.h"
#include "kits/traffic/TrafficSystem.h"
#include "pilot/Pedals.h"
#include "pilot/Pilot.h"
#include "pilot/RoadPlan.h"
#include "player_vehicles/player_car/PlayerCarManager.h"
#include "shell/Layers.h"
#include "vehicle/body/CarController.h"

using namespace engine;
using namespace KorvelStudios;
using Vantor::CarController;

namespace pilot {
namespace {

constexpr float kCruise = 15.f, kCrawl = 4.f, kNudge = 2.f, kStanding = 1.5f;  // m/s
constexpr float kBraking = 3.f, kCornering = 2.6f;                             // m/s²
constexpr float kWheelbase = 2.6f;
constexpr float kSight = 45.f;        ///< metres of the way that are watched
constexpr float kSample = 1.5f;       ///< metres between the points that are
constexpr float kFollowingGap = 5.f;  ///< from the car's middle to the nearest point of the one ahead
constexpr float kPassingOffsets[] = {2.f, -2.f, 3.2f, -3.2f, 4.5f, -4.5f};  ///< metres to the left
constexpr float kPatience = 7.f;                         ///< seconds behind a standing car before going round it
constexpr float kStuckAfter = 2.5f, kBackOutFor = 2.5f;  // seconds
constexpr float kLostBeyond = 12.f;                      ///< metres from the way

// The waiting conditions below call this every frame, so a player who leaves the car ends the step
// with this failure.
CarController& DrivenCar() {
    const Ref<CarController> car = PlayerCarManager::playerControlledVehicle.controller.As<CarController>();
    if (!car || !PlayerCarManager::IsPlayerInVehicle()) Fail("the player is not driving");
    return *car;
}

bool LineShows() {
    return MinimapRoute::instance && MinimapRoute::instance->lineRenderer->points.size() >= 2 &&
           MinimapRoute::currentPath.Length() > 0.1f;
}

class RouteDriver {
public:
    RouteDriver() : car_(DrivenCar()), line_(MinimapRoute::currentPath.corners) { Plan(); }

    /// One frame's look at the road and the buttons that follow from it. True once it stands at the end.
    bool Drive() {
        Locate();
        // Reversing skips everything below, so no trouble is counted until it is over.
        if (backOut_ > 0.f) return BackOut(), false;

        const float room = RoomAhead();
        // The lowest limit wins. A car 11 m ahead leaves 6 m after the gap, and braking at 3 m/s²
        // allows 6 m/s there; with no car ahead the room is infinite and sets no limit.
        const float wanted =
            std::min({kCruise, CorneringSpeed(), SpeedToStopIn(room - kFollowingGap), SpeedToStopIn(Left())});
        const float giveWay = GivingWaySpeed();
        Steer(AngleToWay());
        Pace(std::min(wanted, giveWay));
        // A stop to give way is not trouble; without this test the car would start going round
        // while it waits at a junction.
        if (giveWay > kStanding) WatchForTrouble(wanted, room);
        return Left() < 2.f && car_.CurrentSpeed() < 0.3f;
    }

    // Aims 1 m short of the way's end. A way planned along lanes runs 6 m past the goal, so the
    // car still passes it before it stops.
    float Left() const { return way_.Length() - 1.f - along_; }

private:
    void Plan() {
        const Ref<kits::TrafficSystem> traffic = kits::TrafficSystem::Instance;
        RoadPlan plan =
            traffic ? PlanAlongLanes(traffic->Graph(), car_.transform().WorldPose(), line_) : RoadPlan{line_};
        way_ = std::move(plan.way);
        junctions_ = std::move(plan.junctions);
        along_ = passingUntil_ = 0.f;
    }

    /// Only moves forwards along the way, which may cross itself.
    void Locate() {
        const Vec3 position = car_.transform().Position();
        // Advances while the car is more than 0.1 m past the point, measured along the way's
        // direction. A search for the nearest point could jump to another stretch where the way
        // crosses itself.
        while (along_ < way_.Length() && Dot(position - way_.At(along_), way_.DirectionAt(along_)) > 0.1f)
            along_ += 0.1f;
        sincePlan_ += kFrameSeconds;
        // Plans again only when the car is 12 m or more off the way and the last plan is at least
        // 10 s old, so that a car far from its lanes does not plan every frame.
        if (Distance(position, way_.At(along_)) < kLostBeyond || sincePlan_ < 10.f) return;
        sincePlan_ = 0.f;
        Plan();
    }

    // Steering, RoomAhead and MetresBlocked all look at the way through this, so they see the
    // sideways shift up to passingUntil_. CorneringSpeed measures bends on the unshifted way.
    Vec3 WayAhead(float distance) const {
        const float at = along_ + distance;
        return way_.At(at) + Cross(way_.DirectionAt(at), kUp) * (at < passingUntil_ ? passingOffset_ : 0.f);
    }

    float Speed() const { return Dot(car_.RB().Velocity(), car_.transform().Forward()); }
    static float SpeedToStopIn(float distance) { return std::sqrt(2.f * kBraking * std::max(distance, 0.f)); }
    float LookAhead() const { return 3.5f + 0.5f * car_.CurrentSpeed(); }
    float AngleToWay() const {
        return SignedAngle(Flat(car_.transform().Forward()), Flat(WayAhead(LookAhead()) - car_.transform().Position()),
                           kUp);
    }

    float CorneringSpeed() const {
        constexpr float kChord = 6.f;
        if (Nudging()) return kNudge;
        float speed = std::abs(AngleToWay()) > 25.f || along_ < passingUntil_ ? kCrawl : kCruise;
        // Starts half a chord back, so a bend that the car is in the middle of still counts.
        for (float ahead = -kChord / 2.f; ahead < kSight; ahead += kSample) {
            const float turn =
                Angle(way_.DirectionAt(along_ + ahead), way_.DirectionAt(along_ + ahead + kChord)) * kDegToRad;
            // The radius is the chord over the turn: 30° within 6 m gives 11.5 m and about 5.5
            // m/s. The floor on the turn avoids a division by zero on a straight, where the result
            // is far above kCruise.
            const float inBend = std::max(std::sqrt(kCornering * kChord / std::max(turn, 1e-3f)), kCrawl);
            // Adds the speed that can be braked off before the bend: with 6 m left to brake, a 5.5
            // m/s bend allows about 8.1 m/s now.
            speed = std::min(speed, std::hypot(inBend, SpeedToStopIn(ahead - 2.f)));
        }
        return speed;
    }

    /// Metres to the first traffic car that is on the way, or about to cross it.
    float RoomAhead() const {
        constexpr float kClearance = 1.9f;
        // While nudging, the car ahead must not limit the speed, or the car would never touch it.
        if (!kits::TrafficSystem::Instance || Nudging()) return kInfinity;
        float room = kInfinity;
        for (const Ref<kits::TrafficCar>& other : kits::TrafficSystem::Instance->ActiveCars()) {
            const Transform& body = other->transform();
            if (Distance(body.Position(), car_.transform().Position()) > kSight) continue;
            for (float ahead = 2.f * kSample; ahead < std::min(room, kSight); ahead += kSample) {
                // In the other car's own axes, x is sideways and z lengthwise, so the test is a
                // box that turns with that car. The loop stops at the room found so far, so a
                // later car can only shorten it.
                const Vec3 offset = body.InverseTransformDirection(WayAhead(ahead) - body.Position());
                if (std::abs(offset.x) < kClearance && std::abs(offset.z) < other->size.z / 2.f + 1.f) room = ahead;
            }
        }
        return room;
    }

    /// Stops short of a junction while other cars cross it, but not for ever: they may be waiting too.
    float GivingWaySpeed() {
        constexpr float kStopShort = 4.f, kForesight = 2.5f;  // metres; seconds
        const auto next =
            std::ranges::find_if(junctions_, [&](const auto& junction) { return junction.entry - 1.f > along_; });
        // With no junction in sight the patience starts afresh for the next one.
        if (next == junctions_.end() || next->entry - along_ > kSight) return gaveWayFor_ = 0.f, kCruise;

        const Vec3 heading = way_.DirectionAt(next->entry);
        const auto crosses = [&](const Ref<kits::TrafficCar>& other) {
            const Transform& body = other->transform();
            // Cars heading within 30° of the way at the entry count as going along with it, not
            // across.
            if (Angle(body.Forward(), heading) < 30.f) return false;
            const float speed = Length(other->object().Get<Rigidbody>()->Velocity());
            // Follows the other car straight on for 2.5 s, 25 m at 10 m/s. A standing car is
            // tested where it stands.
            for (float ahead = 0.f; ahead <= speed * kForesight; ahead += kSample)
                for (float at = next->entry; at < next->exit; at += kSample)
                    if (Distance(body.Position() + body.Forward() * ahead, way_.At(at)) < 4.f) return true;
            return false;
        };
        if (gaveWayFor_ > kPatience || std::ranges::none_of(kits::TrafficSystem::Instance->ActiveCars(), crosses))
            return kCruise;
        if (car_.CurrentSpeed() < 0.5f) gaveWayFor_ += kFrameSeconds;
        return SpeedToStopIn(next->entry - along_ - kStopShort);
    }

    /// Aims for the arc through the point ahead. Buttons have no half-way, so it holds one until the steering is there.
    void Steer(float angle) {
        // The arc's curvature is twice the sine of the angle over the look-ahead, and the
        // wheelbase turns that into a wheel angle: 30° at 10 m/s looks 8.5 m ahead and gives about
        // 17°. The clamp matters because the sine falls again past 90°, which would steer less the
        // further the car faces away.
        const float arc =
            std::atan(2.f * kWheelbase * std::sin(Clamp(angle, -90.f, 90.f) * kDegToRad) / LookAhead()) * kRadToDeg;
        const float lock = car_.Steer.MaxSteerAngle * car_.Steer.SteerLimitCurve.Evaluate(car_.CurrentSpeed());
        // Both values are shares of full lock. With -0.5 wanted and -0.2 reached, left is held; at
        // -0.6 both are let go and the wheel returns.
        const float wanted = arc / lock, side = Sign(wanted);
        pedals_.Lean(Pedals::kRight, Pedals::kLeft, (wanted - car_.HorizontalControl()) * side > 0.03f ? int(side) : 0);
    }

    // Between the two thresholds the car coasts, which keeps the pedals from alternating: for 10
    // m/s it brakes above 10.8 and accelerates below 9.7. Under 1 m/s the braking margin is zero,
    // so that it really comes to a stop.
    void Pace(float wanted) {
        // At a standstill the brake would select reverse.
        const bool brake = Speed() > 0.6f && Speed() > wanted + (wanted < 1.f ? 0.f : 0.8f);
        pedals_.Lean(Pedals::kThrottle, Pedals::kBrake, brake ? -1 : wanted > kStanding && Speed() < wanted - 0.3f);
    }

    void WatchForTrouble(float wanted, float room) {
        // Standing with a low wanted speed means something is in front; standing with a higher one
        // means the car pushes and does not move. Each has its own timer, which moving resets.
        const bool standing = car_.CurrentSpeed() < 0.5f, waiting = wanted <= kStanding;
        waitedFor_ = standing && waiting ? waitedFor_ + kFrameSeconds : 0.f;
        pushedFor_ = standing && !waiting ? pushedFor_ + kFrameSeconds : 0.f;
        if (waitedFor_ < kPatience && pushedFor_ < kStuckAfter) return;
        const Vec3 at = car_.transform().Position();
        Log::Info("pilot: {} at {:.0f}, {:.0f}", waiting ? "going round a standing car" : "backing out", at.x, at.z);
        // Trouble inside the stretch still being passed is another try at the same obstacle;
        // anywhere else the count starts again.
        attempts_ = along_ < passingUntil_ ? attempts_ + 1 : 0;
        // Must be set before ChooseSideToPass, which measures up to here. A car 5 m ahead gives a
        // stretch of 15 m, and infinite room gives 16 m.
        passingUntil_ = along_ + std::min(room, 6.f) + 10.f;
        ChooseSideToPass();
        backOut_ = kBackOutFor * float(1 + attempts_ % 2);
        waitedFor_ = pushedFor_ = 0.f;
    }

    /// Every third try at getting past leans on whatever is in the way, too gently to upset a passenger.
    bool Nudging() const { return attempts_ % 3 == 2 && along_ < passingUntil_; }

    /// The clearest side, starting the search elsewhere at each attempt.
    void ChooseSideToPass() {
        constexpr int kSides = std::size(kPassingOffsets);
        float best = 0.f, fewest = kInfinity;
        for (int i = 0; i < kSides; ++i) {
            // Set for each trial because MetresBlocked reads it through WayAhead. Equal sides go
            // to the one tried first: 2 m to the left on the first attempt, 2 m to the right on
            // the second.
            passingOffset_ = kPassingOffsets[(i + attempts_) % kSides];
            if (const float blocked = MetresBlocked(); blocked < fewest) best = passingOffset_, fewest = blocked;
        }
        passingOffset_ = best;
    }

    float MetresBlocked() const {
        constexpr LayerMask kSolid = MaskOf(Layers::kDefault, Layers::kProps, Layers::kTraffic);
        constexpr float kCarRadius = 1.05f, kAboveKerbs = 1.4f;
        float blocked = 0.f;
        for (float ahead = 0.f; along_ + ahead < passingUntil_; ahead += kSample)
            if (Physics::CheckSphere(WayAhead(ahead) + kUp * kAboveKerbs, kCarRadius, kSolid)) blocked += kSample;
        return blocked;
    }

    void BackOut() {
        backOut_ -= kFrameSeconds;
        // Takes along_ back as the car reverses, which Locate never does; otherwise the car would
        // aim at a point it has backed away from.
        while (along_ > 0.f && Dot(car_.transform().Position() - way_.At(along_), way_.DirectionAt(along_)) < -0.1f)
            along_ -= 0.1f;
        pedals_.Lean(Pedals::kThrottle, Pedals::kBrake, Speed() > -2.5f ? -1 : 0);
        // The angle is negated because in reverse the same lock swings the nose the other way.
        Steer(-AngleToWay());
    }

    CarController& car_;
    Pedals pedals_;
    Path3 line_, way_;
    float along_ = 0.f, passingUntil_ = 0.f;  // metres along the way
    std::vector<RoadPlan::Junction> junctions_;
    float gaveWayFor_ = 0.f;
    float passingOffset_ = 0.f;
    int attempts_ = 0;  ///< at getting past the same obstacle
    float waitedFor_ = 0.f, pushedFor_ = 0.f, backOut_ = 0.f, sincePlan_ = 0.f;
};

const Step driveRoute("drive-route [S]", [](const Line& line) { DriveRoute(line.Number(0, 900.f)); });

/// Holds the wheel for a while without needing to get anywhere.
const Step driveFor("drive-for S", [](const Line& line) {
    if (!WaitUntil(LineShows, 5.f)) Fail("there is no GPS line");
    RouteDriver driver;
    // Here an early end is the failure and running out of time the success, the reverse of
    // DriveRoute.
    if (WaitUntil([&] { return DrivenCar().BlockControl || driver.Drive(); }, line.Number(0)))
        Fail("the route ended first");
});

}  // namespace

void DriveRoute(float limitSeconds) {
    // The line is tested first, so DrivenCar cannot fail the step while no line shows yet.
    if (!WaitUntil([] { return LineShows() && !DrivenCar().BlockControl && Time::Scale() > 0.f; }, 10.f))
        Fail("there is no GPS line to drive along");
    RouteDriver driver;
    // A block on the controls counts as arriving, as does standing at the end.
    if (WaitUntil([&] { return DrivenCar().BlockControl || driver.Drive(); }, limitSeconds)) return;
    const Vec3 at = DrivenCar().transform().Position();
    Fail("the car is at {:.0f}, {:.0f} with {:.0f} m to go", at.x, at.z, driver.Left());
}

}  // namespace pilot
