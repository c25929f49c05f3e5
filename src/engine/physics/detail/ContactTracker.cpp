/*
 * Gathers the contact points of all manifolds by pair of parties and tells both sides when a touch
 * begins, lasts or ends. Collect first empties what each known pair felt and then fills it from
 * Bullet, and Report sends the notices. A pair still empty by then has parted, so Report belongs
 * after Collect.
 */
#include "engine/physics/detail/ContactTracker.h"

#include "engine/physics/detail/Body.h"

namespace engine::detail {
namespace {

/// Bullet keeps points that are some centimetres apart. They carry a touch on, but do not begin one.
constexpr btScalar kTouchingGap = 0.002;

Party PartyOf(const Fixture& fixture) {
    return {fixture.collider, fixture.body ? &fixture.body->owner : nullptr};
}

btVector3 VelocityOf(const Fixture& fixture, const btManifoldPoint& point) {
    return fixture.body ? fixture.body->VelocityBeforeStep(point.m_positionWorldOnB) : kNothing;
}

void ChangeSides(Collision& collision) {
    collision.relativeVelocity = -collision.relativeVelocity;
    collision.impulse = -collision.impulse;
    for (ContactPoint& contact : collision.contacts) {
        contact.normal = -contact.normal;
        std::swap(contact.thisCollider, contact.otherCollider);
    }
}

}  // namespace

void ContactTracker::Collect(btDispatcher& dispatcher) {
    for (auto& [ids, pair] : pairs_) {
        pair.felt.contacts.clear();
        // The pairs themselves stay, along with their parties, so that Report can still tell both
        // sides of an exit.
        pair.felt.impulse = pair.felt.relativeVelocity = kZero;
    }
    for (int m = 0; m < dispatcher.getNumManifolds(); ++m) {
        const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(m);
        for (int p = 0; p < manifold.getNumContacts(); ++p) Add(manifold, manifold.getContactPoint(p));
    }
}

void ContactTracker::Add(const btPersistentManifold& manifold, const btManifoldPoint& point) {
    const Fixture* first = FixtureOf(*manifold.getBody0(), point.m_index0);
    const Fixture* second = FixtureOf(*manifold.getBody1(), point.m_index1);
    btVector3 normal = point.m_normalWorldOnB;
    btVector3 impulse = normal * point.m_appliedImpulse + point.m_lateralFrictionDir1 * point.m_appliedImpulseLateral1 +
                        point.m_lateralFrictionDir2 * point.m_appliedImpulseLateral2;
    // Bullet may list two bodies in either order. Sorting by id gives them one entry, and the
    // normal and impulse turn with the sides.
    if (first->PartyId() > second->PartyId()) std::swap(first, second), normal = -normal, impulse = -impulse;

    const std::pair ids{first->PartyId(), second->PartyId()};
    // A point 1 cm apart that carries no impulse is dropped if the pair is new, but keeps a known
    // pair touching. This stops enter and exit from alternating while a body rocks slightly.
    if (point.getDistance() > kTouchingGap && point.m_appliedImpulse == 0 && !pairs_.contains(ids)) return;

    Pair& pair = pairs_[ids];
    std::vector<ContactPoint>& contacts = pair.felt.contacts;
    const bool hardest = contacts.empty() || point.m_appliedImpulse > pair.hardest;
    // The point with the greatest impulse so far goes to the front, and the parties and relative
    // velocity are taken from it. The first point of a step counts as hardest whatever the last
    // step left in pair.hardest.
    contacts.insert(hardest ? contacts.begin() : contacts.end(),
                    {ToEngine(point.m_positionWorldOnB), ToEngine(normal), float(point.getDistance()), first->collider,
                     second->collider});
    pair.felt.impulse += ToEngine(impulse);
    if (!hardest) return;
    pair.hardest = point.m_appliedImpulse;
    pair.first = PartyOf(*first);
    pair.second = PartyOf(*second);
    pair.felt.relativeVelocity = ToEngine(VelocityOf(*second, point) - VelocityOf(*first, point));
    pair.awake = manifold.getBody0()->isActive() || manifold.getBody1()->isActive();
}

void ContactTracker::Report() {
    for (auto at = pairs_.begin(); at != pairs_.end();) {
        Pair& pair = at->second;
        const bool over = pair.felt.contacts.empty();
        if (over) {
            Send(pair, Notice::CollisionExit);
        } else if (!std::exchange(pair.reported, true)) {
            Send(pair, Notice::CollisionEnter);
        } else if (pair.awake) {
            Send(pair, Notice::CollisionStay);
        }
        at = over ? pairs_.erase(at) : std::next(at);
    }
}

void ContactTracker::Send(Pair& pair, Notice notice) {
    const auto hook = notice == Notice::CollisionEnter  ? &Component::OnCollisionEnter
                      : notice == Notice::CollisionStay ? &Component::OnCollisionStay
                                                        : &Component::OnCollisionExit;
    // Each pass ends by turning the collision round: the first receiver sees it from its own side,
    // the second sees it reversed, and the second turn restores it.
    for (const auto& [receiver, other] : {std::pair{pair.first, pair.second}, std::pair{pair.second, pair.first}}) {
        pair.felt.collider = other.collider;
        pair.felt.rigidbody = other.body;
        receiver.Notify(notice, [&](Component& component) { (component.*hook)(pair.felt); });
        ChangeSides(pair.felt);
    }
}

}  // namespace engine::detail
