#include "engine/physics/detail/World.h"

#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionShapes/btTriangleShape.h>

#include "engine/core/Frame.h"
#include "engine/physics/detail/Link.h"
#include "engine/physics/detail/WheelSolver.h"

namespace engine::detail {
namespace {

/// A body that goes further than this in one step is swept, so that it cannot skip a thin wall.
constexpr btScalar kFastTravel = 0.2;
/// What is swept is a box this much smaller than each collider. So it clears the floor that the body slides on, and
/// leaves the body just inside the wall, for the next step to find the contact with all the speed still in it.
constexpr btScalar kAllowedDepth = 0.06;
/// A body that reaches no further than this below a triangle's plane is sliding over it, not running into its edge.
constexpr btScalar kSeamDepth = 0.05;
constexpr int kStaticsWorthBalancing = 200;

struct MovingPairsOnly final : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override {
        return !static_cast<btCollisionObject*>(a->m_clientObject)->isStaticOrKinematicObject() ||
               !static_cast<btCollisionObject*>(b->m_clientObject)->isStaticOrKinematicObject();
    }
};

/// A collider's geometry carries its layer as its user index; anything else has none.
bool ShapesCollide(const btCollisionShape* a, const btCollisionShape* b) {
    const int first = a->getUserIndex(), second = b->getUserIndex();
    return first < 0 || second < 0 || World::Get().LayersCollide(first, second);
}

/// The edges between the triangles of a flat surface would trip whatever slides over them. `sign` is 1 when the
/// triangle is the contact's second side.
void SmoothSeam(btManifoldPoint& contact, const btCollisionObjectWrapper& side, const btCollisionObjectWrapper& body,
                btScalar sign) {
    if (side.getCollisionShape()->getShapeType() != TRIANGLE_SHAPE_PROXYTYPE) return;
    const auto& triangle = static_cast<const btTriangleShape&>(*side.getCollisionShape());
    btVector3 face;
    triangle.calcNormal(face);
    face = side.getWorldTransform().getBasis() * face;
    const btVector3 corner = side.getWorldTransform() * triangle.m_vertices1[0];
    if (face.dot(body.getWorldTransform().getOrigin() - corner) < 0) face = -face;
    const btTransform& pose = body.getWorldTransform();
    const auto& convex = static_cast<const btConvexShape&>(*body.getCollisionShape());
    const btVector3 deepest = pose * convex.localGetSupportingVertex(-face * pose.getBasis());
    if (face.dot(deepest - corner) > -kSeamDepth) contact.m_normalWorldOnB = face * sign;
}

bool PrepareContact(btManifoldPoint& contact, const btCollisionObjectWrapper* a, int, int childA,
                    const btCollisionObjectWrapper* b, int, int childB) {
    static const PhysicsMaterial kPlain;
    const auto materialOf = [](const btCollisionObjectWrapper* side, int child) -> const PhysicsMaterial& {
        const PhysicsMaterialPtr& material = FixtureOf(*side->getCollisionObject(), child)->collider.Material();
        return material ? *material : kPlain;
    };
    const PhysicsMaterial &first = materialOf(a, childA), &second = materialOf(b, childB);
    contact.m_combinedFriction = std::min(first.friction, second.friction);
    contact.m_combinedRestitution = std::max(first.bounciness, second.bounciness);
    SmoothSeam(contact, *a, *b, -1);
    SmoothSeam(contact, *b, *a, 1);
    return true;
}

/// The half size of a box that lies well inside a convex shape with these extents.
btVector3 CoreOf(const btCollisionShape& shape, const btVector3& extents) {
    btVector3 core = extents / 2;
    if (shape.getShapeType() == BOX_SHAPE_PROXYTYPE) core.setMax(extents - btVector3(1, 1, 1) * kAllowedDepth);
    return core;
}

}  // namespace

World& World::Get() {
    // Never destroyed, so that components may go in any order when the program ends.
    static World& world = *new World;
    return world;
}

World::World() {
    static MovingPairsOnly filter;
    collisionMasks.fill(kAllLayers);
    configuration_.setConvexConvexMultipointIterations();
    broadphase_.getOverlappingPairCache()->setOverlapFilterCallback(&filter);
    dynamics.setForceUpdateAllAabbs(false);
    // A box that has moved out of its leaf is searched against both trees again. Grown ahead by its own size, a
    // moving car's leaf lasts many steps instead of one; what touches what is still for the narrow phase to say.
    broadphase_.m_prediction = 1;
    dynamics.getSolverInfo().m_solverMode |= SOLVER_USE_2_FRICTION_DIRECTIONS;
    dynamics.getSolverInfo().m_restitutionVelocityThreshold = 1.5;
    gCompoundChildShapePairCallback = ShapesCollide;
    gContactAddedCallback = PrepareContact;

    Frame::AddSystem(Phase::StepStart, [] { Current().Show(1.f); });
    Frame::AddSystem(Phase::Simulation, [] { Current().Step(); });
    Frame::AddSystem(Phase::Contacts, [] { Current().Report(); });
    Frame::AddSystem(Phase::Interpolation, [] { Current().Show(Time::StepFraction()); });
}

void World::Add(Body& body) {
    dynamics.addRigidBody(&body.rigid);
    bodies.push_back(&body);
    bodyOfTransform_[&body.owner.transform()] = &body;
    bodiesSorted_ = wheelsAssigned = false;
}

void World::Remove(Body& body) {
    for (Link* link : links) link->Release(body);
    WakeAround(body.rigid);
    dynamics.removeRigidBody(&body.rigid);
    std::erase(bodies, &body);
    std::erase_if(bodyOfTransform_, [&](const auto& entry) { return entry.second == &body; });
    std::erase(staleBodies, &body);
    bodiesSorted_ = wheelsAssigned = false;
}

