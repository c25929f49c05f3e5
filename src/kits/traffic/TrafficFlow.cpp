/*
 * Drives numbered cars along the lanes of a graph. In each Step a car first settles its claim on
 * the junction ahead and whether to swerve, then takes the lowest of several speeds, within what
 * it can brake or accelerate, and moves on. Cars are handled one by one, so later ones see where
 * earlier ones have already gone. The lists and counts in uses_ mirror each car's lane, link and
 * claim and must change together with them: a lane's cars stay sorted foremost first, and a claim
 * on a link also counts as an expected car on the road behind it.
 */
#include "kits/traffic/TrafficFlow.h"

#include <utility>

namespace kits {

using namespace engine;

namespace {

constexpr float kAcceleration = 2.2f, kGentleBraking = 3.f, kHardBraking = 9.f;  // m/s²
constexpr float kStandingGap = 2.f;                                              // metres
constexpr float kReactionTime = 0.7f;
constexpr float kRoomPerCar = 9.f;
constexpr float kHalfWidth = 1.05f;
constexpr float kRethinkAfter = 4.f;  // seconds before a driver whose way is blocked picks another
constexpr float kSignalDistance = 30.f;
constexpr float kStandstill = 0.2f;  // m/s

constexpr float kAxle = 0.32f;  // of a car's length, from its middle

constexpr float kPassAfter = 6.f;  // seconds behind an obstacle
constexpr float kPassingSpeed = 4.5f;
constexpr float kPullOutGap = 4.5f, kSwerveLength = 6.f, kPassingMargin = 0.15f;  // metres

/// The fastest speed from which a driver can still slow to `target` within `gap`.
float ApproachSpeed(float gap, float target, float reaction) {
    // Solves speed * reaction + speed² / (2 * braking) = gap + target² / (2 * braking) for the
    // speed. A gap of 10 m, target 0 and reaction 0.7 s give sqrt(4.41 + 60) - 2.1, about 5.9 m/s.
    // A negative gap can give a negative speed, which Step raises to 0.
    const float lag = kGentleBraking * reaction;
    return std::sqrt(std::max(0.f, lag * lag + target * target + 2.f * kGentleBraking * gap)) - lag;
}

// The inverse of ApproachSpeed for a target of 0 and the same reaction time: 10 m/s needs 7 m to
// react and 16.7 m to brake.
float StoppingDistance(float speed) {
    return speed * (kReactionTime + speed / (2.f * kGentleBraking));
}

// Distances are those of the middles, so half of each length comes off. For a leader on the
// following lane, laneOffset is the length of the car's own lane.
float SpeedBehind(const TrafficFlow::Car& leader, const TrafficFlow::Car& car, float laneOffset = 0.f) {
    const float gap = laneOffset + leader.distance - car.distance - (leader.driver.length + car.driver.length) / 2.f;
    return ApproachSpeed(gap - kStandingGap, leader.speed, kReactionTime);
}

/// Between the side of a car whose middle line runs through the point, and the obstacle.
float Clearance(Vec3 point, const TrafficFlow::Obstacle& obstacle) {
    return Length(Flat(point - obstacle.position)) - obstacle.radius - kHalfWidth;
}

}  // namespace

// The nearer end decides, so the way out and the way back mirror each other: from 10 to 40, the
// swerve is half done at 13 and again at 37.
float TrafficFlow::Detour::OffsetAt(float distance) const {
    return SmoothStep(0.f, offset, std::min(distance - from, to - distance) / kSwerveLength);
}

TrafficFlow::TrafficFlow(std::shared_ptr<const LaneGraph> graph, Random random)
    : graph_(std::move(graph)), random_(random), uses_(size_t(graph_->LaneCount())) {
    // Worked out once, as the graph is const; IsObstructed uses the outlines to skip the costlier
    // search along a path.
    extents_.resize(uses_.size());
    for (int index = 0; index < graph_->LaneCount(); ++index)
        for (const Vec3 point : lane(index).path.Points()) {
            Extent& extent = extents_[size_t(index)];
            extent.least = glm::min(extent.least, Vec2(point.x, point.z));
            extent.most = glm::max(extent.most, Vec2(point.x, point.z));
        }
}

float TrafficFlow::Extent::Gap(Vec3 point) const {
    const Vec2 flat(point.x, point.z);
    // On each axis at most one of the two differences is positive, and inside both are clamped to
    // 0. A point 3 m outside in x and 4 m in z is 5 m away.
    return Length(glm::max(glm::max(least - flat, flat - most), Vec2(0.f)));
}

std::optional<int> TrafficFlow::Add(LanePosition position, Driver driver, float speed) {
    const Lane& road = lane(position.lane);
    std::vector<int>& others = use(position.lane).cars;
    const float ahead = kRoomPerCar + StoppingDistance(speed), behind = kRoomPerCar + StoppingDistance(road.speedLimit);
    // Each car behind needs its own stopping distance. One that already holds a claim rules the
    // place out at any distance: the new car would stand before it without a claim and break their
    // order.
    const auto crowds = [&](int id) {
        const Car& other = (*this)[id];
        const float lead = other.distance - position.distance;
        return lead >= 0.f ? lead < ahead
                           : -lead < kRoomPerCar + StoppingDistance(other.speed) || other.claim == other.link;
    };
    // Cars still in the junction are not in this lane's list yet, so expected stands for them, and
    // they are taken to arrive at the speed limit.
    if (position.distance < driver.length || road.path.Length() - position.distance < ahead ||
        (use(position.lane).expected > 0 && position.distance < behind) || std::ranges::any_of(others, crowds))
        return std::nullopt;

    // Freed slots are used again, so the numbers of other cars never shift, but a removed car's
    // number may return as a new car.
    const int id = int(std::ranges::find(cars_, -1, &Car::lane) - cars_.begin());
    if (id == int(cars_.size())) cars_.emplace_back();
    cars_[size_t(id)] = {.driver = driver,
                         .lane = position.lane,
                         .distance = position.distance,
                         .speed = speed,
                         .link = random_.Pick(road.next)};
    // Goes in before the first car that is further back, which keeps the list foremost first.
    others.insert(std::ranges::find_if(others, [&](int other) { return (*this)[other].distance < position.distance; }),
                  id);
    return id;
}

void TrafficFlow::Remove(int id) {
    Car& car = cars_[size_t(id)];
    // The claim equals the link until the car reaches the road beyond, so only until then is it
    // still counted there. The number must be that of a car in use: in a free slot both are -1.
    if (car.claim == car.link) --use(lane(car.link).next.front()).expected;
    ReleaseClaim(id);
    std::erase(use(car.lane).cars, id);
    car = {};
}

void TrafficFlow::Step(float seconds, std::span<const Obstacle> obstacles) {
    for (int id = 0; id < int(cars_.size()); ++id) {
        Car& car = cars_[size_t(id)];
        if (car.lane < 0) continue;
        const float clear = GapToObstacles(car, obstacles);
        // Has to come before the speeds are worked out, as SpeedForRoad stops a car that has no
        // claim.
        if (!lane(car.lane).IsLink()) ApproachJunction(id, clear, obstacles);

        if (clear < 2.f * kPullOutGap && WantsToPass(id)) car.detour = FindDetour(car, clear, obstacles);

        // Behind something in its own lane a car stops 4.5 m short instead of 2 m, so that it has
        // room to swerve later.
        const bool mayPullOut = !lane(car.lane).IsLink() && !car.detour && clear < ToLaneEnd(car);
        const float gap = std::min(clear - (mayPullOut ? kPullOutGap : kStandingGap), GapToEarlierClaims(car));
        const float wanted = std::min(
            {SpeedForRoad(car), SpeedBehindLeader(id), SpeedBehindNeighbours(car), ApproachSpeed(gap, 0.f, 0.3f)});
        const float before = car.speed;
        // However short the gap, speed falls by at most 9 m/s²: from 10 m/s, a step of 0.02 s ends
        // between 9.82 and 10.044. It cannot drop below 0.
        car.speed = Clamp(std::max(wanted, 0.f), before - kHardBraking * seconds, before + kAcceleration * seconds);
        // Easing off by less than 0.5 m/s² shows no brake lights; a car that stands and means to
        // stay does.
        car.braking = car.speed < before - 0.5f * seconds || (car.speed < kStandstill && wanted < kStandstill);
        car.stoodFor = car.speed < kStandstill ? car.stoodFor + seconds : 0.f;
        Advance(id, car.speed * seconds);
    }
}

bool TrafficFlow::IsObstructed(int link, std::span<const Obstacle> obstacles) const {
    constexpr float kForesight = 2.4f, kGlance = 0.3f;  // seconds
    constexpr float kMargin = 0.1f, kRolling = 2.f;
    const Path3& path = lane(link).path;
    const Extent& extent = extents_[size_t(link)];
    return std::ranges::any_of(obstacles, [&](const Obstacle& obstacle) {
        const float speed = Length(obstacle.velocity), reach = obstacle.radius + kHalfWidth + kMargin;
        // No point of the link is further from its start than its length, so this rules out
        // distant obstacles cheaply.
        if (Distance(obstacle.position, path.Front()) > path.Length() + reach + speed * kForesight) return false;
        // Whoever drives the same way is only ahead or behind.
        if (speed > kRolling && Dot(obstacle.velocity, path.DirectionAt(0.f)) > 0.7f * speed) return false;
        // A moving obstacle is tried at steps of 0.3 s along its course, a standing one only where
        // it is now.
        for (float time = 0.f; time <= (speed > kStandstill ? kForesight : 0.f); time += kGlance) {
            const Vec3 there = obstacle.position + obstacle.velocity * time;
            // Seen from above, nothing of the link comes nearer than its outline does.
            if (extent.Gap(there) > reach + 0.01f) continue;
            const float along = path.Nearest(there);
            // When the nearest point is the very start, the obstacle is still before the link and
            // does not count as in it.
            if (along > 0.f && Length(Flat(path.At(along) - there)) < reach) return true;
        }
        return false;
    });
}

void TrafficFlow::ApproachJunction(int id, float clear, std::span<const Obstacle> obstacles) {
    Car& car = cars_[size_t(id)];
    const float toLine = ToLaneEnd(car);
    // Until then the car can still stop at the line, so a claim would only hold others up. At 10
    // m/s this begins about 25.7 m before it.
    if (toLine > StoppingDistance(car.speed) + kStandingGap) return;
    // A car that cannot get to the junction, or through it, must not keep others out of it.
    if (clear > toLine && !IsObstructed(car.link, obstacles)) {
        if (car.claim < 0) AskForJunction(id);
    } else if (car.claim == car.link) {
        // Gives up only with twice the hard braking distance left, less a metre: at 9 m/s, more
        // than 8 m from the line. Any closer, it keeps its claim and drives on.
        if (toLine + 1.f > car.speed * car.speed / kHardBraking) Withdraw(id);
    } else if (car.stoodFor > kRethinkAfter) {
        // The random pick may be the same link again; it is then tried anew in the next step.
        car.link = random_.Pick(lane(car.lane).next);
    }
}

/// Those behind give their claims up too, as claims must stay in the order of the cars.
void TrafficFlow::Withdraw(int id) {
    const std::vector<int>& line = use((*this)[id].lane).cars;
    for (auto place = std::ranges::find(line, id); place != line.end(); ++place) {
        const Car& car = (*this)[*place];
        // As AskForJunction wants a claim from the leader first, nobody behind the first car
        // without one can hold one.
        if (car.claim != car.link) return;
        --use(lane(car.link).next.front()).expected;
        ReleaseClaim(*place);
    }
}

void TrafficFlow::AskForJunction(int id) {
    Car& car = cars_[size_t(id)];
    const std::vector<int>& line = use(car.lane).cars;
    // Only the foremost car, or one whose leader already holds its claim, may ask. Otherwise it
    // could hold a junction that it cannot reach.
    if (const auto place = std::ranges::find(line, id); place != line.begin()) {
        const Car& leader = (*this)[*(place - 1)];
        if (leader.claim != leader.link) return;
    }
    if (!HasRoomBeyond(car.link)) {
        // Turning elsewhere breaks any ring of full lanes.
        car.link = random_.Pick(lane(car.lane).next);
        return;
    }
    // Numbers only rise, so of two conflicting claims exactly one is earlier, and
    // GapToEarlierClaims makes just the later car wait.
    car.claimNumber = ++claimsMade_;
    car.claim = car.link;
    use(car.link).claims.push_back(id);
    ++use(lane(car.link).next.front()).expected;
}

bool TrafficFlow::HasRoomBeyond(int link) const {
    const int road = lane(link).next.front();
    // Counts cars on the way there as if they had arrived. A 45 m road with two cars and two
    // expected takes one more, (2 + 2 + 1) * 9 = 45, and then no other.
    return float(int(use(road).cars.size()) + use(road).expected + 1) * kRoomPerCar <= lane(road).path.Length();
}

float TrafficFlow::AlongClaim(const Car& car) const {
    if (car.lane == car.claim) return car.distance;
    // With a link of 12 m, a car 3 m into the road beyond is at 15; one at 46 of a 50 m lane
    // before it is at -4. The car must hold a claim.
    return car.distance + (car.cameFrom == car.claim ? lane(car.claim).path.Length() : -lane(car.lane).path.Length());
}

float TrafficFlow::GapToEarlierClaims(const Car& car) const {
    // Without a claim on its link the car is held at the line by SpeedForRoad instead.
    if (car.claim != car.link) return kInfinity;
    float free = kInfinity;
    for (const Lane::Conflict& conflict : lane(car.link).conflicts) {
        for (const int id : use(conflict.link).claims) {
            const Car& other = (*this)[id];
            if (other.claimNumber > car.claimNumber) continue;
            // Finds the first step whose demand the other car's tail has not met, so clearAt must
            // not decrease. With {-inf, -inf, 5, 8} and the tail at 6 that is step 3, and the nose
            // may go as far as step 2, at 2 m.
            const auto blocked =
                std::ranges::upper_bound(conflict.clearAt, AlongClaim(other) - other.driver.length / 2.f);
            if (blocked != conflict.clearAt.end())
                free = std::min(free, float(blocked - conflict.clearAt.begin() - 1) * Lane::Conflict::kStep);
        }
    }
    return free - AlongClaim(car) - car.driver.length / 2.f;
}

void TrafficFlow::ReleaseClaim(int id) {
    // Does nothing without a claim. It leaves expected alone, so whoever drops a claim before the
    // road is reached must lower that count as well.
    if (const int claim = std::exchange(cars_[size_t(id)].claim, -1); claim >= 0) std::erase(use(claim).claims, id);
}

/// After a wait, or at once behind a car that is doing so.
bool TrafficFlow::WantsToPass(int id) const {
    const Car& car = (*this)[id];
    if (car.detour || car.speed > kPassingSpeed || lane(car.lane).IsLink()) return false;
    const std::vector<int>& line = use(car.lane).cars;
    return car.stoodFor > kPassAfter || (line.front() != id && (*this)[*(std::ranges::find(line, id) - 1)].detour);
}

/// The smallest swerve that clears every obstacle and is over before the junction.
std::optional<TrafficFlow::Detour> TrafficFlow::FindDetour(Car car, float clear,
                                                           std::span<const Obstacle> obstacles) const {
    constexpr float kLongestObstacle = 9.f, kStep = 0.5f, kSideStep = 0.25f;
    const Lane& road = lane(car.lane);
    const float blockedAt = car.distance + car.driver.length / 2.f + clear;
    float freeAt = blockedAt;
    for (const Obstacle& obstacle : obstacles) {
        if (Distance(obstacle.position, road.path.At(blockedAt)) > kLongestObstacle) continue;
        // A swerve is planned round standing things only; a moving one would not be where the plan
        // has it.
        if (Length(obstacle.velocity) > kStandstill) return std::nullopt;
        freeAt = std::max(freeAt, road.path.Nearest(obstacle.position) + obstacle.radius);
    }
    // The way back starts once the tail is past the obstacle: free at 59, a 4.2 m car ends at 59 +
    // 2.1 + 6 = 67.1, and is at 61.1 with its tail at 59 when it turns in.
    const float from = car.distance + kAxle * car.driver.length, to = freeAt + car.driver.length / 2.f + kSwerveLength;
    if (to + car.driver.length > road.path.Length() || !CanPullOut(car)) return std::nullopt;

    // Samples the swerve through PointAhead, which reads car.detour, so each trial must be stored
    // in the car, a copy, before this is called.
    const auto isClear = [&] {
        for (float at = from; at < to; at += kStep) {
            const Vec3 point = PointAhead(car, at - car.distance), along = road.path.DirectionAt(at);
            // Before and after it as well: what a disc stands for has corners.
            for (const Obstacle& obstacle : obstacles)
                for (const float shift : {-obstacle.radius, 0.f, obstacle.radius})
                    if (Clearance(point + along * shift, obstacle) < kPassingMargin) return false;
        }
        return true;
    };
    // Tries left before right at each size. With 1 m of leeway on the left and 0.5 on the right:
    // -0.25, 0.25, -0.5, 0.5, -0.75, -1. Without leeway there is no swerve.
    for (float size = kSideStep; size <= std::max(road.leeway.left, road.leeway.right); size += kSideStep) {
        for (const float offset : {-size, size}) {
            car.detour = {offset, from, to};
            if (offset >= -road.leeway.left && offset <= road.leeway.right && isClear()) return car.detour;
        }
    }
    return std::nullopt;
}

/// Whether everyone on the lane beside is ahead, or far enough behind to stop.
bool TrafficFlow::CanPullOut(const Car& car) const {
    const int beside = lane(car.lane).leeway.beside;
    if (beside < 0) return true;
    // Cars about to enter the lane beside are not in its list yet, so near its start they are
    // taken to come at the speed limit.
    if (use(beside).expected > 0 && car.distance < kRoomPerCar + StoppingDistance(lane(beside).speedLimit))
        return false;
    return std::ranges::none_of(use(beside).cars, [&](int id) {
        const float lead = car.distance - (*this)[id].distance;
        return lead > -kRoomPerCar && lead < kRoomPerCar + StoppingDistance((*this)[id].speed);
    });
}

/// A car that swerves is in both lanes.
float TrafficFlow::SpeedBehindNeighbours(const Car& car) const {
    const int beside = lane(car.lane).leeway.beside;
    float speed = kInfinity;
    if (beside < 0) return speed;
    // Only the car further back gives way, so two side by side do not wait for each other.
    for (const int id : use(beside).cars)
        if (const Car& other = (*this)[id]; (car.detour || other.detour) && other.distance > car.distance)
            speed = std::min(speed, SpeedBehind(other, car));
    return speed;
}

float TrafficFlow::SpeedBehindLeader(int id) const {
    const Car& car = (*this)[id];
    const std::vector<int>& line = use(car.lane).cars;
    if (line.front() != id) return SpeedBehind((*this)[*(std::ranges::find(line, id) - 1)], car);

    // The last car on whatever follows; on any link, because its tail may still be in this lane.
    float speed = kInfinity;
    const float length = lane(car.lane).path.Length();
    for (const int next : lane(car.lane).next)
        if (!use(next).cars.empty() &&
            (next == car.link || lane(car.lane).IsLink() || (*this)[use(next).cars.back()].distance < kRoomPerCar))
            speed = std::min(speed, SpeedBehind((*this)[use(next).cars.back()], car, length));
    return speed;
}

float TrafficFlow::SpeedForRoad(const Car& car) const {
    const float limit = car.detour ? kPassingSpeed : lane(car.lane).speedLimit * car.driver.haste;
    if (lane(car.lane).IsLink()) return limit;
    const float atJunction = car.claim == car.link ? lane(car.link).speedLimit * car.driver.haste : 0.f;
    // At the line ApproachSpeed falls short of its target because of the reaction time: for 5 m/s
    // it gives about 4.2. The max keeps a car with a claim from slowing below the link's speed.
    return std::min(limit, std::max(atJunction, ApproachSpeed(ToLaneEnd(car), atJunction, 0.3f)));
}

float TrafficFlow::GapToObstacles(const Car& car, std::span<const Obstacle> obstacles) const {
    constexpr float kStep = 1.f;
    const float nose = car.driver.length / 2.f, sight = nose + StoppingDistance(car.speed) + 2.f * kPullOutGap;
    float gap = kInfinity;
    const Vec3 position = obstacles.empty() ? kZero : PointAhead(car, 0.f);
    for (const Obstacle& obstacle : obstacles) {
        if (SqrLength(obstacle.position - position) > sight * sight * 2.f) continue;
        // Strides ahead by the free distance, or at least 1 m, so open road takes few samples. A
        // hit ends the search, and later obstacles are sought only up to the nearest hit so far.
        for (float ahead = nose; ahead < std::min(sight, gap + nose);) {
            const float spare = Clearance(PointAhead(car, ahead), obstacle);
            if (spare < 0.f) gap = ahead - nose;
            ahead += std::max(kStep, spare);
        }
    }
    return gap;
}

void TrafficFlow::Advance(int id, float metres) {
    Car& car = cars_[size_t(id)];
    const Lane& current = lane(car.lane);
    car.distance += metres;
    if (car.detour && car.distance - car.driver.length / 2.f > car.detour->to) car.detour.reset();
    // The claim outlives the link until the tail is well clear of it, a full car length into the
    // road, as others measure their gap from that tail.
    if (car.claim == car.cameFrom && car.distance > car.driver.length) ReleaseClaim(id);
    // Stops a car without a claim at the end of its lane even if its braking fell short. On a link
    // the claim equals the link, so it passes.
    if (car.claim != car.link) car.distance = std::min(car.distance, current.path.Length());
    if (car.distance <= current.path.Length()) return;

    std::erase(use(car.lane).cars, id);
    // The metres left over carry on into the next lane, where the car joins as the last.
    car.distance -= current.path.Length();
    car.cameFrom = std::exchange(car.lane, current.IsLink() ? current.next.front() : car.link);
    use(car.lane).cars.push_back(id);
    if (!current.IsLink()) return;
    // The car is in the road's own list now, so its reserved place is given back. The new link
    // then differs from the claim, which marks the claim as one for the link behind.
    --use(car.lane).expected;
    car.link = random_.Pick(lane(car.lane).next);
}

Vec3 TrafficFlow::PointAhead(const Car& car, float metres) const {
    float at = car.distance + metres;
    if (at < 0.f && car.cameFrom >= 0) return lane(car.cameFrom).path.At(lane(car.cameFrom).path.Length() + at);
    const Lane* on = &lane(car.lane);
    if (car.detour && at < car.detour->to)
        return on->path.At(at) + Cross(kUp, on->path.DirectionAt(at)) * car.detour->OffsetAt(at);
    // The way is known only as far as the road after the next link: two lanes on from a road, one
    // from a link.
    for (int hops = on->IsLink() ? 1 : 2; hops > 0 && at > on->path.Length(); --hops) {
        at -= on->path.Length();
        on = &lane(on->IsLink() ? on->next.front() : car.link);
    }
    return on->path.At(at);
}

Pose TrafficFlow::PoseOf(int id) const {
    // Both axles stay on the line, which rounds its corners off.
    const Car& car = (*this)[id];
    const Vec3 front = PointAhead(car, kAxle * car.driver.length), rear = PointAhead(car, -kAxle * car.driver.length);
    return {(front + rear) / 2.f, LookRotation(front - rear)};
}

Turn TrafficFlow::SignalOf(int id) const {
    const Car& car = (*this)[id];
    if (car.detour) {
        const bool pullingOut = car.distance < (car.detour->from + car.detour->to) / 2.f;
        // Signals towards the side it moves to: a swerve to the left shows left in its first half
        // and right on the way back.
        return pullingOut == (car.detour->offset > 0.f) ? Turn::Right : Turn::Left;
    }
    return car.lane == car.link || ToLaneEnd(car) < kSignalDistance ? lane(car.link).turn : Turn::None;
}

}  // namespace kits
