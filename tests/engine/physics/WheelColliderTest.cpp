/*
 * Drives a four-wheeled rigid body over floors, slopes, kerbs and walls and checks how the wheels
 * rest, grip, steer and repeat themselves. A test builds its ground, puts a Cart on it, sets
 * torques or steer angles on the wheels and advances the world with Simulate, then reads the
 * body's motion and the wheels' ground hits. A Cart holds just references into the scene, so its
 * object outlives it, and tests that build several switch the old one off first.
 */
#include "engine/physics/WheelCollider.h"

#include "engine/physics/Collision.h"
#include "support/PhysicsScene.h"

using namespace engine;
using namespace test;

namespace {

constexpr float kKmh = 1.f / 3.6f;

/// A bare body on four default wheels, with its origin on the ground.
struct Cart {
    explicit Cart(Quat rotation = kIdentity)
        : body(SceneObject::Create("Cart").Add<Rigidbody>(Rigidbody::Settings{.mass = 1200})) {
        body.transform().SetRotation(rotation);
        body.SetCenterOfMass({0, 0.45f, 0.2f});
        body.object().Add<BoxCollider>(Vec3(1.7f, 1.f, 4.f), Vec3(0, 0.78f, 0));
        // Front pair first, left before right: wheels[0] and wheels[1] steer, wheels[2] and
        // wheels[3] are the rear ones, and the tests rely on this order. The axles stand 2.6
        // apart.
        for (const float z : {1.3f, -1.3f})
            for (const float x : {-0.75f, 0.75f})
                wheels.push_back(&body.object().AddChild("Wheel", {x, 0.42f, z}).Add<WheelCollider>());
    }
    void Set(float WheelCollider::*control, float value) {
        for (WheelCollider* wheel : wheels) wheel->*control = value;
    }
    // Pins the body at the origin at the given speed for 50 steps, one second, so that the
    // undamped wheels spin up to match before the run begins. The body's rotation and spin are
    // left as they are.
    void Launch(float speed) {
        Set(&WheelCollider::wheelDampingRate, 0);
        for (int i = 0; i < 50; ++i) body.SetPosition(kZero), body.SetVelocity(kForward * speed), Simulate(0.02f);
    }

