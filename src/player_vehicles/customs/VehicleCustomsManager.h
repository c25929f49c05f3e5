#pragma once

#include <map>

#include "player_vehicles/customs/CustomItemWheel.h"
#include "player_vehicles/customs/CustomMaterial.h"
#include "player_vehicles/customs/CustomPlate.h"
#include "player_vehicles/customs/CustomSomAutomotivo.h"
#include "player_vehicles/customs/CustomSuspension.h"
#include "player_vehicles/customs/EnablePart.h"

namespace KorvelStudios::Vehicles::Customs {

struct CameraVehicleSettings {
    float vehicleSize = 0.f, height = 0.f;  ///< metres
    engine::Ref<engine::Transform> firstPersonPosition;
};

/// Shows on a car what the "customs" of its garage entry say, a moment after the car appears, and adds factory values
/// for what the entry lacks. It sits on the car's root.
class VehicleCustomsManager : public engine::Component {
public:
    using Items = std::map<std::string, engine::Ref<CustomItem>>;

    engine::Ref<VehicleMaterialManager> materialManager;
    CustomSomAutomotivo AudioSystem;
    CustomMaterial BodyPaint, glassColor, brakePaint;
    CustomMaterialWheel wheelsPaint;
    CustomSuspension suspensions;
    CustomItemWheel wheels;
    CustomPlate plate;
    CameraVehicleSettings cameraSettings;
    bool debug = false;  ///< keeps the customs in a preference instead of the garage
    engine::Json data;

    virtual void Load();
    void Load(engine::Json customs);
    virtual void ReloadCustoms();
    /// By their keys in the save. Throws when two share one.
    virtual Items GetItens();
    /// Only with `debug`: otherwise the data is already part of the profile.
    void Save() const;

protected:
    void OnCreate() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine LoadSoon();
    std::vector<engine::Ref<CustomsEnableObjects>> ActivePartSets();
    void LoadItem(CustomItem& item, const std::string& key);
    std::string PreferenceKey() const;

    std::optional<std::vector<engine::Ref<CustomsEnableObjects>>> customsEnableObjects_;
    /// Set while `data` stands in for a stored value that is not an object: it replaces that value.
    std::function<void()> adoptData_;
    bool preferenceDamaged_ = false;
};

}  // namespace KorvelStudios::Vehicles::Customs
