/*
 * Seats passengers by parenting them to seat anchors, so the hierarchy itself records which seats
 * are taken.
 */
#include "vehicle/jobs/NPC_Vehicle_Seat.h"

#include "engine/core/SceneObject.h"
#include "engine/render/Gizmos.h"

using namespace engine;

namespace KorvelStudios {

void NPC_Vehicle_Seat::OnCreate() {
    Gizmos::OnDraw.Connect(this, [this] {
        for (const Ref<Transform>& seat : seats) Gizmos::WireSphere(seat->TransformPoint(kUp * 0.45f), 0.1f);
    });
}

void NPC_Vehicle_Seat::SetNPC_OnSeat(SceneObject& npc) {
    const Ref<Transform> seat = FirstFreeSeat();
    if (!seat) return;
    // The new child marks the seat as taken. The local pose is set afterwards, so that it is
    // relative to the seat.
    npc.transform().SetParent(seat);
    npc.transform().SetLocalPose(kZero, kIdentity);
}

Ref<Transform> NPC_Vehicle_Seat::FirstFreeSeat() const {
    const auto free = std::ranges::find_if(seats, [](const Ref<Transform>& seat) { return seat->ChildCount() == 0; });
    return free == seats.end() ? nullptr : *free;
}

}  // namespace KorvelStudios
