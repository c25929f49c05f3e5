#include "art/people/Motions.h"

#include <array>

#include "art/people/People.h"
#include "art/people/body/Skeleton.h"
#include "engine/core/Assets.h"
#include "engine/math/Curve.h"

namespace art::Motions {

using namespace engine;
using namespace Skeleton;

namespace {

constexpr Side kSides[] = {Left, Right};

/// A sine wave with one period in a phase of 1.
float Wave(float phase) {
    return std::sin(2.f * kPi * phase);
}

/// The whole skeleton at one moment. Angles are given for the right side and mirrored for the left: about x, a limb
/// swings back and the trunk bows; about z, an arm rises sideways.
struct Stance {
    Vec3 hips = RestPosition(Hips);
    std::array<Quat, kBoneCount> turns;

    void Turn(Bone bone, float x, float y = 0.f, float z = 0.f) { turns[bone] = Euler(x, y, z); }
    void Turn(Side side, Bone bone, float x, float y = 0.f, float z = 0.f) {
        Turn(On(side, bone), x, y * float(side), z * float(side));
    }

    /// `grip` closes the hand, from 0 to 1.
    void Arm(Side side, float swing, float spread, float elbow, float grip) {
        Turn(side, RightUpperArm, swing, -elbow * 0.16f, spread);
        Turn(side, RightForearm, -elbow, 0.f, -spread * 0.4f);
        Turn(side, RightHand, 0.f, -15.f, -4.f);
        Turn(side, RightFingers, 0.f, 0.f, -110.f * grip);
        Turn(side, RightThumb, 20.f * grip, 0.f, -25.f * grip);
    }

    void Leg(Side side, float swing, float knee, float foot) {
        Turn(side, RightThigh, swing, 4.f, 3.f);
        Turn(side, RightShin, knee);
        Turn(side, RightFoot, foot);
    }

    /// Bends the leg so that the sole is at `sole` (x outwards), rolled onto its toes or, by a negative pitch, its
    /// heel. The hips must be placed first.
    void Plant(Side side, Vec3 sole, float pitch, float toeOut = 5.f) {
        const Bone thigh = On(side, RightThigh), shin = On(side, RightShin), foot = On(side, RightFoot);
        const Quat footTurn = Euler(pitch, toeOut * float(side), 0.f);
        const Vec3 pivot = kForward * (pitch > 0.f ? 0.16f : -0.06f);
        const Vec3 ankle = sole * Vec3(float(side), 1.f, 1.f) + pivot + footTurn * (kUp * RestPosition(foot).y - pivot);

        const Vec3 reach = Inverse(turns[Hips]) * (ankle - hips) - (RestPosition(thigh) - RestPosition(Hips));
        // Thigh and shin are all but equally long, so they are the equal sides of a triangle over the reach.
        const float bend =
            std::acos(Clamp01(Length(reach) / Distance(RestPosition(thigh), RestPosition(foot)))) * kRadToDeg;
        turns[thigh] = FromToRotation(kDown, reach) * Euler(-bend, 0.f, 0.f);
        turns[shin] = Euler(2.f * bend, 0.f, 0.f);
        turns[foot] = Inverse(turns[Hips] * turns[thigh] * turns[shin]) * footTurn;
    }
};

template <class StanceAt>
AnimationClipPtr Bake(float length, bool loop, StanceAt stanceAt) {
    constexpr int kSteps = 48;
    auto clip =
        std::make_shared<AnimationClip>(AnimationClip{length, loop, std::vector<AnimationClip::Track>(kBoneCount)});
    for (int step = 0; step <= kSteps; ++step) {
        const Stance stance = stanceAt(float(step) / kSteps);
        clip->tracks[Hips].positions.push_back(stance.hips);
        for (int bone = 0; bone < kBoneCount; ++bone) clip->tracks[bone].rotations.push_back(stance.turns[bone]);
    }
    for (int bone = 0; bone < kBoneCount; ++bone) clip->tracks[bone].bone = Name(Bone(bone));
    return clip;
}

/// Breathes twice while the weight goes from one foot to the other and back.
Stance Idle(float phase) {
    const float sway = Wave(phase), breath = Wave(2.f * phase);
    Stance stance;
    stance.hips += Vec3(0.016f * sway, -0.006f, 0.f);
    stance.Turn(Hips, 0.f, 1.5f * sway, 1.4f * sway);
    stance.Turn(Spine, 1.f, 0.f, -1.2f * sway);
    stance.Turn(Chest, -1.f - breath, -sway, -0.8f * sway);
    stance.Turn(Neck, 4.f);
    stance.Turn(Head, -3.f + 0.6f * breath, 6.f * Wave(phase + 0.2f));
    for (const Side side : kSides) {
        stance.Arm(side, 3.f + breath, 8.f, 15.f + breath, 0.2f);
        stance.Plant(side, {0.115f, 0.f, 0.02f * float(side)}, 0.f, 10.f);
    }
    return stance;
}

/// One stride, which starts as the right heel lands.
struct Gait {
    float speed, seconds;
    float contact;                  ///< the share of the stride that a foot is down
    float landing;                  ///< how far ahead of the hips it lands
    Curve lift;                     ///< of the sole, over the stride
    Curve pitch;                    ///< of the foot
    float crouch, bounce, highest;  ///< of the hips: mean drop, amplitude, and the phase of their highest point
    float lean, twist;
    float armSwing, elbow, grip;

