/*
 * Hands out one material per distinct look from a static map of weak references, so a material
 * lives only as long as somebody holds it. The returned reference depends on the caller keeping
 * `material`.
 */
#include "engine/render/FlatMaterials.h"

namespace engine {

const Material& ShareFlatMaterial(MaterialPtr& material, const FlatLook& look) {
    static std::map<std::tuple<const Texture*, Blend, int, bool, bool>, std::weak_ptr<Material>> shared;
    const std::tuple key(look.texture.get(), look.blend, look.order, look.daylight, look.depthTest);
    if (const auto found = shared.find(key); found != shared.end() && !found->second.expired()) {
        return *(material = found->second.lock());
    }

    material = Material::Unlit(kWhite, look.blend);
    material->SetTexture("_MainTex", look.texture);
    if (look.daylight) material->SetFloat("_Daylight", 1.f);
    material->cull = Cull::None;
    material->depthTest = look.depthTest;
    material->order = look.order;
    // Dropping dead entries whenever a material is made keeps the map from growing with every look
    // ever used.
    std::erase_if(shared, [](const auto& entry) { return entry.second.expired(); });
    shared[key] = material;
    return *material;
}

}  // namespace engine
