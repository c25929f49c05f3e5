/*
 * Gathers the pieces of one dressed person and joins them into one skinned mesh.
 */
#include "art/people/body/PersonMeshes.h"

#include "art/geometry/MeshBuilder.h"
#include "art/people/body/Skeleton.h"

namespace art::PersonMeshes {

using namespace engine;

MeshPtr Dressed(const PersonLook& look) {
    const Anatomy anatomy(look);
    std::vector<MeshPtr> pieces{Eyes(look, anatomy), Hair(look, anatomy)};
    BodyParts covered;
    // Clothes come before skin, because skin is built only for the parts that no garment covers.
    for (const Garment& garment : Clothes(look, anatomy)) {
        pieces.push_back(garment.mesh);
        covered |= garment.covers;
    }
    for (std::size_t part = 0; part < covered.size(); ++part)
        if (!covered[part]) pieces.push_back(Skin(look, anatomy, BodyPart(part)));

    MeshBuilder whole;
    std::vector<Mesh::Influence> influences;
    for (const MeshPtr& piece : pieces) {
        whole.Append(*piece);
        // Influences belong to vertices by index, so they must be collected in the order in which
        // the pieces are appended.
        influences.insert(influences.end(), piece->influences.begin(), piece->influences.end());
    }
    whole.Vertices().influences = std::move(influences);
    whole.Vertices().bindPoses = Skeleton::BindPoses(look.female);
    return whole.Build();
}

}  // namespace art::PersonMeshes