Body* World::BodyOn(const Transform& transform) const {
    const auto found = bodyOfTransform_.find(&transform);
    return found != bodyOfTransform_.end() ? found->second : nullptr;
}

void World::AddStatic(btCollisionObject& object) {
    staticLayers_ |= MaskOf(FixtureOf(object, 0)->layer);
    const btDbvtVolume box = BoxAround(*object.getCollisionShape(), object.getWorldTransform());
    object.forceActivationState(ISLAND_SLEEPING);
    object.setBroadphaseHandle(
        broadphase_.createProxy(box.Mins(), box.Maxs(), object.getCollisionShape()->getShapeType(), &object,
                                btBroadphaseProxy::StaticFilter, btBroadphaseProxy::AllFilter, &dispatcher_));
    ++unbalancedStatics_;
}

void World::MoveStatic(btCollisionObject& object, const btTransform& pose) {
    WakeAround(object);
    object.setWorldTransform(pose);
    dynamics.updateSingleAabb(&object);
    WakeAround(object);
}

void World::RemoveStatic(btCollisionObject& object) {
    WakeAround(object);
    broadphase_.destroyProxy(object.getBroadphaseHandle(), &dispatcher_);
}

void World::ForgetPairs(btCollisionObject& object) {
    broadphase_.getOverlappingPairCache()->cleanProxyFromPairs(object.getBroadphaseHandle(), &dispatcher_);
}

void World::WakeAround(const btCollisionObject& object) {
    const btBroadphaseProxy* proxy = object.getBroadphaseHandle();
    const btBroadphasePairArray& pairs = broadphase_.getOverlappingPairCache()->getOverlappingPairArray();
    for (int i = 0; i < pairs.size(); ++i) {
        if (pairs[i].m_pProxy0 != proxy && pairs[i].m_pProxy1 != proxy) continue;
        static_cast<btCollisionObject*>(pairs[i].m_pProxy0->m_clientObject)->activate();
        static_cast<btCollisionObject*>(pairs[i].m_pProxy1->m_clientObject)->activate();
    }
}

void World::Update() {
    // Indexed, because each kind of update can queue more of either kind.
    for (std::size_t fixtures = 0, posed = 0; fixtures < staleFixtures.size() || posed < staleBodies.size();) {
        while (posed < staleBodies.size()) staleBodies[posed++]->UpdatePose();
        while (fixtures < staleFixtures.size()) staleFixtures[fixtures++]->Update();
    }
    for (Body* body : staleBodies) body->UpdateSettings();
    staleFixtures.clear();
    staleBodies.clear();
}

void World::Step() {
    for (Body* body : bodies) body->BeginStep(Time::kFixedStep);
    for (Link* link : links) link->BeginStep();
    WheelSolver::Step(*this);
    dynamics.stepSimulation(Time::kFixedStep, 0);
    for (Body* body : bodies) {
        KeepOutOfWalls(*body);
        body->EndStep();
    }
    contacts_.Collect(dispatcher_);
    BalanceStatics();
    Show(1.f);
}

void World::Report() {
    triggers.Collect(*this);
    Link::BreakOverloaded(links);
    contacts_.Report();
    triggers.Report();
}

void World::KeepOutOfWalls(Body& body) {
    if (!body.Dynamic()) return;
    const btVector3 way = body.ObjectOrigin() - body.PoseBeforeStep().getOrigin();
    if (way.length2() < kFastTravel * kFastTravel) return;

    const Travel travel{way.normalized(), way.length()};
    btVector3 retreat = kNothing;
    for (const Fixture* own : body.Solids()) {
        const btDbvtVolume bounds = BoxAround(*own->shape->geometry, btTransform::getIdentity());
        const btBoxShape core(CoreOf(*own->shape->geometry, bounds.Extents()));
        const Placed probe{core, body.PoseBeforeStep() * own->pose() * Translation(bounds.Center())};
        ForEachSolid(Meeting(travel.Covering(probe.Box())), [&](const Fixture& wall) {
            if (wall.body || !LayersCollide(own->layer, wall.layer)) return;
            // What it touched already, the solver has dealt with.
            const auto touch = Sweep(probe, travel, wall.InWorld());
            if (!touch || touch->distance == 0) return;
            // Only the part of the way that leads into the wall is taken back, so a graze costs no ground.
            const btVector3 beyond = travel.direction * (travel.distance - touch->distance) + retreat;
            retreat += touch->normal * std::max(-beyond.dot(touch->normal), 0.0);
        });
    }
    body.rigid.translate(retreat);
}

void World::BalanceStatics() {
    // The broad phase files what stands still in its second tree a few steps after it came, one leaf at a time.
    if (unbalancedStatics_ < kStaticsWorthBalancing ||
        broadphase_.m_sets[0].m_leaves >= kStaticsWorthBalancing + int(bodies.size()))
        return;
    constexpr int kSmallBranch = 4;
    broadphase_.m_sets[1].optimizeTopDown(kSmallBranch);
    unbalancedStatics_ = 0;
}

void World::SortBodies() {
    for (Body* body : bodies) {
        body->depth = 0;
        for (auto above = body->owner.transform().Parent(); above; above = above->Parent())
            if (BodyOn(*above)) ++body->depth;
    }
    std::ranges::stable_sort(bodies, {}, &Body::depth);
    bodiesSorted_ = true;
}

void World::Show(float fraction) {
    if (!bodiesSorted_) SortBodies();
    showing_ = true;
    for (Body* body : bodies) body->Show(fraction);
    showing_ = false;
}

}  // namespace engine::detail
