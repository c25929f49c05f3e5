/*
 * Puts the player into a car and checks where the main camera stands, where it looks and how wide
 * it sees. The view comes from a stored preference set before the player gets in, or from the C
 * key afterwards. The tests then let frames or seconds pass before measuring, because most changes
 * of view are gradual. Angles are measured against the player's car, so LookYaw needs the player
 * to be in one.
 */
#include "engine/platform/Preferences.h"
#include "engine/render/Camera.h"
#include "support/PlayerAtTheWheel.h"
#include "support/Ui.h"
#include "vehicle/jobs/VehicleJob.h"

namespace {

using namespace engine;
using namespace Vantor;
using namespace test;

// Indices into the list of views, in the order in which the C key steps through them; after the
// cabin it starts again at the near view.
constexpr int kNear = 0, kFar = 1, kCabin = 2;

struct VehicleCamera : PlayerAtTheWheel {
    static Vec3 Eye() { return Camera::Main()->transform().Position(); }
    /// Degrees to the right of where the car points.
    static float LookYaw() {
        // Both directions are flattened first, so pitch and slopes don't count. Looking straight
        // back may come out as 180 or -180, so that case has to be compared by its absolute value.
        return SignedAngle(Flat(Player().Car()->transform().Forward()), Flat(Camera::Main()->transform().Forward()),
                           kUp);
    }
    static void ChooseView(int index) { Preferences::SetInt("CameraIndex0", index); }
};

TEST_F(VehicleCamera, KeepsTheCarInThePictureThroughABendAndWidensWithSpeed) {
    CarController& car = GetIn();
    const float standing = Camera::Main()->fieldOfView;
    InputEvents::KeyDown(Key::W);
    Play(5.f);
    InputEvents::KeyDown(Key::A);
    for (int frame = 0; frame < 120; ++frame) {
        PlayFrames(1);
        const Vec3 seen = Camera::Main()->WorldToViewportPoint(Rig().TargetPoint());
        // The expected z is the measured one, so only the place in the picture is compared, not
        // the depth.
        ASSERT_TRUE(Near(seen, {0.5f, 0.37f, seen.z}, 0.1f));
    }
    EXPECT_LT(std::abs(LookYaw()), 25.f);
    EXPECT_GT(Camera::Main()->fieldOfView, standing + 0.2f * car.CurrentSpeed());
}

TEST_F(VehicleCamera, GlidesBetweenOutsideViewsJumpsIntoTheCabinAndRemembers) {
    CarController& car = GetIn();
    const Vec3 near = Eye();
    Press(Key::C);
    // Hardly any movement right after the key press, but over 2 units two seconds later, is what
    // tells a glide from a jump.
    EXPECT_LT(Distance(Eye(), near), 0.6f);
    Play(2.f);
    EXPECT_GT(Distance(Eye(), near), 2.f);

    Press(Key::C);
    EXPECT_TRUE(CameraController::isFirstPersonCamera);
    EXPECT_TRUE(Near(Eye(), car.FirstPersonCameraPos->Position(), 0.02f));
    Player().EnterInCar(AddCar({10, 0, 0}));
    EXPECT_EQ(Rig().ActivePresetIndex(), kCabin);
    // The remembered view is still the cabin here, so this car has to fall back to the near view.
    Player().EnterInCar(AddBareCar({{20, 0, 0}}));
    EXPECT_EQ(Rig().ActivePresetIndex(), kNear) << "this car has no driver's seat";
}

TEST_F(VehicleCamera, AStoredViewWrapsIntoTheList) {
    CarController& car = AddCar();
    // With three views, 7 wraps to 7 - 2 * 3 = 1, and -1 wraps to 2. A bare % would leave -1
    // negative.
    for (const auto& [stored, view] : {std::pair{7, kFar}, {-1, kCabin}}) {
        ChooseView(stored);
        Player().EnterInCar(car);
        EXPECT_EQ(Rig().ActivePresetIndex(), view);
    }
}

TEST_F(VehicleCamera, LooksBackWhenReversingExceptFromTheCabinOfAVan) {
    ChooseView(kCabin);
    GetIn([](CarController& car) {
        car.object().Add<KorvelStudios::VehicleJob>().vehicleJobType =
            KorvelStudios::VehicleJob::VehicleJobType::Furgao;
    });
    InputEvents::KeyDown(Key::S);
    Play(3.f);
    EXPECT_NEAR(LookYaw(), 0.f, 2.f);
    Press(Key::C);
    Play(2.f);
    EXPECT_NEAR(std::abs(LookYaw()), 180.f, 2.f);
}

TEST_F(VehicleCamera, ADraggedLookIsHeldUntilTheCarHasDrivenForAWhile) {
    GetIn();
    // 240 pixels to the right turn the look by 60 degrees, a quarter of a degree per pixel.
    // Standing still for 8 seconds must not undo it; after 5 seconds of driving it still holds,
    // and by 8 it is back at 0.
    Drag({500, 400}, {740, 400});
    Play(8.f);
    EXPECT_NEAR(LookYaw(), 60.f, 3.f);
    InputEvents::KeyDown(Key::W);
    Play(5.f);
    EXPECT_NEAR(LookYaw(), 60.f, 3.f);
    Play(3.f);
    EXPECT_NEAR(LookYaw(), 0.f, 3.f);
}

TEST_F(VehicleCamera, StandsByWithoutACarAndLetsGoOfOneThatIsGone) {
    CarController& car = AddCar();
    Player();
    Rig().Uninitialize();  // before it has ever had a car or a camera
    Player().EnterInCar(car);
    Simulate(0.1f);
    Rig().Uninitialize();
    Rig().object().SetActive(true);
    Simulate(0.1f);

    Player().EnterInCar(car);
    Destroy(car.object());
    Destroy(Camera::Main()->object());
    Simulate(0.1f);
    Player().ExitFromCar();
    Player().EnterInCar(AddCar({10, 0, 0}));
    Simulate(0.1f);
    EXPECT_NEAR(Eye().x, 10.f, 0.1f);
}

TEST_F(VehicleCamera, OnlyASolidStaticWallPushesItForward) {
    GetIn();
    const float free = Eye().z;
    // The block is 1 deep around z = -3.5, so its front face is at -3 and the camera must end up
    // in front of that.
    BoxCollider& wall = AddBlock({0, 5, -3.5f}, {20, 10, 1});
    PlayFrames(2);
    EXPECT_GT(Eye().z, -3.f);

    wall.SetTrigger(true);
    PlayFrames(2);
    EXPECT_NEAR(Eye().z, free, 0.05f);
    wall.SetTrigger(false);
    // The wall is solid again by now, so the kinematic body alone must make the camera ignore it.
    wall.object().Add<Rigidbody>(Rigidbody::Settings{.kinematic = true});
    PlayFrames(2);
    EXPECT_NEAR(Eye().z, free, 0.05f);
}

}  // namespace
