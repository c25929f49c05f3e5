#pragma once

namespace engine::detail {

class World;

/// Works out what the wheels do to their bodies in the coming step, and hands it to Bullet as forces.
class WheelSolver {
public:
    static void Step(World& world);

private:
    class Vehicle;

    static void AssignWheels(World& world);
};

}  // namespace engine::detail