    Stance operator()(float phase) const {
        const float stride = Wave(phase + 0.25f);  // 1 with the right leg forward
        Stance stance;
        stance.hips += Vec3(0.014f * Wave(phase), bounce * Wave(2.f * (phase - highest) + 0.25f) - crouch, 0.f);
        stance.Turn(Hips, lean * 0.5f, -twist * stride, 2.5f * Wave(phase + 0.08f));
        stance.Turn(Spine, lean * 0.4f, twist * 0.8f * stride, -1.8f * Wave(phase + 0.08f));
        stance.Turn(Chest, lean * 0.1f, twist * 1.1f * stride, -Wave(phase + 0.08f));
        stance.Turn(Neck, 3.f - lean * 0.3f, -twist * 0.5f * stride);
        stance.Turn(Head, -2.f - lean * 0.4f, -twist * 0.4f * stride);

        // On the ground the foot goes back at the body's speed; it leaves and lands still moving that way.
        const float slope = -speed * seconds, leaving = landing + slope * contact;
        const Curve along{{{0.f, landing, slope, slope},
                           {contact, leaving, slope, slope * 0.3f},
                           {1.f, landing, slope * 0.4f, slope}}};
        for (const Side side : kSides) {
            const float own = Repeat(side == Right ? phase : phase + 0.5f, 1.f);
            stance.Plant(side, {0.075f, lift.Evaluate(own), along.Evaluate(own)}, pitch.Evaluate(own));
            const float back = stride * float(side);
            stance.Arm(side, armSwing * (back + 0.2f), 9.f, elbow - 12.f * Wave(own + 0.18f), grip);
        }
        return stance;
    }
};

Gait Walk() {
    return {.speed = kWalkSpeed,
            .seconds = 0.86f,
            .contact = 0.55f,
            .landing = 0.32f,
            .lift = Curve::Smooth({{0.f, 0.f}, {0.55f, 0.f}, {0.72f, 0.04f}, {0.9f, 0.03f}, {1.f, 0.f}}),
            .pitch = Curve::Smooth(
                {{0.f, -18.f}, {0.1f, 0.f}, {0.3f, 0.f}, {0.45f, 22.f}, {0.6f, 58.f}, {0.82f, 4.f}, {1.f, -18.f}}),
            .crouch = 0.022f,
            .bounce = 0.02f,
            .highest = 0.27f,
            .lean = 3.f,
            .twist = 6.f,
            .armSwing = 20.f,
            .elbow = 24.f,
            .grip = 0.25f};
}

Gait Run() {
    return {.speed = kRunSpeed,
            .seconds = 0.62f,
            .contact = 0.27f,
            .landing = 0.27f,
            .lift = Curve::Smooth({{0.f, 0.f}, {0.27f, 0.f}, {0.5f, 0.33f}, {0.72f, 0.24f}, {0.9f, 0.09f}, {1.f, 0.f}}),
            .pitch = Curve::Smooth(
                {{0.f, -6.f}, {0.06f, 0.f}, {0.12f, 2.f}, {0.27f, 55.f}, {0.48f, 100.f}, {0.75f, 25.f}, {1.f, -6.f}}),
            .crouch = 0.045f,
            .bounce = 0.033f,
            .highest = 0.38f,
            .lean = 13.f,
            .twist = 9.f,
            .armSwing = 40.f,
            .elbow = 86.f,
            .grip = 0.8f};
}

/// From the push off the ground to the top, with one knee drawn up.
Stance Jump(float phase) {
    const float tuck = SmoothStep(0.f, 1.f, phase);
    Stance stance;
    stance.Turn(Spine, 8.f * tuck);
    stance.Turn(Head, -8.f * tuck);
    stance.Leg(Right, Lerp(-25.f, -62.f, tuck), Lerp(35.f, 85.f, tuck), 20.f);
    stance.Leg(Left, Lerp(12.f, -2.f, tuck), Lerp(10.f, 55.f, tuck), 35.f);
    stance.Arm(Right, Lerp(10.f, 32.f, tuck), 24.f, 55.f, 0.5f);
    stance.Arm(Left, Lerp(-20.f, -48.f, tuck), 20.f, 70.f, 0.5f);
    return stance;
}

Stance Fall(float phase) {
    Stance stance;
    stance.Turn(Spine, 6.f);
    stance.Turn(Head, 8.f);
    for (const Side side : kSides) {
        const float flail = Wave(phase) * float(side);
        stance.Leg(side, -22.f - 10.f * float(side) + 7.f * flail, 38.f + 8.f * flail, 16.f);
        stance.Arm(side, -12.f - 10.f * flail, 52.f + 6.f * Wave(2.f * phase), 35.f, 0.1f);
    }
    return stance;
}

/// Waves the right hand over the shoulder.
Stance Hail(float phase) {
    const float wave = Wave(4.f * phase);
    Stance stance = Idle(phase);
    stance.Turn(Chest, -2.f, 0.f, 5.f);
    stance.Turn(Head, -4.f, 4.f * Wave(phase), -4.f);
    stance.Turn(RightUpperArm, 0.f, -25.f, 112.f + 5.f * wave);
    stance.turns[RightForearm] = Euler(0.f, 0.f, 48.f + 20.f * wave) * Euler(0.f, 55.f, 0.f);
    stance.Turn(RightHand, 8.f * Wave(4.f * phase - 0.15f), 45.f);
    stance.Turn(RightFingers, 0.f, 0.f, 10.f);
    return stance;
}

/// Holds a hose out at the car with both hands, sweeping it slowly.
Stance Hosing(float phase) {
    const float sweep = Wave(phase);
    Stance stance = Idle(phase);
    stance.Turn(Chest, 4.f, 12.f * sweep, 0.f);
    stance.Turn(Head, 6.f, 10.f * sweep, 0.f);
    stance.Arm(Right, -58.f, 18.f, 40.f, 0.7f);
    stance.Arm(Left, -42.f, 30.f, 70.f, 0.7f);
    return stance;
}

/// Wipes in circles at the height of a car's side, or, `low`, bent over a bonnet or a bumper.
Stance Wiping(float phase, bool low) {
    const float round = Wave(3.f * phase), across = Wave(3.f * phase - 0.25f);
    Stance stance = Idle(phase);
    if (low) {
        stance.hips += Vec3(0.f, -0.22f, -0.05f);
        stance.Turn(Hips, 28.f);
        stance.Turn(Spine, 22.f);
        for (const Side side : kSides) stance.Leg(side, -48.f, 82.f, 8.f);
    }
    stance.Turn(Chest, 6.f, 8.f * across, 0.f);
    stance.Arm(Right, -62.f - 14.f * round, 12.f + 16.f * across, 35.f, 0.6f);
    stance.Arm(Left, -8.f, 14.f, 30.f, 0.3f);
    return stance;
}

/// Leans back in a low car seat with the hands in the lap, and looks out now and then.
Stance Seated(float phase) {
    Stance stance;
    stance.hips = {0.f, 0.06f, 0.05f};  // sunk into the cushion
    stance.Turn(Hips, -38.f);
    stance.Turn(Spine, 8.f);
    stance.Turn(Chest, 13.f - 0.8f * Wave(3.f * phase));
    stance.Turn(Neck, 17.f);
    stance.Turn(Head, -1.f, 20.f * Wave(phase) * std::abs(Wave(phase)));
    for (const Side side : kSides) {
        stance.Plant(side, {0.11f, -0.17f, 0.68f}, -12.f);
        stance.Arm(side, -2.f, 6.f, 72.f, 0.15f);
        stance.Turn(side, RightHand, 0.f, -65.f, -4.f);
    }
    return stance;
}

/// Both fists up, bouncing on the toes.
Stance Celebrate(float phase) {
    const float bounce = std::abs(Wave(3.f * phase));
    Stance stance = Idle(phase);
    stance.hips += Vec3(0.f, 0.035f * bounce, 0.f);
    stance.Turn(Chest, -6.f, 0.f, 0.f);
    stance.Turn(Head, -10.f, 0.f, 0.f);
    for (const Side side : kSides) {
        stance.Arm(side, -10.f, 150.f + 12.f * Wave(3.f * phase + 0.25f), 35.f, 1.f);
        stance.Turn(side, RightHand, 0.f, 0.f, 0.f);
    }
    return stance;
}

/// Hips and shoulders swaying to a beat, the arms swinging across.
Stance Dance(float phase) {
    const float beat = Wave(4.f * phase), half = Wave(2.f * phase);
    Stance stance = Idle(phase);
    stance.hips += Vec3(0.05f * half, -0.03f + 0.02f * std::abs(beat), 0.f);
    stance.Turn(Hips, 0.f, 14.f * half, 6.f * half);
    stance.Turn(Chest, 4.f, -20.f * half, -8.f * half);
    stance.Turn(Head, 0.f, 10.f * half, 6.f * beat);
    for (const Side side : kSides) {
        const float swing = Wave(2.f * phase + 0.25f * float(side));
        stance.Arm(side, -50.f - 25.f * swing, 35.f, 95.f, 0.6f);
        stance.Plant(side, {0.14f, 0.03f * std::max(0.f, beat * float(side)), 0.f}, 0.f, 12.f);
    }
    return stance;
}

/// Arms folded over the chest, weight on one leg.
Stance ArmsCrossed(float phase) {
    Stance stance = Idle(phase);
    stance.Turn(Hips, 0.f, 6.f, 2.f);
    stance.Turn(Head, 3.f, -8.f, 0.f);
    for (const Side side : kSides) {
        stance.Turn(side, RightUpperArm, -28.f, 10.f, 14.f);
        stance.turns[On(side, RightForearm)] =
            Euler(-100.f, 0.f, 0.f) * Euler(0.f, 0.f, -70.f * float(side)) * Euler(0.f, -20.f * float(side), 0.f);
        stance.Turn(side, RightHand, 0.f, -30.f, 0.f);
        stance.Turn(side, RightFingers, 0.f, 0.f, -60.f);
    }
    return stance;
}

/// Treading water, leaning into the stroke: the arms sweep round and the legs kick.
Stance Swim(float phase) {
    const float stroke = Wave(phase), kick = Wave(2.f * phase);
    Stance stance;
    // A swimmer floats with his feet well under the surface; the figure sinks to its shoulders.
    stance.hips += Vec3(0.f, -0.62f + 0.02f * stroke, 0.f);
    stance.Turn(Hips, 35.f);
    stance.Turn(Spine, -8.f);
    stance.Turn(Chest, -10.f + 3.f * stroke);
    stance.Turn(Neck, -22.f);
    stance.Turn(Head, -14.f);
    for (const Side side : kSides) {
        stance.Arm(side, -75.f + 22.f * stroke, 38.f + 28.f * stroke, 45.f - 25.f * Wave(phase + 0.25f), 0.1f);
        stance.Leg(side, 18.f * kick * float(side), 35.f + 20.f * kick * float(side), 35.f);
    }
    return stance;
}

/// Hands on the ledge, then a push up onto it.
Stance ClimbOut(float phase) {
    const float up = SmoothStep(0.f, 1.f, phase);
    Stance stance;
    stance.hips += Vec3(0.f, -0.62f * (1.f - up), 0.f);
    stance.Turn(Hips, 30.f * (1.f - up));
    stance.Turn(Chest, 10.f * (1.f - up));
    for (const Side side : kSides) {
        stance.Arm(side, -100.f + 90.f * up, 15.f, 80.f * (1.f - up) + 10.f, 0.7f);
        stance.Leg(side, -70.f * (1.f - up), 100.f * (1.f - up), 20.f * (1.f - up));
    }
    return stance;
}

/// At the wheel: the hands up in front, where the rig takes them onto the rim, and the feet on the pedals.
Stance Driving(float phase) {
    Stance stance = Seated(phase);
    stance.Turn(Chest, 11.f - 0.6f * Wave(3.f * phase));
    stance.Turn(Head, -4.f, 6.f * Wave(phase) * std::abs(Wave(phase)));
    for (const Side side : kSides) {
        stance.Plant(side, {0.12f, -0.2f, 0.8f}, 8.f);
        stance.Arm(side, -55.f, 12.f, 55.f, 0.8f);
        stance.Turn(side, RightHand, 0.f, -70.f, 0.f);
    }
    return stance;
}

/// Only the fingers and thumbs count: the hand layers mask the rest.
Stance Hands(float grip) {
    Stance stance;
    for (const Side side : kSides) stance.Arm(side, 0.f, 0.f, 0.f, grip);
    return stance;
}

AnimatorController::Layer HandLayer(Side side, const char* parameter) {
    const auto hold = [](float grip) { return Bake(1.f, true, [grip](float) { return Hands(grip); }); };
    return {.name = side == Left ? "LeftHand" : "RightHand",
            .states = {{"grip", {{hold(0.85f), 0.f}, {hold(0.05f), 1.f}}, parameter}},
            .mask = {Name(On(side, RightFingers)), Name(On(side, RightThumb))}};
}

AnimatorController MakeDrivingController() {
    AnimatorController controller;
    controller.states = {{People::kDriving, {{Bake(11.f, true, Driving)}}}};
    controller.layers = {HandLayer(Left, "LeftHandOpened"), HandLayer(Right, "RightHandOpened")};
    return controller;
}

AnimatorController MakeController() {
    using enum AnimatorController::Condition::Test;
    const Gait walk = Walk(), run = Run();
    AnimatorController controller;
    controller.states = {
        {People::kStanding,
         {{Bake(6.f, true, Idle), 0.f},
          {Bake(walk.seconds, true, walk), walk.speed},
          {Bake(run.seconds, true, run), run.speed}},
         "PlanarSpeed"},
        {"jump", {{Bake(0.3f, false, Jump)}}},
        {"fall", {{Bake(0.9f, true, Fall)}}},
        {People::kHailing, {{Bake(3.f, true, Hail)}}},
        {People::kSeated, {{Bake(11.f, true, Seated)}}},
        {kEmoteExit, {{Bake(6.f, true, Idle)}}},
        {People::kHosing, {{Bake(4.f, true, Hosing)}}},
        {People::kWiping, {{Bake(3.f, true, [](float phase) { return Wiping(phase, false); })}}},
        {People::kWipingLow, {{Bake(3.f, true, [](float phase) { return Wiping(phase, true); })}}},
    };
    controller.transitions = {
        {People::kStanding, "jump", {{"Airborne"}, {"VerticalSpeed", Greater, 0.f}}, 0.08f},
        {People::kStanding, "fall", {{"Airborne"}, {"VerticalSpeed", Less, -2.5f}}, 0.2f},
        {"jump", People::kStanding, {{"Airborne", IsFalse}}, 0.12f},
        {"jump", "fall", {{"VerticalSpeed", Less, 0.f}}, 0.3f},
        {"fall", People::kStanding, {{"Airborne", IsFalse}}, 0.12f},
    };
    // Each emote plays once and ends in "Exit", which the walk leaves again; moving ends it at once.
    for (const auto& [name, seconds, stance] : {std::tuple(kWave, 3.f, &Hail),
                                                {kCelebrate, 2.6f, &Celebrate},
                                                {kDance, 4.f, &Dance},
                                                {kArmsCrossed, 3.5f, &ArmsCrossed}}) {
        controller.states.push_back({name, {{Bake(seconds, false, *stance)}}});
        controller.transitions.push_back({name, kEmoteExit, {}, 0.25f, 1.f});
        controller.transitions.push_back({name, People::kStanding, {{"Emoting", IsFalse}}, 0.2f});
    }
    controller.states.push_back({kSwim, {{Bake(1.6f, true, Swim)}}});
    controller.states.push_back({kClimbOut, {{Bake(1.1f, false, ClimbOut)}}});
    for (const char* from : {People::kStanding, "jump", "fall"})
        controller.transitions.push_back({from, kSwim, {{"Swimming"}}, 0.3f});
    controller.transitions.push_back({kSwim, kClimbOut, {{"Landing", Trigger}}, 0.15f});
    controller.transitions.push_back({kSwim, People::kStanding, {{"Swimming", IsFalse}}, 0.3f});
    controller.transitions.push_back({kClimbOut, kEmoteExit, {}, 0.1f, 1.f});
    // A swimmer who has climbed out stays in "Exit" until he walks again.
    controller.transitions.push_back(
        {kEmoteExit, People::kStanding, {{"Emoting", IsFalse}, {"Swimming", IsFalse}}, 0.25f});
    return controller;
}

}  // namespace

AnimatorControllerPtr Controller() {
    return Assets::Shared<AnimatorController>("Person", MakeController);
}

AnimatorControllerPtr DrivingController() {
    return Assets::Shared<AnimatorController>("Person at the wheel", MakeDrivingController);
}

}  // namespace art::Motions
