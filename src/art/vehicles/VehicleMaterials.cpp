/*
 * Makes one set of named materials, gives some of them factory settings, and hands the same set to
 * every caller.
 */
#include "art/vehicles/VehicleMaterials.h"

namespace art {

using namespace engine;

namespace {

MaterialPtr Named(const char* name, MaterialPtr material) {
    material->name = name;
    return material;
}

VehicleMaterials Make() {
    const VehicleMaterials materials{
        .body = Named("CarPaint", std::make_shared<Material>("car")),
        .lamps = Named("CarLamps", std::make_shared<Material>("car_lamps")),
        .glass = Named("CarGlass", std::make_shared<Material>("car_glass")),
        .wheel = Named("CarWheel", std::make_shared<Material>("wheel")),
        .cabin = Named("CarCabin", Material::Lit()),
        .speakers = Named("CarSpeakers", std::make_shared<Material>("two_tone")),
    };
    // Facets are drawn from behind too, since the body is a skin with openings cut in it.
    materials.body->cull = Cull::None;
    materials.glass->SetColor("_Color", kFactoryGlass);
    materials.glass->blend = Blend::Alpha;
    materials.wheel->SetFloat("_Radius", 1.5f);
    materials.wheel->SetColor("_BrakeColor", kFactoryBrakes);
    return materials;
}

}  // namespace

const VehicleMaterials& VehicleMaterials::Shared() {
    // Made on the first call. The const covers the pointers, not the materials, so a change made
    // through one shows wherever it is shared.
    static const VehicleMaterials materials = Make();
    return materials;
}

}  // namespace art
