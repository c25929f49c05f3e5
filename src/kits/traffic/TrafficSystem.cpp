/*
 * Ties three things together: the lane simulation in flow_, the car objects it moves, and the
 * surroundings they must react to. Each fixed step rebuilds the obstacle list, advances flow_
 * against it and then poses the active cars from the result. On each tenth step, once a reference
 * is set, a review first looks for hazards, retires and spawns cars around the player and lets
 * rested crash victims rejoin. Cars move between active_ and pool_ and are reused from there, and
 * an active car holds a flow_ id except after a crash that pushed it off its lane.
 */
#include "kits/traffic/TrafficSystem.h"

#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"

namespace kits {

using namespace engine;

namespace {

constexpr int kStepsPerReview = 10;
/// Cars are gathered around a point this far ahead of the player, where they will be seen.
constexpr float kLookAhead = 55.f;
constexpr float kSpawnSpeed = 6.f;
constexpr float kPatience = 20.f;  // seconds of standing, after which a hidden car is taken away
constexpr float kShock = 3.f;      // seconds that a driver rests after a crash
// Also the gap that FindSpawn keeps between a new car and the listed obstacles.
constexpr float kNeverHiddenWithin = 20.f;

/// Whether a car could ease over to the pose as it drives off.
bool IsNear(const Transform& car, const Pose& onLane) {
    // Drive uses these limits to decide whether a crashed car loses its place, and TryRejoin to
    // decide whether it gets one back. A car 3 m aside and turned by 40 degrees passes; one 1 m
    // aside but turned by 60 does not.
    constexpr float kMostOffset = 3.5f, kMostAngle = 50.f;
    return Distance(car.Position(), onLane.position) < kMostOffset &&
           Angle(car.Rotation(), onLane.rotation) < kMostAngle;
}

BlinkType BlinkerFor(Turn turn) {
    return turn == Turn::Left ? BlinkType::Left : turn == Turn::Right ? BlinkType::Right : BlinkType::Stop;
}

}  // namespace

// Members are initialised in the order the header declares them, and flow_ needs both graph_ and
// random_, so it must stay declared after them. The parameter has been moved from by then, hence
// graph_ and not graph.
TrafficSystem::TrafficSystem(std::shared_ptr<const LaneGraph> graph)
    : graph_(std::move(graph)), random_(Random::Shared().Fork()), flow_(graph_, random_.Fork()) {}

void TrafficSystem::OnCreate() {
    if (!Instance) Instance = this;
}

void TrafficSystem::SetMaxVehicles(int count) {
    maxVehicles_ = count;
    // Spread() depends on the maximum, so the lanes gathered for the old one no longer fit. An
    // infinite centre makes the next FindSpawn gather them again.
    nearbyAround_ = Vec3(kInfinity);
}

// The obstacles are listed on every step, not just at a review, because their transforms move in
// between; a hazard's size and velocity stay as the last review found them. Drive comes last so
// that it reads the poses of this step.
void TrafficSystem::FixedUpdate() {
    if (reference_ && ++steps_ % kStepsPerReview == 0) Review();
    ListObstacles();
    flow_.Step(Time::kFixedStep, obstacles_);
    for (Vehicle& vehicle : active_) Drive(vehicle);
}

void TrafficSystem::Update() {
    for (const Vehicle& vehicle : active_) vehicle.car->Present();
}

void TrafficSystem::Review() {
    const Vec3 eye = reference_->Position();
    FindHazards(eye);
    UpdateVehicleDensity(eye, reference_->Forward(), eye);
    // TryRejoin changes a vehicle in place and never the list, which this loop relies on. Retiring
    // and spawning are finished by now.
    for (Vehicle& vehicle : active_) {
        vehicle.car->SetSolid(Distance(vehicle.car->transform().Position(), eye) < settings.solidDistance);
        if (vehicle.car->RestedFor() > kShock) TryRejoin(vehicle);
    }
}

void TrafficSystem::FindHazards(Vec3 around) {
    hazards_.clear();
    for (const Ref<Collider>& collider : Physics::OverlapSphere(around, settings.drawDistance, settings.obstacles)) {
        const Ref<Rigidbody> body = collider->AttachedBody();
        const Ref<Transform> owner = body ? body->transform() : collider->transform();
        // Its length shows along the diagonal of its bounds, however it is turned.
        const float reach = Length(Flat(collider->WorldBounds().Extents()));
        // A reach of 2.5 gives a radius of 0.95 and a half length of 1.3, thus three discs in
        // ListObstacles. At 1.2 or less the half length is 0 and a single disc is enough.
        const Hazard hazard{owner, std::min(reach, 0.95f), Clamp(reach - 1.2f, 0.f, 2.5f),
                            body ? body->Velocity() : kZero};
        // A body with several colliders turns up once for each. One entry is kept for each owner,
        // the one that stretches farthest.
        const auto known = std::ranges::find(hazards_, owner, &Hazard::transform);
        if (known == hazards_.end())
            hazards_.push_back(hazard);
        else if (hazard.radius + hazard.halfLength > known->radius + known->halfLength)
            *known = hazard;
    }
}

void TrafficSystem::ListObstacles() {
    obstacles_.clear();
    const auto add = [&](const Hazard& hazard) {
        const Vec3 middle = hazard.transform->Position(), along = hazard.transform->Forward() * hazard.halfLength;
        obstacles_.push_back({middle, hazard.radius, hazard.velocity});
        if (hazard.halfLength > 0.f)
            for (const Vec3 end : {middle + along, middle - along})
                obstacles_.push_back({end, hazard.radius, hazard.velocity});
    };
    for (const Hazard& hazard : hazards_)
        if (hazard.transform) add(hazard);
    for (const Vehicle& vehicle : active_) {
        const Vec3 half = vehicle.car->size / 2.f;
        // Cars in the flow are left out, as flow_ knows them already. A stray car 2 m wide and 4.4
        // m long becomes discs of radius 1 at its middle and 1.2 m before and behind it, which
        // together span its length.
        if (!vehicle.inFlow) add({vehicle.car->transform(), half.x, half.z - half.x});
    }
}

void TrafficSystem::Drive(Vehicle& vehicle) {
    TrafficCar& car = *vehicle.car;
    if (car.Crashed()) {
        // After a mere bump it keeps its place, even in a junction.
        if (vehicle.inFlow && !IsNear(car.transform(), flow_.PoseOf(*vehicle.inFlow)))
            flow_.Remove(*std::exchange(vehicle.inFlow, std::nullopt));
        if (vehicle.inFlow) flow_.Hold(*vehicle.inFlow);
        vehicle.crashedFor += Time::kFixedStep;
        car.Settle();
        return car.Show(BlinkType::Hazard, true);
    }
    // A car that has not crashed must have an id. Spawn activates none without one, only the
    // crashed branch above clears it, and TryRejoin returns before Rejoin if there is none.
    const int id = *vehicle.inFlow;
    car.Follow(flow_.PoseOf(id), flow_[id].speed);
    car.Show(BlinkerFor(flow_.SignalOf(id)), flow_[id].braking);
}

// A car that kept its place skips the search and just drives on. One that lost it needs a lane
// close by and room in the flow; failing either, it stays crashed and is tried again at the next
// review.
void TrafficSystem::TryRejoin(Vehicle& vehicle) {
    if (!vehicle.inFlow) {
        const Transform& car = vehicle.car->transform();
        const LanePosition nearest = *graph_->Nearest(car.Position());
        const Path3& path = (*graph_)[nearest.lane].path;
        if (IsNear(car, {path.At(nearest.distance), LookRotation(path.DirectionAt(nearest.distance))}))
            vehicle.inFlow = flow_.Add(nearest, {.length = vehicle.car->size.z}, 0.f);
    }
    if (!vehicle.inFlow) return;
    vehicle.crashedFor = 0.f;
    vehicle.car->Rejoin(flow_.PoseOf(*vehicle.inFlow));
}

void TrafficSystem::UpdateVehicleDensity(Vec3 playerPosition, Vec3 direction, Vec3 cameraPosition) {
    const Vec3 focus = playerPosition + Normalized(Flat(direction)) * kLookAhead;
    // Backwards, because Retire erases the entry and moves the later ones down. With 60 allowed
    // and 12 left, the loop below then makes min(48, 7) = 7 tries; above the allowance the count
    // is negative and it makes none.
    for (size_t i = active_.size(); i-- > 0;)
        if (IsSpent(active_[i], focus, cameraPosition)) Retire(i);
    if (settings.models.empty()) return;
    // A tenth of the allowance at a time, which spreads the cost of a fresh start over a few seconds.
    for (int tries = std::min(maxVehicles_ - int(active_.size()), 1 + maxVehicles_ / 10); tries > 0; --tries)
        if (const auto position = FindSpawn(focus, cameraPosition)) Spawn(*position);
}

bool TrafficSystem::IsHidden(Vec3 position, Vec3 eye) const {
    constexpr float kReach = 4.f;  // a long car, and a little for a camera that is turning
    const float distance = Distance(position, eye);
    if (distance < kNeverHiddenWithin) return false;
    const Ref<Camera> camera = Camera::Main();
    if (distance > settings.drawDistance + kReach ||
        (camera && !camera->Sees(Bounds::Around(position, Vec3(4.f * kReach)))))
        return true;
    // The line of sight must be blocked to the roof's middle and to points 4 m to either side of
    // it, so a thin post does not count as cover.
    const Vec3 roof = position + kUp * 2.6f, side = Normalized(Cross(kUp, position - eye)) * kReach;
    return Physics::Linecast(eye, roof + side, settings.cover) && Physics::Linecast(eye, roof - side, settings.cover) &&
           Physics::Linecast(eye, roof, settings.cover);
}

// The root keeps the density about even, since area grows with the square of the distance: 80 cars
// give 2, and 20 or fewer give 1.
float TrafficSystem::Spread() const {
    constexpr float kLightTraffic = 20.f;
    return std::sqrt(std::max(1.f, float(maxVehicles_) / kLightTraffic));
}

bool TrafficSystem::IsLeaving(const Pose& car, Vec3 focus, Vec3 eye) const {
    const Vec3 away = car.position - focus;
    // Oncoming means heading for the focus while on the same side of the eye as the focus. Such a
    // car will soon be seen, so it is kept out to the longer distance.
    const bool oncoming = Dot(away, car.rotation * kForward) < 0.f && Dot(car.position - eye, focus - eye) > 0.f;
    return Length(away) > Spread() * (oncoming ? settings.drawDistance : settings.keepDistance);
}

bool TrafficSystem::IsSpent(const Vehicle& vehicle, Vec3 focus, Vec3 eye) const {
    const Pose car = vehicle.car->transform().WorldPose();
    const float idle = vehicle.inFlow ? flow_[*vehicle.inFlow].stoodFor : vehicle.crashedFor;
    // The count falls with each Retire, so with two cars too many only two hidden ones go for that
    // reason. IsHidden is asked last because it may cast rays.
    return (IsLeaving(car, focus, eye) || idle > kPatience || int(active_.size()) > maxVehicles_) &&
           IsHidden(car.position, eye);
}

std::optional<LanePosition> TrafficSystem::FindSpawn(Vec3 focus, Vec3 eye) {
    constexpr float kCandidates = 10.f;
    // Written as a negation so that a distance that is not a number also leads to a fresh list.
    if (!(Distance(focus, nearbyAround_) < 30.f)) {
        nearbyAround_ = focus;
        nearbyLanes_.clear();
        for (int lane = 0; lane < graph_->LaneCount(); ++lane) {
            const Path3& path = (*graph_)[lane].path;
            if (!(*graph_)[lane].IsLink() && Distance(path.Back(), focus) < Spread() * settings.drawDistance)
                nearbyLanes_.push_back(lane);
        }
    }
    if (nearbyLanes_.empty()) return std::nullopt;

    // Of a few hidden places, the one whose lane leads nearest to the player's view.
    std::optional<LanePosition> best;
    float nearest = kInfinity;
    for (int i = 0; i < CeilToInt(kCandidates / Spread()); ++i) {
        const int lane = random_.Pick(nearbyLanes_);
        const Path3& path = (*graph_)[lane].path;
        const float along = random_.Range(0.1f, 0.8f) * path.Length(), leadsTo = Distance(path.Back(), focus);
        const Vec3 position = path.At(along);
        const auto inTheWay = [&](const TrafficFlow::Obstacle& obstacle) {
            return Distance(obstacle.position, position) < kNeverHiddenWithin;
        };
        // The cheap tests come first and the ray casts last. IsLeaving rejects places where the
        // car would be up for retiring at once.
        if (leadsTo > nearest || IsLeaving({position, LookRotation(path.DirectionAt(along))}, focus, eye) ||
            Distance(position, eye) < settings.nearestSpawn || std::ranges::any_of(obstacles_, inTheWay) ||
            !IsHidden(position, eye))
            continue;
        nearest = leadsTo;
        best = {lane, along};
    }
    return best;
}

void TrafficSystem::Spawn(LanePosition position) {
    Vehicle vehicle = TakeFromPool();
    vehicle.crashedFor = 0.f;
    vehicle.inFlow = flow_.Add(position, {vehicle.car->size.z, random_.Range(0.82f, 1.08f)}, kSpawnSpeed);
    (vehicle.inFlow ? active_ : pool_).push_back(vehicle);
    if (!vehicle.inFlow) return;
    vehicle.car->object().SetActive(true);
    vehicle.car->Place(flow_.PoseOf(*vehicle.inFlow));
    vehicle.car->SetMainLights(night_);
}

TrafficSystem::Vehicle TrafficSystem::TakeFromPool() {
    float total = 0.f;
    for (const Model& model : settings.models) total += model.share;
    size_t model = 0;
    // Takes shares off a random amount until it is used up. With shares 1 and 3, a pick of 0.6
    // ends at model 0 and a pick of 2.5 goes on to model 1. The last model takes whatever rounding
    // leaves over. The list must not be empty, which UpdateVehicleDensity checks.
    for (float pick = random_.Range(0.f, total);
         model + 1 < settings.models.size() && (pick -= settings.models[model].share) > 0.f;)
        ++model;

    if (const auto spare = std::ranges::find(pool_, model, &Vehicle::model); spare != pool_.end()) {
        const Vehicle vehicle = *spare;
        pool_.erase(spare);
        return vehicle;
    }
    const Ref<TrafficCar> car = settings.models[model].car.Instantiate(transform()).Get<TrafficCar>();
    car->SwitchOff();
    return {car, model};
}

void TrafficSystem::Retire(size_t index) {
    const Vehicle vehicle = active_[index];
    active_.erase(active_.begin() + std::ptrdiff_t(index));
    if (vehicle.inFlow) flow_.Remove(*vehicle.inFlow);
    vehicle.car->SwitchOff();
    pool_.push_back(vehicle);
}

void TrafficSystem::ClearTraffic(Vec3 center, float radius) {
    for (size_t i = active_.size(); i-- > 0;)
        if (Distance(active_[i].car->transform().Position(), center) <= radius) Retire(i);
}

void TrafficSystem::SetNight(bool night) {
    night_ = night;
    // Pooled cars are not touched; Spawn gives them the stored state.
    for (const Vehicle& vehicle : active_) vehicle.car->SetMainLights(night);
}

std::vector<Ref<TrafficCar>> TrafficSystem::ActiveCars() const {
    std::vector<Ref<TrafficCar>> cars;
    for (const Vehicle& vehicle : active_) cars.push_back(vehicle.car);
    return cars;
}

}  // namespace kits
