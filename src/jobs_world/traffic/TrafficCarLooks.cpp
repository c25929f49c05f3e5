/*
 * Varies the look of a traffic car each time it is enabled, by a random colour or by an extra
 * object that is sometimes shown.
 */
#include "jobs_world/traffic/TrafficCarLooks.h"

#include "engine/math/Random.h"

namespace KorvelStudios {

using namespace engine;

Material& AutoColorTrafficCar::OwnMaterial() {
    if (!InstancedMaterial) {
        // The copy is made once per car, so colouring it leaves other users of the original
        // unchanged. The distant bodies share it and so match the near one.
        InstancedMaterial = body->GetMaterial()->Copy();
        InstancedMaterial->name += "_Instanced";
        body->materials = {InstancedMaterial};
        for (const Ref<Renderer>& level : distantBodies) level->materials = {InstancedMaterial};
    }
    return *InstancedMaterial;
}

void AutoColorTrafficCar::OnEnable() {
    Material& material = OwnMaterial();
    if (!colors.empty()) material.SetColor("_Color", Random::Shared().Pick(colors));
}

void AutoColorTrafficCar::SetMaterialFloat(PropertyId floatName, float value) {
    OwnMaterial().SetFloat(floatName, value);
}

void RandomObjectTrafficCar::OnEnable() {
    if (objects.empty()) return;
    // An earlier enabling may have left another extra on, so all go off before the pick, which may
    // itself stay hidden.
    for (const Ref<SceneObject>& extra : objects) extra->SetActive(false);
    const Ref<SceneObject> picked = Random::Shared().Pick(objects);
    if (Random::Shared().Range(0, 4) >= 2) picked->SetActive(true);
}

}  // namespace KorvelStudios
