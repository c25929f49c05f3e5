/*
 * Cuts a person's clothes from the forms of their body: each garment is a set of shells and
 * patches raised off the skin, bound to the rig of the part it moves with, and returned with the
 * body parts it covers. The lifts decide what lies over what, so they have to keep their order
 * from trousers to shirt to trim to details. Heights are those of the resting body, in metres. A
 * full outfit and a single piece go through the same functions, so they look alike.
 */
#include "art/people/body/PersonMeshes.h"
#include "art/people/body/Sculptor.h"

namespace art::PersonMeshes {

using namespace engine;
using enum BodyPart;
using Rig = Sculptor::Rig;

namespace {

// How far each layer stands off the skin.
constexpr float kInner = 0.004f, kOuter = 0.012f, kTrim = 0.0145f, kDetail = 0.017f;

// The value of each enumerator is the index of its bit, so sets can be joined with |.
BodyParts Parts(std::initializer_list<BodyPart> parts) {
    BodyParts set;
    for (const BodyPart part : parts) set.set(std::size_t(part));
    return set;
}

void Band(Sculptor& mesh, const Form& form, float low, float high, int sides, float lift) {
    mesh.Shell(form, {.low = low, .high = high, .sides = sides, .lift = lift});
}

// `end` is a height on the hanging arm, so a lower value makes a longer sleeve. The cuff takes the
// last 2.2 cm: a short sleeve ending at 1.25 changes colour at 1.272. Both shells share one lift,
// so they meet without a step.
void Sleeves(Sculptor& mesh, const PersonLook& look, const Anatomy& anatomy, float end) {
    constexpr float kCuff = 0.022f, kLift = 0.007f;
    mesh.Bind(Rig::Arm, [&] {
        mesh.pen.color = look.topColor;
        Band(mesh, anatomy.arm, end + kCuff, Skeleton::kHeight, Anatomy::kArmSides, kLift);
        mesh.pen.color = look.trimColor;
        mesh.Shell(anatomy.arm,
                   {.low = end, .high = end + kCuff, .sides = Anatomy::kArmSides, .lift = kLift, .hem = true});
    });
}

/// A ring that closes the top around the neck; the taller ones have points that lie on the chest.
void Collar(Sculptor& mesh, const PersonLook& look, const Anatomy& anatomy) {
    // Taken from the form because the male and female torsos end at different heights.
    const float top = anatomy.torso.Heights().back();
    mesh.pen.color = look.trimColor;
    if (look.top == PersonLook::Top::Tee)
        return Band(mesh, anatomy.torso, top - 0.008f, top, Anatomy::kTorsoSides, kTrim);

    // Edges pair an angle with a height, 0 being the front and 180 the back, so this collar rises
    // from 4 mm above the torso at the throat to 4.2 cm at the nape.
    mesh.Shell(anatomy.neck, {.low = top - 0.01f,
                              .high = Edge{{0.f, top + 0.004f}, {45.f, top + 0.03f}, {180.f, top + 0.042f}},
                              .lift = 0.011f});
    mesh.Mirrored([&] {
        // Rows of a patch are a height and the span of x. The extra lift puts the points above the
        // button strip, the buttons and the tie.
        mesh.Patch(anatomy.torso,
                   {{top - 0.062f, 0.036f, 0.038f}, {top - 0.02f, 0.002f, 0.062f}, {top, 0.002f, 0.045f}},
                   kDetail + 0.004f);
    });
}

void Buttons(Sculptor& mesh, const PersonLook& look, const Form& torso, float lowest) {
    mesh.pen.color = look.topColor.Shaded(0.88f);
    mesh.Patch(torso, {{lowest - 0.03f, -0.012f, 0.012f}, {1.5f, -0.012f, 0.012f}}, kDetail);
    mesh.pen.color = Color::Hex(0xEDE8DC);
    // Buttons go down from 1.44 in steps of 8 cm while they are not below `lowest`: a polo's 1.35
    // gives two, at 1.44 and 1.36, and a shirt's 1.03 gives six, the last at 1.04.
    for (int i = 0; 1.44f - 0.08f * float(i) >= lowest; ++i)
        mesh.Spot(torso, {0.f, 1.44f - 0.08f * float(i)}, Vec2(0.006f), kDetail + 0.003f, 5);
}

/// The shirt that shows in the opening, the lapels on either side of it and the tie.
void JacketFront(Sculptor& mesh, const PersonLook& look, const Form& torso) {
    constexpr float kButton = 1.13f;
    mesh.pen.color = look.trimColor;
    // The opening is a sliver at the button and 10 cm wide at 1.41.
    mesh.Patch(torso, {{kButton, -0.004f, 0.004f}, {1.41f, -0.05f, 0.05f}, {1.51f, -0.046f, 0.046f}}, kTrim);
    mesh.pen.color = look.topColor.Shaded(0.78f);
    mesh.Mirrored([&] {
        // The inner edges start 2 to 3 mm inside the edge of the shirt higher up and lie above it,
        // so no gap shows between them.
        mesh.Patch(torso, {{kButton, 0.f, 0.006f}, {1.41f, 0.047f, 0.092f}, {1.5f, 0.044f, 0.066f}}, kDetail);
    });
    mesh.Patch(torso, {{0.95f, -0.008f, 0.008f}, {kButton, -0.002f, 0.002f}}, kTrim);
    if (!look.stripe) return;
    mesh.pen.color = *look.stripe;
    // From the tip up: the widest part at 1.24, a narrowing towards the neck and the knot. Its
    // lift keeps it above both shirt and lapels.
    mesh.Patch(torso,
               {{1.2f, -0.001f, 0.001f}, {1.24f, -0.019f, 0.019f}, {1.47f, -0.008f, 0.008f}, {1.505f, -0.015f, 0.015f}},
               kDetail + 0.002f);
}

Garment Top(const PersonLook& look, const Anatomy& anatomy) {
    using enum PersonLook::Top;
    const bool longSleeves = look.top == Shirt || look.top == Jacket;
    // A tank top is cut low in front and higher at the back, with straps between 45 and 135
    // degrees. For the others the limit is above the whole torso, so the shell runs up to the
    // neck.
    const Edge neckline = look.top == Tank
                              ? Edge{{0.f, 1.395f}, {22.f, 1.41f}, {45.f, 1.488f}, {135.f, 1.488f}, {180.f, 1.45f}}
                              : Edge(Skeleton::kHeight);
    const bool skirted = look.bottom == PersonLook::Bottom::Skirt || look.bottom == PersonLook::Bottom::LongSkirt;
    // Each hem hangs over what is worn below: trousers reach 1.00 and skirts 1.08, so 0.97 and
    // 1.05 both overlap by 3 cm.
    const float hem = skirted ? 1.05f : look.top == Jacket ? 0.94f : 0.97f;

    Sculptor mesh;
    mesh.Bind(Rig::Trunk, [&] {
        mesh.pen.color = look.topColor;
        mesh.Shell(anatomy.torso, {.low = hem,
                                   .high = neckline,
                                   .sides = Anatomy::kTorsoSides,
                                   .lift = look.top == Tank ? 0.009f : kOuter,
                                   .hem = true});
        // On a jacket the stripe is the tie, which JacketFront draws.
        if (look.stripe && look.top != Jacket) {
            mesh.pen.color = *look.stripe;
            Band(mesh, anatomy.torso, 1.26f, 1.32f, Anatomy::kTorsoSides, kTrim);
        }
        if (look.top == Polo || look.top == Shirt) Buttons(mesh, look, anatomy.torso, look.top == Polo ? 1.35f : 1.03f);
        if (look.top == Jacket) JacketFront(mesh, look, anatomy.torso);
        if (look.top != Tank) Collar(mesh, look, anatomy);
    });
    // A tank top has neither sleeves nor collar and leaves the shoulders bare, so it covers the
    // torso alone.
    if (look.top == Tank) return {mesh.Build(), Parts({Torso})};

    Sleeves(mesh, look, anatomy, longSleeves ? 0.905f : 1.25f);
    const BodyParts arms = longSleeves ? Parts({UperArms, LowArms}) : BodyParts();
    return {mesh.Build(), Parts({Torso, Breaths, BackTorso, Shoulders}) | arms};
}

Garment Bottom(const PersonLook& look, const Anatomy& anatomy) {
    Sculptor mesh;
    mesh.pen.color = look.bottomColor;
    if (look.bottom == PersonLook::Bottom::Skirt || look.bottom == PersonLook::Bottom::LongSkirt) {
        const bool isLong = look.bottom == PersonLook::Bottom::LongSkirt;
        const Sculptor::Cut cut{.sides = Anatomy::kTorsoSides, .lift = kInner, .lined = true, .ridges = 0.002f};
        mesh.Bind(Rig::Skirt, [&] { mesh.Shell(isLong ? anatomy.longSkirt : anatomy.skirt, cut); });
        return {mesh.Build(), Parts({Pelvis, UpLegs})};
    }

    const bool shorts = look.bottom == PersonLook::Bottom::Shorts;
    // The seat follows the trunk and the legs follow the leg rig, hence two bindings. The range
    // begins below the torso's lowest ring, so the seat takes in its whole lower end.
    mesh.Bind(Rig::Trunk, [&] { Band(mesh, anatomy.torso, 0.f, 1.f, Anatomy::kTorsoSides, kInner); });
    mesh.Bind(Rig::Leg, [&] {
        // Shorts stop just above the knee. Long trousers end at 0.085, below the top of a closed
        // shoe at 0.105, so no skin shows between them.
        mesh.Shell(anatomy.trouserLeg,
                   {.low = shorts ? 0.565f : 0.085f, .sides = Anatomy::kLegSides + 2, .lift = 0.006f, .hem = true});
    });
    return {mesh.Build(), Parts({Pelvis, UpLegs}) | (shorts ? BodyParts() : Parts({Legs}))};
}

Garment Shoes(const PersonLook& look, const Anatomy& anatomy) {
    constexpr int kSides = 10;
    constexpr float kLift = 0.005f;
    const bool closed = look.shoes == PersonLook::Shoes::Closed;
    const float soleTop = closed ? 0.022f : 0.014f;

    Sculptor mesh;
    mesh.Bind(Rig::Leg, [&] {
        mesh.pen.color = look.soleColor;
        Band(mesh, anatomy.foot, 0.f, soleTop, kSides, kLift);
        MeshBuilder::Points tread;
        // Ten corners, each once, at the lift of the sole's side so that the edges meet. They run
        // backwards because the order of the points decides which way the face looks.
        for (int i = kSides; i > 0; --i) tread.push_back(anatomy.foot.At(0.f, 360.f * float(i) / kSides, kLift));
        mesh.Polygon(tread);

        mesh.pen.color = look.shoeColor;
        if (closed) {
            Band(mesh, anatomy.foot, soleTop, Skeleton::kHeight, kSides, kLift);
        } else {
            // The strap is 1.2 cm wide over the middle of the foot and widens at the sides, where
            // its lower edge comes down to the sole.
            const Edge low{{0.f, 0.052f}, {72.f, soleTop}}, high{{0.f, 0.064f}, {72.f, 0.045f}};
            mesh.Shell(
                anatomy.foot,
                {.low = low, .high = high, .sides = kSides, .lift = 0.003f, .fromAngle = -72.f, .toAngle = 72.f});
        }
    });
    // Sandals leave the foot in view, so they cover nothing.
    return {mesh.Build(), closed ? Parts({Foot}) : BodyParts()};
}

void Glasses(Sculptor& mesh, const PersonLook& look, const Form& head) {
    constexpr float kLift = 0.009f, kWire = 0.0022f;
    constexpr Vec2 kLens{0.037f, 1.676f}, kRadii{0.026f, 0.019f};
    mesh.pen.color = look.glassesColor;
    mesh.Mirrored([&] {
        // The wire starts at the middle of the bridge and then goes round the lens in steps of 45
        // degrees from its inner side; the ninth point repeats the first to close the ring.
        MeshBuilder::Points rim{head.Front({0.f, kLens.y + 0.004f}, kLift)};
        for (int i = 0; i <= 8; ++i)
            rim.push_back(head.Front(
                kLens - kRadii * Vec2(std::cos(float(i) * kPi / 4.f), std::sin(float(i) * kPi / 4.f)), kLift));
        mesh.Tube(rim, kWire, 3);
        // With the bridge at index 0, rim[5] is half way round, at the outer edge of the lens. The
        // arm runs back from there along the head.
        mesh.Tube({rim[5], head.At(1.682f, 68.f, 0.007f), head.At(1.684f, 95.f, 0.004f)}, kWire, 3);
        if (look.glasses == PersonLook::Glasses::Dark) {
            mesh.pen.color = Color::Hex(0x23201F);
            mesh.Spot(head, kLens, kRadii, kLift);
            mesh.pen.color = look.glassesColor;
        }
    });
}

void Hat(Sculptor& mesh, const PersonLook& look, const Form& head) {
    mesh.pen.color = look.hatColor;
    if (look.hat == PersonLook::Hat::Cap) {
        mesh.Shell(
            head,
            {.low = Edge{{0.f, 1.728f}, {180.f, 1.69f}}, .sides = Anatomy::kHeadSides, .lift = 0.016f, .hem = true});
        // The transform holds while `scope` lives, so it tilts the peak and not the crown, which
        // is already made.
        const auto scope = mesh.Push({0.f, 1.728f, 0.105f}, Euler(8.f, 0.f, 0.f));
        mesh.pen.color = look.hatColor.Shaded(0.8f);
        mesh.Ellipsoid(kZero, {0.078f, 0.007f, 0.085f}, 10, 3);
        return;
    }
    // Stretched by 1.12 from front to back, as a head is deeper than it is wide.
    const auto scope = mesh.Push({0.f, 1.738f, -0.004f}, Euler(-7.f, 0.f, 0.f), {1.f, 1.f, 1.12f});
    mesh.Lathe({{0.08f, -0.002f},
                {0.19f, -0.012f},
                {0.19f, -0.012f},
                {0.102f, 0.008f},
                {0.102f, 0.008f},
                {0.088f, 0.082f},
                {0.f, 0.092f}},
               12);
    mesh.pen.color = look.hatColor * Color::Hex(0x70483A);
    // The ribbon starts 2 mm wider than the crown, so it stays in front of the straw.
    mesh.Lathe({{0.104f, 0.008f}, {0.1f, 0.032f}}, 12);
}

Garment Headwear(const PersonLook& look, const Anatomy& anatomy) {
    Sculptor mesh;
    mesh.Bind(Rig::Head, [&] {
        if (look.glasses != PersonLook::Glasses::None) Glasses(mesh, look, anatomy.head);
        if (look.hat != PersonLook::Hat::None) Hat(mesh, look, anatomy.head);
    });
    // With neither glasses nor hat this is an empty mesh, not a missing garment.
    return {mesh.Build(), {}};
}

}  // namespace

std::vector<Garment> Clothes(const PersonLook& look, const Anatomy& anatomy) {
    return {Top(look, anatomy), Bottom(look, anatomy), Shoes(look, anatomy), Headwear(look, anatomy)};
}

Garment Piece(const PersonLook& look, const Anatomy& anatomy, Worn piece) {
    switch (piece) {
        case Worn::Top: return Top(look, anatomy);
        case Worn::Bottom: return Bottom(look, anatomy);
        case Worn::Shoes: return Shoes(look, anatomy);
        case Worn::Hat: {
            // Headwear makes both things in one mesh, so a copy of the look with the other one
            // taken off yields a single piece.
            PersonLook hatOnly = look;
            hatOnly.glasses = PersonLook::Glasses::None;
            return Headwear(hatOnly, anatomy);
        }
        case Worn::Glasses: {
            PersonLook glassesOnly = look;
            glassesOnly.hat = PersonLook::Hat::None;
            return Headwear(glassesOnly, anatomy);
        }
        case Worn::Dress: {
            const Garment top = Top(look, anatomy), skirt = Bottom(look, anatomy);
            MeshBuilder whole;
            whole.Append(*top.mesh);
            whole.Append(*skirt.mesh);
            // Influences belong to vertices by position, so they are joined in the order in which
            // the meshes were appended: top first, then skirt. Swapping one pair alone would tie
            // vertices to the wrong bones.
            std::vector<Mesh::Influence> influences = top.mesh->influences;
            influences.insert(influences.end(), skirt.mesh->influences.begin(), skirt.mesh->influences.end());
            whole.Vertices().influences = std::move(influences);
            return {whole.Build(), top.covers | skirt.covers};
        }
    }
    return {};
}

}  // namespace art::PersonMeshes
