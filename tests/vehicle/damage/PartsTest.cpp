/*
 * Damages single parts directly instead of crashing a car: a plain damageable part, panes of glass
 * and a hinged door. Hits go in through SetDamage, Kill or SetDamageForce, and the results are
 * read from health, callbacks, the material shown and the hinge. Only the door needs a floor and a
 * driven car, because its later stages depend on speed and time.
 */
#include "engine/core/Template.h"
#include "engine/physics/Joint.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/MeshTools.h"
#include "shell/Layers.h"
#include "support/TestCar.h"
#include "vehicle/damage/DetachableObject.h"
#include "vehicle/damage/GlassDO.h"
#include "vehicle/damage/VehicleDamageController.h"

using namespace engine;
using namespace test;
using namespace Vantor;

namespace {

TEST(DamageableObject, ReportsEveryChangeAndDiesOnce) {
    auto& part = SceneObject::Create("Part").Add<DamageableObject>();
    std::vector<float> changes;
    int deaths = 0;
    part.OnChangeHealthAction.Connect(part, [&](float change) { changes.push_back(change); });
    part.OnDeathAction.Connect(part, [&] { ++deaths; });
    part.MaxDamage = 60.f;

    // Restoring an undamaged part still reports a change, of 0.
    part.RestoreObject();
    // -5 is ignored, 90 is cut to MaxDamage and reported as -60, 50 passes whole and finishes the
    // part, and 10 finds it dead and reports nothing. The restore then gives back 60 + 50 = 110.
    for (const float damage : {-5.f, 90.f, 50.f, 10.f}) part.SetDamage(damage);
    // The part is dead already, so this must raise neither a second death nor another change.
    part.Kill();
    EXPECT_EQ(part.HealthPercent(), 0.f);
    part.RestoreObject();
    EXPECT_THAT(changes, testing::ElementsAre(0.f, -60.f, -50.f, 110.f));
    EXPECT_EQ(deaths, 1);
}

TEST(Glass, BreaksAndMendsWithWhateverItHas) {
    const MaterialPtr whole = Material::Lit(), cracked = Material::Lit();
    const auto addPane = [&](MaterialPtr broken, int slot) {
        return Template{"Pane",
                        [=](SceneObject& pane) {
                            pane.Add<MeshRenderer>(MeshTools::Quad(), whole);
                            auto& glass = pane.Add<GlassDO>();
                            glass.BrokenGlassMaterial = broken;
                            glass.GlassMaterialIndex = slot;
                        }}
            .Instantiate()
            .Get<GlassDO>();
    };
    // Null stands for nothing to see, whether the renderer is missing or switched off.
    const auto shown = [](const Ref<GlassDO>& glass) {
        const auto renderer = glass->object().Get<MeshRenderer>();
        return renderer && renderer->Enabled() ? renderer->GetMaterial() : nullptr;
    };
    // The columns are the pane, what it shows when broken and what it shows when mended. Without a
    // broken material the pane vanishes; with a slot it doesn't have it keeps its whole material
    // and logs that; without a renderer it must simply cope.
    const std::tuple<Ref<GlassDO>, MaterialPtr, MaterialPtr> cases[] = {
        {addPane(cracked, 0), cracked, whole},
        {addPane(nullptr, 0), nullptr, whole},
        {addPane(cracked, 3), whole, whole},
        {SceneObject::Create("Bare").Add<GlassDO>(), nullptr, nullptr},
    };
    for (const auto& [glass, broken, mended] : cases) {
        glass->Kill();
        EXPECT_EQ(shown(glass), broken);
        glass->RestoreObject();
        EXPECT_EQ(shown(glass), mended);
    }
    EXPECT_TRUE(Logged("has no material slot 3"));
}

TEST(Panel, ComesLooseFlapsTearsOffAtSpeedAndIsPutBack) {
    // In the car's local space, so it serves both to build the door and to check later that it is
    // back.
    constexpr Vec3 kPlace{0.9f, 0.7f, 0.5f};
    AddFloor();
    Ref<DetachableObject> door;
    Ref<DamageableObject> window;
    CarController& car = AddBareCar({}, [&](CarController& built) {
        built.object().Add<VehicleDamageController>();
        SceneObject& panel = built.object().AddChild("Door", kPlace);
        panel.SetLayer(KorvelStudios::Layers::kVehicleParts);
        panel.Add<BoxCollider>(Vec3(0.1f, 0.5f, 1.f), kBack * 0.5f);
        window = panel.AddChild("Window").Add<DamageableObject>();
        door = panel.Add<DetachableObject>();
        door->Mass = 10.f;
        // No load can snap the hinge, which leaves the speed rule below as the only way for the
        // door to come off.
        door->BreakForce = kInfinity;
        // Above a speed of 20 the spring aims for -50, which is within the limit of -70, and a
        // clock of 1 second runs until the door detaches.
        door->Joints = {{.hingeAxis = kUp,
                         .useLimits = true,
                         .minLimit = -70,
                         .springForce = 50,
                         .springDamper = 20,
                         .UseDetachSpeed = true,
                         .springTargetPositionMaxSpeed = -50,
                         .springForceMaxSpeed = 200,
                         .maxDetachSpeed = 20,
                         .carDirection = 1,
                         .DetachTime = 1}};
    });
    Pedals& pedals = TakeTheWheel(car);
    Simulate(0.1f);

    // 0.4 leaves the door shut, and the 0.7 that follows works it loose and breaks its window.
    door->SetDamageForce(0.4f);
    EXPECT_FALSE(door->IsLoose());
    door->SetDamageForce(0.7f);
    pedals.throttle = 1.f;
    ASSERT_TRUE(SimulateUntil([&] { return car.CurrentSpeed() > 20.f; }));
    // 0.8 seconds past the detach speed is still under the DetachTime of 1, so the door must hang
    // on its hinge, blown open to about -50. The 4 seconds further down carry it well past that.
    Simulate(0.8f);
    ASSERT_FALSE(door->IsDetached());
    EXPECT_TRUE(window->IsDead());
    EXPECT_NEAR(door->Hinge()->Angle(), -50.f, 8.f);
    EXPECT_TRUE(Near(door->transform().LocalPosition(), kPlace, 0.03f));

    Simulate(4.f);
    EXPECT_TRUE(door->IsDetached());
    EXPECT_GT(Distance(door->transform().Position(), car.RB().Position()), 30.f);

    door->RestoreObject();
    // The car is still moving, so a door that was put back but not fastened would have been left
    // behind by the check below.
    Simulate(1.f);
    EXPECT_FALSE(door->IsLoose());
    EXPECT_TRUE(Near(door->transform().Position(), car.transform().TransformPoint(kPlace)));
}

}  // namespace
