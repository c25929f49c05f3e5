/*
 * Builds the hair, eyebrows and beard of one person as a single mesh that moves with the head.
 * Close hair is a shell cut from the head's own form and lifted a few millimetres, while fuller
 * styles bring a form of their own or add a tube, a ball or a bumpy ellipsoid. Hairlines are
 * edges, heights by angle from the front, so one list of points serves both sides of the head.
 * HeadOfHair picks the style; brows and beard are then drawn on the head whatever the style is.
 */
#include "art/people/body/PersonMeshes.h"
#include "art/people/body/Sculptor.h"

namespace art::PersonMeshes {

using namespace engine;
using Style = PersonLook::Hair;

namespace {

constexpr int kSides = 24;

/// Across the forehead, down to the sideburns, over the ears and down to the nape.
Edge ShortHairline() {
    return {{0.f, 1.742f}, {45.f, 1.742f},  {60.f, 1.712f},  {75.f, 1.66f},
            {90.f, 1.69f}, {105.f, 1.675f}, {135.f, 1.625f}, {180.f, 1.612f}};
}

/// Parted in the middle and drawn back.
Edge TiedHairline() {
    return {{0.f, 1.752f},  {30.f, 1.738f}, {60.f, 1.7f},    {75.f, 1.672f},
            {90.f, 1.686f}, {105.f, 1.67f}, {135.f, 1.625f}, {180.f, 1.615f}};
}

// Covers the form from the hairline up to its top ring, since no upper edge is given. The hem
// closes the gap that the thickness leaves along the hairline, and ridges of 0 give a smooth
// surface.
void Scalp(Sculptor& mesh, const Form& head, const Edge& hairline, float thickness, float ridges) {
    mesh.Shell(head, {.low = hairline, .sides = kSides, .lift = thickness, .hem = true, .ridges = ridges});
}

/// Short at the sides, with the fringe combed up and over.
void Quiff(Sculptor& mesh) {
    // The last value of the upper rings moves their centres towards +x, up to 16 mm, so the top
    // leans to one side. The final ring is nearly a point, which closes the form.
    const Form swept({{1.6f, 0.07f, 0.09f, -0.052f},
                      {1.65f, 0.081f, 0.099f, -0.086f},
                      {1.685f, 0.083f, 0.097f, -0.099f},
                      {1.738f, 0.083f, 0.093f, -0.1f},
                      {1.764f, 0.078f, 0.112f, -0.089f, 0.003f},
                      {1.792f, 0.06f, 0.104f, -0.06f, 0.007f},
                      {1.81f, 0.002f, 0.045f, 0.04f, 0.016f}},
                     2.3f);
    Scalp(mesh, swept, ShortHairline(), 0.006f, 0.004f);
}

void Curls(Sculptor& mesh, const PersonLook& look, const Form& head) {
    Scalp(mesh, head, ShortHairline(), 0.006f, 0.f);
    const float size = look.female ? 1.25f : 1.f;
    const auto scope = mesh.Push({0.f, 1.748f, look.female ? -0.036f : -0.018f}, Euler(-25.f, 0.f, 0.f));
    // Only the vertices from here on are displaced, so the scalp made before them keeps its shape.
    const auto first = mesh.VertexCount();
    mesh.Ellipsoid(kZero, Vec3(0.108f, 0.088f, 0.122f) * size, 14, 8);

    Mesh& curls = mesh.Vertices();
    for (auto i = first; i < mesh.VertexCount(); ++i) {
        // The factor sets the size of the curls: a wave repeats every 2 pi / 70, about 0.09 m
        // along an axis.
        const Vec3 at = curls.positions[i] * 70.f;
        // The bump lies between -1 and 1. It moves a vertex by up to 7 mm along its normal and
        // shades it from 0.75 to 1.25, so hollows are darker than crests.
        const float bump = std::sin(at.x + at.y) * std::sin(at.z - at.y);
        curls.positions[i] += curls.normals[i] * bump * 0.007f;
        curls.colors[i] = curls.colors[i].Shaded(1.f + 0.25f * bump);
    }
}

/// Hair that frames the face and falls to `length`, a height.
void Loose(Sculptor& mesh, float length) {
    const Form fall({{1.41f, 0.07f, -0.07f, -0.125f},
                     {1.5f, 0.088f, 0.005f, -0.122f},
                     {1.58f, 0.094f, 0.07f, -0.114f},
                     {1.65f, 0.094f, 0.094f, -0.11f},
                     {1.69f, 0.09f, 0.099f, -0.108f},
                     {1.722f, 0.087f, 0.098f, -0.105f},
                     {1.757f, 0.078f, 0.087f, -0.094f},
                     {1.786f, 0.053f, 0.057f, -0.067f},
                     {1.801f, 0.002f, -0.004f, -0.008f}},
                    2.3f);
    // The edge drops steeply between 45 and 60 degrees, which leaves the face open. For a length
    // of 1.42 it falls from 1.69 to 1.47 there and reaches 1.42 at the back. A length below the
    // lowest ring, 1.41, would have no further effect, because Shell stops at that ring.
    const Edge edge{{0.f, 1.752f},          {15.f, 1.738f},          {30.f, 1.72f},  {45.f, 1.69f},
                    {60.f, length + 0.05f}, {90.f, length + 0.015f}, {180.f, length}};
    mesh.Shell(fall, {.low = edge, .sides = kSides, .lift = 0.009f, .hem = true, .lined = true, .ridges = 0.004f});
}

void Ponytail(Sculptor& mesh) {
    mesh.Tube({{0.f, 1.735f, -0.09f},
               {0.f, 1.745f, -0.128f},
               {0.f, 1.715f, -0.162f},
               {0.f, 1.64f, -0.168f},
               {0.f, 1.57f, -0.15f},
               {0.f, 1.52f, -0.15f}},
              {0.026f, 0.019f, 0.032f, 0.035f, 0.022f, 0.003f}, 6);
}

void Eyebrows(Sculptor& mesh, const PersonLook& look, const Form& head) {
    const float weight = look.female ? 0.0024f : 0.004f;
    const auto scope = mesh.Push();
    mesh.pen.color = look.hairColor.Shaded(0.75f);
    // Points are given for the right brow only, with x growing as Stroke requires.
    mesh.Mirrored([&] {
        mesh.Stroke(head,
                    {{0.016f, 1.699f, weight},
                     {0.031f, 1.703f, weight},
                     {0.046f, 1.704f, weight * 0.9f},
                     {0.059f, 1.698f, 0.001f}},
                    0.0015f);
    });
}

void Beard(Sculptor& mesh, const PersonLook& look, const Form& head) {
    if (look.beard == PersonLook::Beard::None) return;
    // Any beard has the moustache. Its stroke starts at x = 0, so the mirrored halves meet in the
    // middle.
    mesh.Mirrored([&] {
        mesh.Stroke(head, {{0.f, 1.622f, 0.005f}, {0.015f, 1.621f, 0.006f}, {0.033f, 1.611f, 0.004f}}, 0.004f);
    });
    if (look.beard != PersonLook::Beard::Full) return;
    // At the front this upper edge stays at 1.595, below the mouth line at 1.607, and it climbs
    // towards the ears. With no lower edge given, the beard reaches down to the head's lowest
    // ring.
    const Edge cheeks{{0.f, 1.595f}, {15.f, 1.597f}, {30.f, 1.618f}, {60.f, 1.635f}, {75.f, 1.668f}, {90.f, 1.64f}};
    mesh.Shell(head, {.high = cheeks, .sides = kSides, .lift = 0.003f, .fromAngle = -90.f, .toAngle = 90.f});
}

void HeadOfHair(Sculptor& mesh, const PersonLook& look, const Form& head) {
    switch (look.hair) {
        case Style::Receding: {
            // At 60 and 300 degrees the crown, 1.7, lies under the hairline, 1.712. Shell then
            // raises the upper edge to the lower one, so the strip of hair starts with no height
            // and widens towards the back.
            const Edge crown{{60.f, 1.7f}, {90.f, 1.738f}, {180.f, 1.75f}};
            mesh.Shell(head, {.low = ShortHairline(),
                              .high = crown,
                              .sides = kSides,
                              .lift = 0.004f,
                              .fromAngle = 60.f,
                              .toAngle = 300.f,
                              .ridges = 0.002f});
            break;
        }
        case Style::Crop: Scalp(mesh, head, ShortHairline(), 0.004f, 0.f); break;
        case Style::Short:
            // Under a hat the hair follows the head itself, 8 mm out, instead of the quiff's
            // separate form.
            look.hat == PersonLook::Hat::None ? Quiff(mesh) : Scalp(mesh, head, ShortHairline(), 0.008f, 0.003f);
            break;
        case Style::Curly: Curls(mesh, look, head); break;
        case Style::Bob: Loose(mesh, 1.575f); break;
        case Style::Long: Loose(mesh, 1.42f); break;
        case Style::Ponytail:
            Scalp(mesh, head, TiedHairline(), 0.008f, 0.003f);
            Ponytail(mesh);
            break;
        case Style::Bun:
            Scalp(mesh, head, TiedHairline(), 0.008f, 0.003f);
            mesh.Sphere({0.f, 1.782f, -0.098f}, 0.047f, 8, 5);
            break;
    }
}

}  // namespace

MeshPtr Hair(const PersonLook& look, const Anatomy& anatomy) {
    Sculptor mesh;
    mesh.pen.color = look.hairColor;
    // The head's rig hands over to the chest between 1.55 and 1.4. Long hair therefore follows the
    // trunk at its ends: at 1.42 the chest has about 95% of the weight.
    mesh.Bind(Sculptor::Rig::Head, [&] {
        HeadOfHair(mesh, look, anatomy.head);
        Eyebrows(mesh, look, anatomy.head);
        Beard(mesh, look, anatomy.head);
    });
    return mesh.Build();
}

}  // namespace art::PersonMeshes
