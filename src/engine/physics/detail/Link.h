#pragma once

#include "engine/physics/Joint.h"
#include "engine/physics/detail/Bullet.h"

namespace engine::detail {

class Body;

/// An enabled joint as the simulation knows it. It has a constraint whenever both of its bodies are there.
struct Link {
    explicit Link(Joint& joint);
    Link(const Link&) = delete;
    ~Link();

    void BeginStep();
    /// Lets go of a body that is leaving.
    void Release(const Body& body);
    static void BreakOverloaded(const std::vector<Link*>& links);

private:
    void Tie(Body& own, Body& other);
    void Untie();
    void Hold(int index, const Joint::Freedom& freedom, btScalar unit);

    Joint& joint_;
    std::unique_ptr<btGeneric6DofSpring2Constraint> constraint_;
    btJointFeedback load_;
};

}  // namespace engine::detail
