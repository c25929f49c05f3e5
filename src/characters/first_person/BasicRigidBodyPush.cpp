/*
 * Gives a movable body that the mover touches an impulse scaled by `strength`, if pushing is on
 * and the body's layer is among the chosen ones.
 */
#include "characters/first_person/BasicRigidBodyPush.h"

#include "engine/physics/CharacterMover.h"
#include "engine/physics/Rigidbody.h"

namespace KorvelStudios {

using namespace engine;

void BasicRigidBodyPush::OnMoverHit(const MoverHit& hit) {
    constexpr float kUnderfoot = -0.3f;
    const Ref<Rigidbody> body = hit.rigidbody;
    if (!canPush || !body || body->IsKinematic() || !(pushLayers & MaskOf(body->object().Layer()))) return;
    // A direction with y below -0.3 is a move down onto the body, which then gets no push.
    if (hit.moveDirection.y >= kUnderfoot) body->AddForce(Flat(hit.moveDirection) * strength, ForceMode::Impulse);
}

}  // namespace KorvelStudios
