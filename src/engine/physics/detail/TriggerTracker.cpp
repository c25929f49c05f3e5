/*
 * Turns overlaps with trigger colliders into enter, stay and exit notices. Collect marks the
 * visits that are going on now, and Report then ends the unmarked ones and announces the rest, so
 * the two must run in that order. The End methods close visits early when a collider or body goes.
 * Handlers can change the visits while a notice is being sent, so the loops continue from a copied
 * key and not from an iterator.
 */
#include "engine/physics/detail/TriggerTracker.h"

#include "engine/physics/detail/World.h"

namespace engine::detail {
namespace {

bool SetsOff(const World& world, const Fixture& visitor, const Fixture& trigger) {
    // The cheap tests come first and the exact Overlap last. A trigger without a body needs its
    // own case, or two fixtures that both have none would pass for parts of one body.
    return trigger.trigger && &trigger != &visitor && (!trigger.body || trigger.body != visitor.body) &&
           world.LayersCollide(trigger.layer, visitor.layer) && Overlap(visitor.InWorld(), trigger.InWorld());
}

Party PartyOf(const Fixture& fixture) {
    return {fixture.collider, fixture.body ? &fixture.body->owner : nullptr};
}

}  // namespace

void TriggerTracker::Collect(const World& world) {
    for (auto& [ids, visit] : visits_) visit.inside = false;
    // Returns only after the marks are cleared, so that the remaining visits still end once the
    // last sensor has gone.
    if (world.sensors.empty()) return;
    for (const Body* body : world.bodies)
        for (const Fixture* solid : body->Solids()) Look(world, *solid);
    for (const Fixture* mover : world.movers) Look(world, *mover);
}

void TriggerTracker::Look(const World& world, const Fixture& visitor) {
    world.ForEachSensor(Meeting(visitor.InWorld().Box()), [&](const Fixture& trigger) {
        const Ids ids{trigger.collider.Id(), visitor.PartyId()};
        const auto known = visits_.find(ids);
        // Once one fixture has marked this visit, others with the same PartyId skip the exact
        // test.
        if ((known != visits_.end() && known->second.inside) || !SetsOff(world, visitor, trigger)) return;
        Visit& visit = visits_[ids];
        // Carries `reported` over, so that a continuing visit gets a stay and not a second enter.
        visit = {PartyOf(trigger), PartyOf(visitor), true, visit.reported};
    });
}

void TriggerTracker::Report() {
    // Ends come first, so that someone teleported from one place to another has left before arriving.
    EndAll([](const Visit& visit) { return !visit.inside; });
    // A notice may end any visit, so the next one is looked up afresh.
    for (auto at = visits_.begin(); at != visits_.end();) {
        const Ids ids = at->first;
        // Set before sending: if the handler ends this visit, EndAll must see it as reported and
        // send the exit.
        const bool known = std::exchange(at->second.reported, true);
        Send(at->second, known ? Notice::TriggerStay : Notice::TriggerEnter);
        // Finds the next key even if this visit was removed during the notice.
        at = visits_.upper_bound(ids);
    }
}

template <class Ended>
void TriggerTracker::EndAll(const Ended& ended) {
    for (auto at = visits_.begin(); at != visits_.end();) {
        const Ids ids = at->first;
        if (ended(at->second)) {
            // Taken out of the map before the notice, so that a handler which calls End again
            // cannot report the same exit twice.
            const Visit visit = visits_.extract(at).mapped();
            // A visit that ends before its enter was sent goes silently, so there is no exit
            // without an enter.
            if (visit.reported) Send(visit, Notice::TriggerExit);
        }
        at = visits_.upper_bound(ids);
    }
}

void TriggerTracker::End(const Collider& collider) {
    EndAll([&](Visit& visit) {
        // A visit to this trigger simply ends, while one made by this collider may be handed to
        // another collider of the same body.
        return visit.trigger.collider == &collider ||
               (visit.visitor.collider == &collider && !StaysThroughAnotherCollider(visit));
    });
}

void TriggerTracker::End(const Rigidbody& body) {
    EndAll([&](const Visit& visit) { return visit.visitor.body == &body; });
}

// Besides answering, this changes the visit: the first other solid found in the trigger becomes
// its visitor, and no exit or enter is sent. Visitors without a body have nothing to hand over to.
bool TriggerTracker::StaysThroughAnotherCollider(Visit& visit) {
    const Body* body = visit.visitor.body ? visit.visitor.body->body() : nullptr;
    const Fixture* trigger = visit.trigger.collider ? visit.trigger.collider->fixture() : nullptr;
    if (!body || !trigger || !trigger->shape) return false;
    for (const Fixture* solid : body->Solids()) {
        if (!SetsOff(World::Get(), *solid, *trigger)) continue;
        visit.visitor.collider = solid->collider;
        return true;
    }
    return false;
}

// Takes a copy, because a handler may remove the visit from the map while both sides are still
// being told.
void TriggerTracker::Send(Visit visit, Notice notice) {
    const auto hook = notice == Notice::TriggerEnter  ? &Component::OnTriggerEnter
                      : notice == Notice::TriggerStay ? &Component::OnTriggerStay
                                                      : &Component::OnTriggerExit;
    if (!visit.trigger.collider || !visit.visitor.collider) return;
    // Once a handler has switched either side off, the end has been reported, and nobody must hear of a begin after it.
    const auto current = [&] {
        // An exit goes out even when a fixture is gone, as that is often why the visit ended. For
        // the others this is asked again before each component, since the one before may have
        // switched a side off.
        return notice == Notice::TriggerExit ||
               (visit.trigger.collider->fixture() && visit.visitor.collider->fixture());
    };
    visit.visitor.Notify(notice, [&](Component& component) {
        if (current()) (component.*hook)(*visit.trigger.collider);
    });
    visit.trigger.Notify(notice, [&](Component& component) {
        if (current()) (component.*hook)(*visit.visitor.collider);
    });
}

}  // namespace engine::detail
