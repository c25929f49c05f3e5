/*
 * Fails the run when the game's state breaks a rule that holds under any input. Check looks at the
 * poses first, which need no profile, then at money and payouts, which do. CheckPayouts compares
 * experience and current jobs with those of the call before, so one Watch has to be kept across
 * calls.
 */
#include "pilot/Watch.h"

#include "characters/PlayerOnFoot.h"
#include "engine/platform/Device.h"
#include "engine/render/Camera.h"
#include "jobs_world/delivery/DeliveryJobManager.h"
#include "jobs_world/taxi/TaxiJobManager.h"
#include "pilot/Pilot.h"
#include "player_vehicles/player_car/PlayerCarManager.h"
#include "shell/profile/GameDataHandle.h"

using namespace engine;
using namespace KorvelStudios;

namespace pilot {
namespace {

// One sum covers position and rotation, since a NaN or an infinity in either carries through to
// the length.
void CheckPose(std::string_view name, Pose pose) {
    if (!std::isfinite(Length(pose.position + pose.rotation * kForward))) Fail("the {}'s pose is not a number", name);
}

}  // namespace

void Watch::Check() {
    if (const Ref<Transform> car = PlayerCarManager::playerOwnVehicle.transform()) CheckPose("car", car->WorldPose());
    if (const Ref<Camera> camera = Camera::Main()) CheckPose("camera", camera->transform().WorldPose());
    if (const std::optional<Vec3> walker = PlayerOnFoot::Position()) CheckPose("walker", {*walker});
    if (!GameDataHandle::instance) return;
    if (GameDataHandle::Money() < 0) Fail("the player's money is {}", GameDataHandle::Money());
    CheckPayouts();
}

/// Experience comes from jobs alone and is never spent, so each rise is a payout of the job accepted last.
void Watch::CheckPayouts() {
    // Stores the new experience and compares the old. xp_ starts at 0, so saved experience looks
    // like a payout at first; the returns and resets below keep it from counting.
    const bool paid = std::exchange(xp_, GameDataHandle::XP()) < GameDataHandle::XP();
    const Ref<TaxiJobManager> taxi = TaxiJobManager::Instance();
    const Ref<DeliveryJobManager> delivery = DeliveryJobManager::Instance;
    const auto ride = taxi ? taxi->currentJob : nullptr;
    const auto round = delivery ? delivery->currentJob : nullptr;
    if (!ride && !round) return;
    // Exchanged on its own line, because inside the || below it could be skipped and ride_ would
    // go stale. The members also keep the old job alive, so a new one cannot reuse its address.
    const bool changed = std::exchange(ride_, ride) != ride;
    if ((std::exchange(round_, round) != round) || changed) {
        payouts_ = 0;
    } else if (const bool adverts = Device::IsMobile() || Device::IsEditor(); paid && ++payouts_ > (adverts ? 2 : 1)) {
        // With adverts the third rise for the same job ends here, without them the second.
        Fail("a job paid {} times", payouts_);
    }
}

}  // namespace pilot
