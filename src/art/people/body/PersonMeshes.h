#pragma once

#include <bitset>
#include <vector>

#include "art/people/body/Anatomy.h"
#include "engine/render/Mesh.h"

/// The separate skinned meshes that a person is made of. All are coloured by vertex, so they can share one material.
namespace art::PersonMeshes {

enum class BodyPart {
    Head,
    BackTorso,
    Torso,
    Breaths,
    Shoulders,
    UperArms,
    LowArms,
    Hands,
    Pelvis,
    UpLegs,
    Legs,
    Foot,
    Count
};
using BodyParts = std::bitset<std::size_t(BodyPart::Count)>;

/// A piece of clothing, and the parts of the body that need not be drawn under it.
struct Garment {
    engine::MeshPtr mesh;
    BodyParts covers;
};

engine::MeshPtr Skin(const PersonLook& look, const Anatomy& anatomy, BodyPart part);
engine::MeshPtr Eyes(const PersonLook& look, const Anatomy& anatomy);
/// With the eyebrows and any beard.
engine::MeshPtr Hair(const PersonLook& look, const Anatomy& anatomy);
/// Top, bottom, shoes, and whatever is worn on the head.
std::vector<Garment> Clothes(const PersonLook& look, const Anatomy& anatomy);

/// One piece worn on its own. A dress is the top over a skirt, of one colour.
enum class Worn { Top, Bottom, Shoes, Hat, Glasses, Dress };
Garment Piece(const PersonLook& look, const Anatomy& anatomy, Worn piece);

/// Everything that shows of a dressed person as one mesh, which takes one draw call.
engine::MeshPtr Dressed(const PersonLook& look);

}  // namespace art::PersonMeshes
