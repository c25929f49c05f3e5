/*
 * Throws the starter car at walls and checks that damage stays in proportion: a scrape dents, hard
 * crashes loosen panels and break glass and wheels, and one repair undoes it all. The fixture
 * seats the player and collects panels and panes once. Each hit resets the car's pose and speed
 * but not its damage, which adds up within a test.
 */
#include "support/PlayerStreet.h"
#include "support/TestCar.h"
#include "support/Ui.h"
#include "vehicle/body/Wheel.h"
#include "vehicle/damage/DetachableObject.h"
#include "vehicle/damage/GlassDO.h"
#include "vehicle/damage/VehicleDamageController.h"

namespace {

using namespace engine;
using namespace Vantor;
using namespace test;

/// The starter car against walls: whether the damage figures and the car's parts fit each other.
struct StarterCarCrash : PlayerStreet {
    Ref<CarController> car;
    std::vector<Ref<DetachableObject>> panels;
    std::vector<Ref<GlassDO>> panes;

    StarterCarCrash() {
        Load();
        car = Car().object().Get<CarController>();
        KorvelStudios::PlayerCarManager::EnterVehicle(*car);
        panels = car->object().GetAllInChildren<DetachableObject>();
        panes = car->object().GetAllInChildren<GlassDO>();
    }

    /// Throws the car, which points along z, at a wall that faces `side`.
    void Hit(Vec3 side, Vec3 velocity) {
        // The wall is 2 m thick and its centre lies 1.3 m beyond the car's side, which leaves a
        // gap of 0.3 m: with a reach of 0.9 m the centre is at 2.2 m and the face at 1.2 m.
        const float reach = std::abs(Dot(car->Bounds().Extents(), side));
        BoxCollider& wall = AddBlock(side * (reach + 1.3f) + kUp * 2.f, {200, 4, 2}, LookRotation(side));
        car->transform().SetPose(kZero, kIdentity);
        car->RB().SetAngularVelocity(kZero);
        car->RB().SetVelocity(velocity);
        Simulate(1.f);
        // The wall must be gone before the next hit, which may come from another side.
        Destroy(wall.object());
        Simulate(0.1f);
    }

    template <class Parts, class Test>
    static long Count(const Parts& parts, Test test) {
        // std::invoke lets callers pass a member function such as `&Wheel::IsDead` directly.
        return std::ranges::count_if(parts, [&](const auto& part) { return std::invoke(test, *part); });
    }
};

TEST_F(StarterCarCrash, AScrapeOnlyDents) {
    int dents = 0;
    car->object().Get<VehicleDamageController>()->OnDamageAction.Connect(car, [&](const DamageData&) { ++dents; });
    Hit(kRight, {4.f, 0.f, 14.f});
    EXPECT_GT(dents, 0);
    EXPECT_EQ(
        Count(panels, &DetachableObject::IsLoose) + Count(panes, &GlassDO::IsDead) + Count(car->Wheels, &Wheel::IsDead),
        0);
    EXPECT_GT(car->EngineHealth(), 0.9f);
}

TEST_F(StarterCarCrash, CrashesTearThingsOffAndOneRepairBringsThemBack) {
    Hit(kForward, kForward * 65.f * kKmh);
    EXPECT_GT(Count(panels, &DetachableObject::IsLoose), 0);
    EXPECT_EQ(Count(car->Wheels, &Wheel::IsDead), 0);
    Hit(kRight, kRight * 70.f * kKmh);
    EXPECT_GT(Count(panes, &GlassDO::IsDead), 0);
    // No repair comes in between, so these five add to the damage of the two crashes above.
    for (int crash = 0; crash < 5; ++crash) Hit(kForward, kForward * 110.f * kKmh);
    EXPECT_GT(Count(panels, &DetachableObject::IsDetached), 0);
    EXPECT_GT(Count(car->Wheels, &Wheel::IsDead), 0);

    Click("commands/repair");
    // The car needs time to settle before all four wheels can count as grounded.
    Play(4.f);
    EXPECT_EQ(Count(panels, &DetachableObject::IsLoose) + Count(panes, &GlassDO::IsDead), 0);
    EXPECT_EQ(Count(car->Wheels, &Wheel::IsGrounded), 4);
    EXPECT_EQ(car->EngineHealth(), 1.f);
}

}  // namespace
