/*
 * Checks which lamps of a car and a trailer glow as the player drives, signals and breaks them.
 * Fit builds a set of lamps under a vehicle and then its CarLighting, and Shines tells a lit lamp
 * by the material on its glass. Commands reach the trailer once a test links the two through
 * AdditionalLighting. Lamps are also killed and restored while switched on, which must not lose
 * the state of the light.
 */
#include "vehicle/lights/CarLighting.h"

#include "engine/render/MeshRenderer.h"
#include "engine/render/MeshTools.h"
#include "support/PlayerAtTheWheel.h"
#include "vehicle/lights/LightObject.h"

namespace {

using namespace engine;
using namespace Vantor;
using namespace test;
using enum CarLightType;

struct Lamps {
    std::map<CarLightType, Ref<LightObject>> of;
    Ref<CarLighting> lighting;

    void Fit(SceneObject& vehicle, bool soft = false) {
        for (const CarLightType type : {Main, Brake, TurnLeft, TurnRight, Reverse}) {
            SceneObject& glass = vehicle.AddChild("Lamp");
            glass.Add<MeshRenderer>(MeshTools::Quad(), Material::Lit());
            auto& lamp = glass.Add<LightObject>();
            lamp.CarLightType = type;
            lamp.OnLightMaterial = Material::Unlit();
            lamp.BrokenGlassMaterial = Material::Lit();
            lamp.IsSoftSwitch = soft;
            of[type] = lamp;
        }
        // Added after the lamps, so that the vehicle already has its complete set of children when
        // the lighting joins it.
        lighting = vehicle.Add<CarLighting>();
    }
    MeshRenderer& Glass(CarLightType type) { return *of[type]->object().Get<MeshRenderer>(); }
    // A hard-switched lamp changes material as it blinks, so this gives what is visible now and
    // not whether the signal is switched on.
    bool Shines(CarLightType type) { return Glass(type).GetMaterial() == of[type]->OnLightMaterial; }
};

struct CarLamps : PlayerAtTheWheel {
    Lamps car, trailer;

    // The two vehicles start unlinked; a test that wants the trailer to follow sets
    // AdditionalLighting itself, at the moment that suits the case.
    CarLamps() {
        Assemble([&] { trailer.Fit(SceneObject::Create("Trailer")); });
        GetIn([&](CarController& made) { car.Fit(made.object()); });
    }
};

TEST_F(CarLamps, BrakeAndReverseLampsFollowTheCarDownTheChain) {
    car.lighting->AdditionalLighting = trailer.lighting;
    Hold(Key::W, 2.f);
    InputEvents::KeyDown(Key::S);
    // After 0.3 s the car is still rolling forwards, so S means brake. Three seconds later it is
    // moving backwards and the same held key lights the reverse lamps instead.
    Play(0.3f);
    EXPECT_TRUE(car.Shines(Brake) && trailer.Shines(Brake));
    EXPECT_FALSE(trailer.Shines(Reverse));
    Play(3.f);
    EXPECT_TRUE(car.Shines(Reverse) && trailer.Shines(Reverse));
    EXPECT_FALSE(trailer.Shines(Brake));
}

TEST_F(CarLamps, ASignalBlinksGivesWayToAnotherAndIsCancelledByItself) {
    std::vector<std::pair<CarLightType, bool>> events;
    car.lighting->OnSetActiveLight.Connect(car.lighting,
                                           [&](CarLightType type, bool on) { events.emplace_back(type, on); });
    Press(Key::Q);
    EXPECT_TRUE(car.Shines(TurnLeft));
    // Half a second in, the lamp is in the dark part of its blink although the signal is still on.
    Play(0.5f);
    EXPECT_FALSE(car.Shines(TurnLeft));
    Play(0.6f);
    Press(Key::E);
    EXPECT_TRUE(car.Shines(TurnRight) && !car.Shines(TurnLeft));
    Press(Key::E);
    EXPECT_FALSE(car.Shines(TurnRight));
    // Blinking raises no events, and neither does the left signal when the right one replaces it.
    // Switching the right one off by its own key does.
    EXPECT_EQ(events, (decltype(events){{TurnLeft, true}, {TurnRight, true}, {TurnRight, false}}));
}

TEST_F(CarLamps, HazardLightsSwitchedOffAfterCouplingLeaveTheTrailerDark) {
    Press(Key::X);
    // The trailer is linked while the hazard lights are already on, so the next press must switch
    // both vehicles off and not toggle the trailer on.
    car.lighting->AdditionalLighting = trailer.lighting;
    Press(Key::X);
    EXPECT_FALSE(trailer.Shines(TurnLeft));
    Press(Key::X);
    EXPECT_TRUE(trailer.Shines(TurnLeft) && trailer.Shines(TurnRight));
}

TEST_F(CarLamps, ABrokenLampStaysDarkAndARepairedOneShowsItsState) {
    car.of[Brake]->Kill();
    car.lighting->SetActiveBrake(true);
    EXPECT_FALSE(car.of[Brake]->LightIsOn());

    Press(Key::L);
    car.of[Main]->Kill();
    EXPECT_FALSE(car.Shines(Main));
    car.of[Main]->RestoreObject();
    // The main lights were switched on before the lamp was killed, so the repair has to bring it
    // back lit without another press.
    EXPECT_TRUE(car.Shines(Main));
}

TEST_F(CarLamps, ASoftLampFadesItsEmissionAndKeepsItsMaterialThroughARepair) {
    Lamps soft;
    Assemble([&] { soft.Fit(SceneObject::Create("Soft"), true); });
    PlayFrames(1);
    // A soft lamp shows its brightness in the emission override, which climbs from 0 to 2; the
    // wide tolerance around 1 accepts a point near the middle of the climb.
    const auto emission = [&] { return soft.Glass(Main).overrides.GetColor("_EmissionColor").r; };
    EXPECT_EQ(emission(), 0.f);
    soft.lighting->SwitchMainLights();
    PlayFrames(3);
    EXPECT_NEAR(emission(), 1.f, 0.35f);
    Play(0.1f);
    EXPECT_EQ(emission(), 2.f);

    soft.of[Main]->Kill();
    soft.of[Main]->RestoreObject();
    EXPECT_TRUE(soft.Shines(Main));
    // No frame has run since the repair, so the full emission must be restored at once and not
    // faded in again.
    EXPECT_EQ(emission(), 2.f);
}

}  // namespace
