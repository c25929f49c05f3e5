/*
 * Makes the bare body, one mesh for each body part, and the eyes as a mesh of their own. Trunk and
 * limbs are cut from the anatomy's forms at fixed heights and angles. Neighbouring parts use the
 * same limits on the same form, so their borders coincide in position and normal and any of them
 * can be left out. The face and hands add details: strokes and spots laid on the head at small,
 * rising lifts, a nose with its own form, and tubes for the fingers.
 */
#include "art/people/body/PersonMeshes.h"
#include "art/people/body/Sculptor.h"

namespace art::PersonMeshes {

using namespace engine;
using Rig = Sculptor::Rig;

namespace {

// Where the parts meet.
constexpr float kWaist = 1.f, kRibs = 1.25f, kArmpit = 1.31f, kElbow = 1.15f, kAboveKnee = 0.58f;
constexpr Vec2 kEye{0.036f, 1.677f};  // the right one

void Nose(Sculptor& mesh, const PersonLook& look, const Form& head) {
    const float size = look.female ? 0.8f : 1.f;
    // Starts 4 mm inside the face, so that the nose sinks into it and leaves no gap around its
    // edge.
    const float z = head.Front({0.f, 1.65f}).z - 0.004f;
    const auto ring = [&](float y, float halfWidth, float reach) {
        // The ring reaches equally far to the front and back of z, but only the front half is
        // drawn. At 1.647 a man's nose reaches 24 mm ahead of z.
        return Form::Ring{y, halfWidth * size, z + reach * size, z - reach * size};
    };
    const Form nose({ring(1.629f, 0.008f, 0.006f), ring(1.636f, 0.018f, 0.022f), ring(1.647f, 0.014f, 0.024f),
                     ring(1.685f, 0.007f, 0.003f)});
    const auto scope = mesh.Push();
    mesh.pen.color = look.skin * Color{1.f, 0.95f, 0.93f};
    mesh.Shell(nose, {.sides = 8, .fromAngle = -90.f, .toAngle = 90.f});
}

void Mouth(Sculptor& mesh, const PersonLook& look, const Form& head) {
    const float y = 1.607f, full = look.female ? 0.0068f : 0.0048f;
    const auto scope = mesh.Push();
    mesh.Mirrored([&] {
        mesh.pen.color = look.skin * (look.female ? Color{0.9f, 0.55f, 0.6f} : Color{0.88f, 0.7f, 0.7f});
        // The lips lie 1 mm off the face and the dark line between them 1.7 mm, so the line stays
        // in front. Both start at x = 0, where the mirrored halves meet.
        mesh.Stroke(head, {{0.f, y - 0.001f, full}, {0.012f, y, full}, {0.025f, y + 0.005f, 0.0005f}}, 0.001f);
        mesh.pen.color = look.skin * Color{0.45f, 0.28f, 0.28f};
        mesh.Stroke(head, {{0.f, y, 0.001f}, {0.012f, y + 0.001f, 0.001f}, {0.027f, y + 0.006f, 0.0007f}}, 0.0017f);
    });
}

void Head(Sculptor& mesh, const PersonLook& look, const Anatomy& anatomy) {
    // The neck uses the trunk's rig, which spreads its bend over head, neck and chest.
    mesh.Bind(Rig::Trunk, [&] { mesh.Shell(anatomy.neck, {}); });
    mesh.Bind(Rig::Head, [&] {
        mesh.Shell(anatomy.head, {.sides = Anatomy::kHeadSides});
        Nose(mesh, look, anatomy.head);
        Mouth(mesh, look, anatomy.head);
        mesh.Mirrored([&] {
            // The ear sits at 92 degrees, just behind the side of the head. The scope carries the
            // place and tilt, so the ellipsoid is centred on zero.
            const auto scope = mesh.Push(anatomy.head.At(1.662f, 92.f, 0.002f), Euler(-10.f, -22.f, -8.f));
            mesh.Ellipsoid(kZero, {0.008f, 0.025f, 0.016f}, 5, 4);
        });
    });
}

void Hands(Sculptor& mesh, const PersonLook& look, const Anatomy& anatomy) {
    const float size = look.female ? 0.88f : 1.f;
    // A digit runs through three points and bends towards -x, which for the right hand is towards
    // the body. The middle point has a fifth of the curl and the tip all of it, and the tip
    // narrows to 0.7 of the radius.
    const auto digit = [&](Vec3 root, Vec3 reach, float radius) {
        const Vec3 curl = kLeft * 0.016f;
        mesh.Tube({root, root + reach * 0.55f + curl * 0.2f, root + reach + curl},
                  {radius * size, radius * size, radius * 0.7f * size}, 4, true);
    };
    mesh.Bind(Rig::Arm, [&] {
        mesh.Shell(anatomy.palm, {.sides = 6});
        // The fingers start at 0.822, within the handover from hand to fingers that runs from
        // 0.825 to 0.79. Their roots thus stay with the palm while the tips follow the finger
        // bone.
        const Vec3 knuckles = Skeleton::RestPosition(Skeleton::RightFingers, look.female) + kUp * 0.012f;
        // How far forward each finger sits, and its length.
        for (const Vec2 finger :
             {Vec2(0.028f, 0.082f), Vec2(0.0095f, 0.09f), Vec2(-0.009f, 0.085f), Vec2(-0.027f, 0.07f)})
            digit(knuckles + kForward * finger.x * size, kDown * finger.y * size, 0.0118f);
    });
    // The thumb needs its own rig: the arm's goes by height alone and would give it to the hand
    // and fingers.
    mesh.Bind(Rig::Thumb, [&] {
        digit(Skeleton::RestPosition(Skeleton::RightThumb, look.female), Vec3(-0.004f, -0.066f, 0.034f) * size,
              0.0145f);
    });
}

// The layers are told apart by lift, from 0.8 mm for the white to 2.2 mm for the lashes and the
// highlight. A new layer needs a lift of its own wherever it overlaps another.
void Eye(Sculptor& mesh, const PersonLook& look, const Form& head) {
    const float open = look.female ? 0.0098f : 0.0085f;
    mesh.pen.color = Color::Hex(0xF4F1EA);
    mesh.Spot(head, kEye, {0.0165f, open}, 0.0008f);
    mesh.pen.color = look.eyeColor;
    mesh.Spot(head, kEye + Vec2(-0.001f, 0.0006f), Vec2(open * 0.98f), 0.0014f);
    mesh.pen.color = Color::Hex(0x120D0B);
    mesh.Spot(head, kEye + Vec2(-0.001f, 0.0006f), Vec2(open * 0.5f), 0.0018f, 6);

    const float lash = look.female ? 0.0021f : 0.0013f;
    // The rise is a fraction of the eye's opening, so the lash line follows it: 0.95 of 0.0098
    // puts a woman's lid 9.3 mm above the centre.
    const auto lid = [&](float x, float rise, float width) { return Vec3(kEye.x + x, kEye.y + rise * open, width); };
    mesh.Stroke(head,
                {lid(-0.0175f, 0.f, 0.0005f), lid(-0.009f, 0.85f, lash), lid(0.006f, 0.95f, lash),
                 lid(0.02f, look.female ? 0.4f : 0.1f, lash * 0.6f)},
                0.0022f);
    mesh.pen.color = kWhite;
    mesh.Spot(head, kEye + Vec2(0.002f, 0.003f), Vec2(0.002f), 0.0022f, 4);
}

}  // namespace

MeshPtr Skin(const PersonLook& look, const Anatomy& anatomy, BodyPart part) {
    Sculptor mesh;
    mesh.pen.color = look.skin;
    // Angles are in degrees from the front. The back runs from 90 to 270 and the front from -90 to
    // 90, so they meet at both sides.
    const auto trunk = [&](float low, float high, float fromAngle, float toAngle) {
        const Sculptor::Cut cut{
            .low = low, .high = high, .sides = Anatomy::kTorsoSides, .fromAngle = fromAngle, .toAngle = toAngle};
        mesh.Bind(Rig::Trunk, [&] { mesh.Shell(anatomy.torso, cut); });
    };
    const auto limb = [&](Rig rig, const Form& form, float low, float high) {
        const int sides = rig == Rig::Arm ? Anatomy::kArmSides : Anatomy::kLegSides;
        mesh.Bind(rig, [&] { mesh.Shell(form, {.low = low, .high = high, .sides = sides}); });
    };
    // Used as an upper limit that cuts nothing off, as 0 is for the lower one; Shell keeps to the
    // rings that the form has.
    constexpr float kTop = Skeleton::kHeight;
    switch (part) {
        case BodyPart::Head: Head(mesh, look, anatomy); break;
        case BodyPart::BackTorso: trunk(kWaist, kTop, 90.f, 270.f); break;
        case BodyPart::Torso: trunk(kWaist, kRibs, -90.f, 90.f); break;
        case BodyPart::Breaths: trunk(kRibs, kTop, -90.f, 90.f); break;
        case BodyPart::Pelvis: trunk(0.f, kWaist, -180.f, 180.f); break;
        case BodyPart::Shoulders: limb(Rig::Arm, anatomy.arm, kArmpit, kTop); break;
        case BodyPart::UperArms: limb(Rig::Arm, anatomy.arm, kElbow, kArmpit); break;
        case BodyPart::LowArms: limb(Rig::Arm, anatomy.arm, 0.f, kElbow); break;
        case BodyPart::Hands: Hands(mesh, look, anatomy); break;
        case BodyPart::UpLegs: limb(Rig::Leg, anatomy.leg, kAboveKnee, kTop); break;
        case BodyPart::Legs: limb(Rig::Leg, anatomy.leg, 0.f, kAboveKnee); break;
        case BodyPart::Foot: limb(Rig::Leg, anatomy.foot, 0.f, kTop); break;
        case BodyPart::Count: break;
    }
    return mesh.Build();
}

MeshPtr Eyes(const PersonLook& look, const Anatomy& anatomy) {
    Sculptor mesh;
    // The head's rig draws only once, so the second eye has to come from Mirrored.
    mesh.Bind(Rig::Head, [&] { mesh.Mirrored([&] { Eye(mesh, look, anatomy.head); }); });
    return mesh.Build();
}

}  // namespace art::PersonMeshes
