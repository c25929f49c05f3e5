#pragma once

#include <map>
#include <string>

#include "engine/render/Texture.h"
#include "player_vehicles/components/TargetMeshRenderer.h"
#include "player_vehicles/components/VehicleComponent.h"

namespace KorvelStudios::Vehicles {

namespace Customs {
class VehicleWheelsManager;
}

/// Gives a vehicle its own copies of its materials, and is the one way by which paint, skins and dirt reach them.
/// A request reaches every slot whose key contains the request's key.
class VehicleMaterialManager : public Components::VehicleComponent, public Components::IVehicleComponet {
public:
    struct VehicleMaterial {
        std::string keyReference;
        std::vector<engine::MaterialPtr> targetMaterials;  ///< the first is copied
        engine::MaterialPtr instance_material;
        bool isDirty = false;  ///< the slot shows dirt
        bool isGlass = false;
        std::vector<TargetMeshRenderer> targetMeshRenderers;
    };

    engine::Ref<Customs::VehicleWheelsManager> VehicleWheels;  ///< optional
    std::vector<VehicleMaterial> vehicleMaterials;
    engine::Ref<engine::Transform> vehicleVisual;  ///< the vehicle's root unless set
    std::map<std::string, int> All_MaterialsKeys;

    void Initialize() override;

    /// Keys that contain "wheel" or "brake" go to the wheels instead.
    void SetMaterialColor(const std::string& referenceKey, engine::Color color);
    void SetMaterialSkin(const std::string& referenceKey, const engine::TexturePtr& texture);
    void SetMaterialSkinNull(const std::string& referenceKey);
    void SetDirtLevel(float value, float mudness);
    void SetDustLevel(float value) { SetDirtLevel(value, 0.f); }
    void SetMudLevel(float value) { SetDirtLevel(value, value); }

    /// Fills each slot's targets from the renderers under `vehicleVisual`. For whoever builds the vehicle.
    void FindRenderes();

private:
    std::vector<engine::Material*> InstancesMatching(const std::string& key) const;
    void SetSkin(const std::string& key, const engine::TexturePtr& texture, bool useSkin);
};

}  // namespace KorvelStudios::Vehicles
