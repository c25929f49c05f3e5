/*
 * Works out the shapes of a body from a look: tables of cross-sections, listed from the bottom up
 * in metres, are picked by sex, widened by build and moved onto the joints of the resting
 * skeleton. The person's own height plays no part here. Clothes are cut from the same forms, so a
 * change to a table moves the garments along with the skin. Neighbouring forms overlap in height,
 * which hides the joins between them.
 */
#include "art/people/body/Anatomy.h"

#include "art/people/body/Skeleton.h"

namespace art {

using namespace engine;

namespace {

using Rings = std::vector<Form::Ring>;

// Rings are height, half-width, front, back and, for limbs, how far the centre lies outwards of the joints.
// clang-format off
const Rings kMaleTorso = {
    {0.84f, 0.02f, 0.02f, -0.03f},     {0.88f, 0.125f, 0.074f, -0.095f}, {0.94f, 0.168f, 0.094f, -0.116f},
    {1.00f, 0.165f, 0.098f, -0.108f},  {1.08f, 0.153f, 0.1f, -0.092f},   {1.17f, 0.152f, 0.104f, -0.092f},
    {1.26f, 0.163f, 0.114f, -0.102f},  {1.34f, 0.174f, 0.118f, -0.112f}, {1.41f, 0.184f, 0.099f, -0.112f},
    {1.46f, 0.18f, 0.07f, -0.098f},    {1.495f, 0.128f, 0.05f, -0.081f}, {1.525f, 0.058f, 0.038f, -0.066f}};
// Skirt() picks rings 2 to 4 of either torso by index, as the hips at 0.94, then 1.00 and 1.08.
// Keep those places when adding or removing rings.
const Rings kFemaleTorso = {
    {0.84f, 0.02f, 0.02f, -0.03f},     {0.88f, 0.13f, 0.07f, -0.1f},     {0.94f, 0.174f, 0.087f, -0.124f},
    {1.00f, 0.167f, 0.088f, -0.113f},  {1.08f, 0.138f, 0.083f, -0.084f}, {1.17f, 0.122f, 0.08f, -0.073f},
    {1.25f, 0.132f, 0.09f, -0.081f},   {1.31f, 0.143f, 0.096f, -0.089f}, {1.39f, 0.153f, 0.084f, -0.095f},
    {1.455f, 0.152f, 0.055f, -0.085f}, {1.488f, 0.105f, 0.04f, -0.068f}, {1.515f, 0.046f, 0.028f, -0.056f}};
const Rings kMaleHead = {
    {1.553f, 0.002f, 0.052f, 0.048f},  {1.56f, 0.036f, 0.084f, 0.005f},  {1.583f, 0.063f, 0.095f, -0.035f},
    {1.615f, 0.075f, 0.099f, -0.064f}, {1.65f, 0.081f, 0.099f, -0.086f}, {1.685f, 0.083f, 0.097f, -0.099f},
    {1.72f, 0.084f, 0.097f, -0.102f},  {1.755f, 0.076f, 0.085f, -0.092f}, {1.783f, 0.052f, 0.056f, -0.066f},
    {1.798f, 0.002f, -0.004f, -0.008f}};
const Rings kFemaleHead = {
    {1.56f, 0.002f, 0.058f, 0.054f},   {1.566f, 0.025f, 0.083f, 0.018f}, {1.588f, 0.053f, 0.092f, -0.028f},
    {1.617f, 0.07f, 0.097f, -0.06f},   {1.65f, 0.08f, 0.098f, -0.085f},  {1.685f, 0.082f, 0.096f, -0.098f},
    {1.72f, 0.083f, 0.096f, -0.101f},  {1.755f, 0.075f, 0.085f, -0.091f}, {1.783f, 0.052f, 0.056f, -0.066f},
    {1.798f, 0.002f, -0.004f, -0.008f}};
// Starts below the top of the torso and ends above the chin, so both ends are buried.
const Rings kNeck = {{1.48f, 0.06f, 0.042f, -0.07f}, {1.55f, 0.051f, 0.04f, -0.06f}, {1.63f, 0.053f, 0.05f, -0.06f}};
// The arm hangs down at rest, so the wrist comes first. The negative last numbers near the top
// pull the shoulder in towards the body.
const Rings kArm = {
    {0.90f, 0.022f, 0.028f, -0.028f},  {1.02f, 0.035f, 0.038f, -0.038f}, {1.10f, 0.041f, 0.043f, -0.043f},
    {1.15f, 0.039f, 0.038f, -0.043f},  {1.20f, 0.042f, 0.045f, -0.044f}, {1.31f, 0.048f, 0.054f, -0.053f},
    {1.40f, 0.055f, 0.058f, -0.058f, -0.002f}, {1.452f, 0.052f, 0.054f, -0.056f, -0.016f},
    {1.484f, 0.014f, 0.02f, -0.024f, -0.052f}};
const Rings kPalm = {
    {0.802f, 0.006f, 0.036f, -0.034f}, {0.82f, 0.016f, 0.042f, -0.04f},  {0.865f, 0.019f, 0.04f, -0.037f},
    {0.91f, 0.02f, 0.025f, -0.025f}};
const Rings kLeg = {
    {0.07f, 0.031f, 0.032f, -0.04f},   {0.20f, 0.038f, 0.035f, -0.046f}, {0.36f, 0.056f, 0.048f, -0.072f},
    {0.45f, 0.053f, 0.052f, -0.06f},   {0.51f, 0.055f, 0.062f, -0.053f}, {0.58f, 0.062f, 0.068f, -0.061f},
    {0.74f, 0.079f, 0.087f, -0.084f},  {0.85f, 0.086f, 0.09f, -0.1f},    {0.93f, 0.081f, 0.082f, -0.102f},
    {0.99f, 0.05f, 0.05f, -0.06f, -0.01f}};
const Rings kFoot = {
    {0.f, 0.042f, 0.182f, -0.062f},    {0.022f, 0.044f, 0.184f, -0.065f}, {0.046f, 0.041f, 0.16f, -0.063f},
    {0.07f, 0.037f, 0.088f, -0.056f},  {0.105f, 0.033f, 0.04f, -0.045f}};
// clang-format on

/// Widens the rings about the y axis and then moves that axis to the joint.
Rings Placed(Rings rings, float girth, Vec3 joint = kZero) {
    // Heights are kept and the sideways offset is moved but not widened; of the joint only x and z
    // count.
    for (Form::Ring& ring : rings)
        ring = {ring.y, ring.halfWidth * girth, ring.front * girth + joint.z, ring.back * girth + joint.z,
                ring.x + joint.x};
    return rings;
}

// Falls smoothly from 1 at no distance to about 0.37 at `reach` and 0.02 at twice that.
float Bell(float distance, float reach) {
    return std::exp(-distance * distance / (reach * reach));
}

Rings TorsoRings(const PersonLook& look) {
    Rings rings = look.female ? kFemaleTorso : kMaleTorso;
    // Measured from the default build, for which the tables hold unchanged; a slighter person gets
    // a negative weight and a flatter belly. At build 1 the weight is 0.65, and the ring at 1.08
    // gains about 5.6 cm in front.
    const float weight = look.build - PersonLook().build;
    for (Form::Ring& ring : rings) {
        const float belly = weight * Bell(ring.y - 1.12f, 0.19f);
        ring.halfWidth += 0.05f * belly;
        ring.front += 0.09f * belly;
        ring.back -= 0.02f * belly;
    }
    return rings;
}

Form Torso(const PersonLook& look) {
    Form torso(TorsoRings(look), 2.5f);
    if (look.female)
        torso.relief = [](float x, float y) {
            // Full height wherever x is within 6 cm of the middle, then fading outwards; taking
            // the absolute value serves both sides with one formula.
            return 0.04f * Bell(std::max(std::abs(x) - 0.06f, 0.f), 0.06f) * Bell(y - 1.305f, 0.06f);
        };
    return torso;
}

// Widens the leg, holds it to a least thickness and only then moves it to the hip. The limits are
// measured from the leg's own axis, so they would be lopsided after the move. With 0.052 the
// ankle's half-width of about 0.031 becomes 0.047, while 0 leaves the leg as it is.
Rings LegRings(const PersonLook& look, float leastRadius) {
    Rings rings = Placed(kLeg, Lerp(0.95f, 1.1f, look.build) * (look.female ? 0.97f : 1.f));
    for (Form::Ring& ring : rings) {
        ring.halfWidth = std::max(ring.halfWidth, leastRadius * 0.9f);
        ring.front = std::max(ring.front, leastRadius);
        ring.back = std::min(ring.back, -leastRadius);
    }
    return Placed(rings, 1.f, Skeleton::RestPosition(Skeleton::RightThigh));
}

/// Follows the torso from the waist to the hips and flares from there to the knees.
Form Skirt(const PersonLook& look, bool isLong = false) {
    const Rings torso = TorsoRings(look);
    const Form::Ring hips = torso[2];
    const auto flared = [&](float y, float by) {
        // The back flares by only 0.6 of the front and sides: 0.045 at the hem of the short skirt
        // moves the back by 0.027.
        return Form::Ring{y, hips.halfWidth + by, hips.front + by, hips.back - by * 0.6f};
    };
    // Both lengths end in the torso's own rings, so the waistband follows the belly of a stout
    // person.
    if (isLong)
        return Form({flared(0.24f, 0.085f), flared(0.45f, 0.06f), flared(0.7f, 0.034f), flared(0.85f, 0.016f), hips,
                     torso[3], torso[4]},
                    2.5f);
    return Form({flared(0.54f, 0.045f), flared(0.7f, 0.032f), flared(0.85f, 0.016f), hips, torso[3], torso[4]}, 2.5f);
}

float Slenderness(const PersonLook& look) {
    return look.female ? 0.82f : 1.f;
}

Vec3 Shoulder(const PersonLook& look) {
    return Skeleton::RestPosition(Skeleton::RightUpperArm, look.female);
}

}  // namespace

// Both skirts and the trouser leg are made whatever the person wears. Neck, torso and head stay on
// the y axis, while arm, palm, leg and foot are moved to joints of the right side.
Anatomy::Anatomy(const PersonLook& look)
    : head(look.female ? kFemaleHead : kMaleHead, 2.3f),
      neck(Placed(kNeck, Slenderness(look))),
      torso(Torso(look)),
      arm(Placed(kArm, Slenderness(look) * Lerp(0.94f, 1.14f, look.build), Shoulder(look))),
      palm(Placed(kPalm, look.female ? 0.88f : 1.f, Shoulder(look))),
      leg(LegRings(look, 0.f)),
      foot(Placed(kFoot, look.female ? 0.9f : 1.f, Skeleton::RestPosition(Skeleton::RightFoot)), 2.6f),
      trouserLeg(LegRings(look, look.female ? 0.04f : 0.052f)),
      skirt(Skirt(look)),
      longSkirt(Skirt(look, true)) {}

}  // namespace art
