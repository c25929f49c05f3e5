#pragma once

#include <array>
#include <unordered_map>

#include "engine/physics/detail/Body.h"
#include "engine/physics/detail/ContactTracker.h"
#include "engine/physics/detail/TriggerTracker.h"

namespace engine::detail {

struct Link;

/// The one simulation. Changes to components are queued and carried out together, before a step or a query.
class World {
    /// Bullet's pools hold 4096 contacts and as many pair algorithms, written through when made. A drive through the
    /// town keeps a dozen contacts at once and a truck full of parcels some sixty, at 1.5 kB each. Past the pools
    /// Bullet takes memory from the heap.
    static btDefaultCollisionConstructionInfo Pools() {
        btDefaultCollisionConstructionInfo pools;
        pools.m_defaultMaxPersistentManifoldPoolSize = 128;
        pools.m_defaultMaxCollisionAlgorithmPoolSize = 512;
        return pools;
    }

    btDefaultCollisionConfiguration configuration_{Pools()};
    btCollisionDispatcher dispatcher_{&configuration_};
    btDbvtBroadphase broadphase_;
    btSequentialImpulseConstraintSolver solver_;

public:
    static World& Get();
    /// With every queued change carried out.
    static World& Current() {
        World& world = Get();
        if (!world.staleFixtures.empty() || !world.staleBodies.empty()) world.Update();
        return world;
    }

    void Add(Body& body);
    void Remove(Body& body);
    Body* BodyOn(const Transform& transform) const;
    void HierarchyChanged() { bodiesSorted_ = false; }
    void AddStatic(btCollisionObject& object);
    void MoveStatic(btCollisionObject& object, const btTransform& pose);
    void RemoveStatic(btCollisionObject& object);
    /// Drops what the narrow phase remembers about the object's shape.
    void ForgetPairs(btCollisionObject& object);

    bool LayersCollide(int a, int b) const { return collisionMasks[a] & MaskOf(b); }
    /// True while the simulation itself is writing transforms.
    bool Showing() const { return showing_; }

    /// Calls `visit(Fixture&)` for at least the solids on these layers whose boxes pass `reaches(btDbvtVolume)`.
    template <class Reaches, class Visit>
    void ForEachSolid(const Reaches& reaches, const Visit& visit, LayerMask layers = kAllLayers) const {
        // A wide search for things that move need not wade through the scenery.
        if (!(layers & staticLayers_)) {
            for (const Body* body : bodies)
                if (reaches(static_cast<const btDbvtProxy*>(body->rigid.getBroadphaseHandle())->leaf->volume))
                    for (Fixture* solid : body->Solids()) visit(*solid);
            return;
        }
        for (const btDbvt& tree : broadphase_.m_sets) {
            Walk(tree.m_root, reaches, [&](void* proxy) {
                const auto& object = *static_cast<btCollisionObject*>(static_cast<btDbvtProxy*>(proxy)->m_clientObject);
                const Body* body = Body::Of(object);
                if (!body) return visit(*FixtureOf(object, 0));
                for (Fixture* solid : body->Solids()) visit(*solid);
            });
        }
    }
    template <class Reaches, class Visit>
    void ForEachSensor(const Reaches& reaches, const Visit& visit) const {
        Walk(sensors.m_root, reaches, [&](void* fixture) { visit(*static_cast<Fixture*>(fixture)); });
    }

    btDiscreteDynamicsWorld dynamics{&dispatcher_, &broadphase_, &solver_, &configuration_};
    btDbvt sensors;
    std::vector<Body*> bodies;  ///< each after those above it in the hierarchy
    std::vector<Fixture*> movers;
    std::vector<Link*> links;
    std::vector<WheelCollider*> wheels;
    bool wheelsAssigned = true;
    std::vector<Fixture*> staleFixtures;
    std::vector<Body*> staleBodies;
    std::array<LayerMask, 32> collisionMasks;
    TriggerTracker triggers;

private:
    World();

    template <class Reaches, class Visit>
    static void Walk(const btDbvtNode* node, const Reaches& reaches, const Visit& visit) {
        for (; node && reaches(node->volume); node = node->childs[1]) {
            if (node->isleaf()) return visit(node->data);
            Walk(node->childs[0], reaches, visit);
        }
    }

    void Update();
    void Step();
    void Report();
    void Show(float fraction);
    void SortBodies();
    void KeepOutOfWalls(Body& body);
    void WakeAround(const btCollisionObject& object);
    void BalanceStatics();

    ContactTracker contacts_;
    std::unordered_map<const Transform*, Body*> bodyOfTransform_;
    LayerMask staticLayers_ = 0;  ///< every layer that a static collider has been on
    int unbalancedStatics_ = 0;
    bool bodiesSorted_ = true;
    bool showing_ = false;
};

/// The test for a search of everything in a box.
inline auto Meeting(const btDbvtVolume& region) {
    return [region](const btDbvtVolume& box) { return Intersect(box, region); };
}

}  // namespace engine::detail