    Rigidbody& body;
    std::vector<WheelCollider*> wheels;
};

TEST(WheelCollider, SettlesAtItsTargetPositionWithoutJitter) {
    AddFloor();
    Cart cart;
    // Before any step the wheel already hangs 0.1 below its mount: 0.42 - 0.1 = 0.32. That is also
    // the rolling radius used with Rpm below, so the tread just touches the floor.
    EXPECT_TRUE(Near(cart.wheels[0]->WorldPose().position, {-0.75f, 0.32f, 1.3f}));
    cart.body.SetPosition({0, 1, 0});
    cart.Set(&WheelCollider::brakeTorque, 500);
    Simulate(4.f);
    for (int i = 0; i < 50; ++i, Simulate(0.02f))
        ASSERT_LT(Length(cart.body.Velocity()) + Length(cart.body.AngularVelocity()), 1e-3f);
    for (const WheelCollider* wheel : cart.wheels) {
        EXPECT_NEAR(wheel->transform().InverseTransformPoint(wheel->WorldPose().position).y, -0.1f, 0.005f);
        EXPECT_NEAR(wheel->GroundHit()->forwardSlip, 0.f, 1e-3f);
        EXPECT_NEAR(wheel->GroundHit()->sidewaysSlip, 0.f, 1e-3f);
    }
}

TEST(WheelCollider, HoldsOnAHillWhicheverWayItFaces) {
    const Quat slope = AddFloor(0.15f).transform().Rotation();
    for (const float heading : {0.f, 50.f, 90.f}) {
        // The heading turns the cart about its own upright axis first and the slope tilts it
        // after, so the wheels lie flush with the hill at each heading.
        Cart cart(slope * Euler(0, heading, 0));
        cart.wheels[2]->brakeTorque = cart.wheels[3]->brakeTorque = 1500;
        Simulate(60.f);
        EXPECT_LT(Length(cart.body.Position()), 0.02f) << heading;
        cart.body.object().SetActive(false);
    }
}

TEST(WheelCollider, RollsFreelyWithoutSlip) {
    AddFloor();
    Cart cart;
    for (const float speed : {1.f, 3.f, 20.f, 60.f, -5.f}) {
        cart.Launch(speed), cart.Launch(speed);
        for (int i = 0; i < 50; ++i, Simulate(0.02f))
            ASSERT_NEAR(cart.wheels[0]->GroundHit()->forwardSlip, 0.f, 0.005f) << speed;
        EXPECT_NEAR(cart.body.Velocity().z, speed, 0.05f);
        for (const WheelCollider* wheel : cart.wheels) EXPECT_NEAR(wheel->Rpm() * 2 * kPi / 60 * 0.32f, speed, 0.05f);
    }
}

TEST(WheelCollider, SpinsLocksAndStops) {
    AddFloor();
    Cart cart;
    cart.Set(&WheelCollider::motorTorque, 400);
    Simulate(4.f);
    EXPECT_NEAR(cart.wheels[2]->GroundHit()->forwardSlip, 0.06f, 0.04f);
    cart.wheels[2]->motorTorque = 2500;
    Simulate(0.2f);
    EXPECT_GT(cart.wheels[2]->GroundHit()->forwardSlip, 1.f);

    cart.Set(&WheelCollider::motorTorque, 0);
    cart.Set(&WheelCollider::brakeTorque, 4000);
    Simulate(0.4f);
    // A locked wheel slides at the full ground speed, which reads as a slip of -1.
    EXPECT_NEAR(cart.wheels[0]->GroundHit()->forwardSlip, -1.f, 0.05f);
    for (int i = 0; i < 200; ++i, Simulate(0.02f)) ASSERT_EQ(cart.wheels[0]->Rpm(), 0.f);
    EXPECT_LT(Length(cart.body.Velocity()), 1e-3f);
}

TEST(WheelCollider, SteersRightForAPositiveAngle) {
    AddFloor();
    Cart cart;
    cart.Launch(5);
    cart.wheels[0]->steerAngle = cart.wheels[1]->steerAngle = 10;
    Simulate(1.f);
    // The yaw rate of a car that turns without sliding is speed times tan(angle) over wheelbase: 5
    // * 0.176 / 2.6 = 0.34 rad/s.
    EXPECT_NEAR(cart.body.AngularVelocity().y, 5 * std::tan(10 * kDegToRad) / 2.6f, 0.03f);
    EXPECT_LT(cart.wheels[2]->GroundHit()->sidewaysSlip, 0.f);
}

TEST(WheelCollider, MountsAKerbWithoutStickingOrFlying) {
    AddFloor();
    // Half of the block is sunk in the floor, so its top is 0.15 high and its near edge lies at z
    // = 5.
    AddBlock({0, 0, 105}, {20, 0.3f, 200});
    Cart cart;
    for (const float speed : {10 * kKmh, 60 * kKmh}) {
        cart.Launch(speed);
        for (int i = 0; i < 250; ++i, Simulate(0.02f)) ASSERT_LT(cart.body.Position().y, 0.25f);
        EXPECT_NEAR(cart.body.Position().y, 0.15f, 0.01f);
        EXPECT_GT(cart.body.Velocity().z, speed * 0.9f);
    }
}

TEST(WheelCollider, IsNotThrownByTheBevelOfAKerb) {
    AddFloor();
    auto kerb = std::make_shared<Mesh>();
    kerb->positions = {{-90, 0, 0},        {90, 0, 0},       {-90, 0.15f, 0.15f},
                       {90, 0.15f, 0.15f}, {-90, 0.15f, 90}, {90, 0.15f, 90}};
    kerb->indices = {0, 2, 1, 1, 2, 3, 2, 4, 3, 3, 4, 5};
    Transform& pavement = SceneObject::Create("Pavement").Add<MeshCollider>(kerb).transform();
    Cart cart;
    for (const float angle : {0.f, 30.f, 55.f, 70.f}) {
        // Steps are 33 cm apart at this speed, so some of these put a wheel right on the bevel.
        for (const float distance : {10.f, 10.1f, 10.2f}) {
            pavement.SetPose({0, 0, distance}, Euler(0, angle, 0));
            // Launch resets neither heading nor tilt, and the last crossing may have changed both.
            cart.body.SetRotation(kIdentity);
            cart.Launch(60 * kKmh);
            // Following the 45 degree bevel at 16.7 m/s would send the cart up just as fast, hence
            // the low limit on rising speed.
            for (int i = 0; i < 75; ++i, Simulate(0.02f))
                ASSERT_LT(cart.body.Velocity().y, 1.3f) << angle << ", " << distance;
        }
    }
}

TEST(WheelCollider, AThinWallStopsItAtTopSpeed) {
    AddFloor();
    SceneObject& sheet = SceneObject::Create("Sheet");
    sheet.transform().SetRotation(Euler(90, 0, 0));
    sheet.Add<MeshCollider>(GridMesh(20, 1));
    for (SceneObject* wall : {&sheet, &AddBlock({0, -50, 0}, {20, 20, 0.02f}).object()}) {
        // One step covers 1.39 m at this speed, far more than the 2 cm of the block, so the four
        // distances catch the cart at different points within a step.
        for (const float distance : {20.f, 20.4f, 20.8f, 21.2f}) {
            Cart cart;
            wall->transform().SetPosition({0, 0, distance});
            cart.Launch(250 * kKmh);
            for (int i = 0; i < 50; ++i, Simulate(0.02f)) ASSERT_LT(cart.body.WorldCenterOfMass().z, distance - 0.4f);
            EXPECT_LT(Length(cart.body.Velocity()), 12.f);
            cart.body.object().SetActive(false);
        }
        wall->SetActive(false);
    }
}

TEST(WheelCollider, ARunRepeatsExactly) {
    AddFloor();
    AddBlock({8, 0, 25}, {30, 4, 1});
    const auto run = [] {
        Cart cart;
        cart.Set(&WheelCollider::motorTorque, 700);
        cart.wheels[0]->steerAngle = cart.wheels[1]->steerAngle = 4;
        Simulate(6.f);
        const Vec3 end = cart.body.Position();
        cart.body.object().SetActive(false);
        return end;
    };
    const Vec3 first = run();
    EXPECT_GT(Length(first), 20.f);
    EXPECT_EQ(run(), first);
}

}  // namespace
