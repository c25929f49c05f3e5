/*
 * Swaps the materials of a vehicle's renderers for copies of its own and later changes only those
 * copies. FindRenderes records where each source material sits, Initialize then puts one copy per
 * slot into those places, and the setters find the copies by key. Colours for wheels and brakes
 * are handed to the wheels manager, and so is dirt, in addition to the slots.
 */
#include "player_vehicles/components/VehicleMaterialManager.h"

#include "engine/core/Log.h"
#include "player_vehicles/customs/VehicleWheelsManager.h"

namespace KorvelStudios::Vehicles {

using namespace engine;

namespace {

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

}  // namespace

void VehicleMaterialManager::Initialize() {
    if (!vehicleVisual) vehicleVisual = transform().Root();
    All_MaterialsKeys.clear();
    for (int i = 0; i < std::ssize(vehicleMaterials); ++i) {
        VehicleMaterial& slot = vehicleMaterials[i];
        // A slot without a source gets neither a copy nor an entry in the key map, and the setters
        // pass it over.
        if (slot.targetMaterials.empty()) continue;
        // The copy is what keeps paint on this vehicle from showing on others that share the
        // source material.
        slot.instance_material = InstanceOf(*slot.targetMaterials.front());
        AssignMaterial(slot.targetMeshRenderers, slot.instance_material);
        // The map leads from the key to the slot's index in vehicleMaterials. A key used twice
        // stops the setup with an exception, after the earlier slots have already been given their
        // copies.
        if (!All_MaterialsKeys.emplace(slot.keyReference, i).second)
            throw std::logic_error(fmt::format("two material slots have the key \"{}\"", slot.keyReference));
    }
}

// The slots keep ownership, so the pointers are for immediate use. A request for "body" finds both
// "body" and "body_roof", and an empty result is normal.
std::vector<Material*> VehicleMaterialManager::InstancesMatching(const std::string& key) const {
    std::vector<Material*> instances;
    for (const VehicleMaterial& slot : vehicleMaterials)
        if (slot.instance_material && Contains(slot.keyReference, key))
            instances.push_back(slot.instance_material.get());
    return instances;
}

void VehicleMaterialManager::SetMaterialColor(const std::string& referenceKey, Color color) {
    // Every key contains the empty text, so an empty request would paint all slots.
    if (referenceKey.empty()) return;
    // Here the request is searched, not the slots' keys: "wheel_rim" goes to the wheels even if a
    // slot has that key. Wheel is tested before brake, so a request with both words colours the
    // wheel. Without a wheels manager, nothing is painted.
    if (Contains(referenceKey, "wheel")) {
        if (VehicleWheels) VehicleWheels->SetWheelColor(color, referenceKey);
    } else if (Contains(referenceKey, "brake")) {
        if (VehicleWheels) VehicleWheels->SetBrakeColor(color);
    } else {
        for (Material* instance : InstancesMatching(referenceKey)) instance->SetColor("_Color", color);
    }
}

void VehicleMaterialManager::SetMaterialSkin(const std::string& referenceKey, const TexturePtr& texture) {
    SetSkin(referenceKey, texture, true);
}

void VehicleMaterialManager::SetMaterialSkinNull(const std::string& referenceKey) {
    SetSkin(referenceKey, nullptr, false);
}

void VehicleMaterialManager::SetSkin(const std::string& key, const TexturePtr& texture, bool useSkin) {
    for (Material* instance : InstancesMatching(key)) {
        // The switch is set only when the request is exactly "body", but then on every slot the
        // request reaches, "body_roof" included.
        if (key == "body") instance->SetInt("_UseVehicleSkin", useSkin);
        instance->SetTexture("_MainTex", texture);
    }
}

void VehicleMaterialManager::SetDirtLevel(float value, float mudness) {
    for (const VehicleMaterial& slot : vehicleMaterials) {
        // Dirt goes by the slot's flag and not by its key.
        if (!slot.isDirty || !slot.instance_material) continue;
        slot.instance_material->SetFloat("_DirtLevel", value);
        slot.instance_material->SetFloat("Mudness", mudness);
    }
    if (VehicleWheels) VehicleWheels->SetWheelDirt(value, mudness);
}

void VehicleMaterialManager::FindRenderes() {
    const Transform& visual = vehicleVisual ? *vehicleVisual : transform().Root();
    const auto renderers = visual.object().GetAllInChildren<MeshRenderer>(Inactive::Include);
    for (VehicleMaterial& slot : vehicleMaterials) {
        // A slot without source materials keeps the targets it has; the others are filled anew, so
        // a second run adds no duplicates.
        if (slot.targetMaterials.empty()) continue;
        auto& targets = slot.targetMeshRenderers;
        targets.clear();
        for (const MaterialPtr& material : slot.targetMaterials) {
            for (const Ref<MeshRenderer>& renderer : renderers) {
                // Compares objects, not names, so this has to run before Initialize, which
                // replaces the sources in the renderers with copies.
                const auto place = std::ranges::find(renderer->materials, material);
                // A renderer enters a slot once, with the first place found. If it holds two of
                // the slot's source materials, only the one listed first in targetMaterials
                // counts.
                const bool listed =
                    std::ranges::find(targets, renderer, &TargetMeshRenderer::MeshRenderer) != targets.end();
                if (place == renderer->materials.end() || listed) continue;
                targets.push_back({renderer, int(place - renderer->materials.begin())});
                Log::Debug(
                    "<color=#ffdb00><b>{}</b></color> Contem o material <color=#89ff55><b>{}</b></color> Adicionado na "
                    "lista do veiculo -> {}",
                    renderer->object().Name(), material->name, slot.keyReference);
            }
        }
    }
}

}  // namespace KorvelStudios::Vehicles
