#pragma once

#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "player_vehicles/customs/CustomItem.h"

namespace KorvelStudios::Vehicles::Customs {

/// A set of body parts: alternatives of which one is shown, or add-ons. A negative index means the factory state.
class EnablePart : public CustomItem {
public:
    struct EnablePartObject {
        std::string name;
        std::string key;  ///< in the save
        int price = 0;
        bool defaultPart = false;  ///< from the factory, and free
        engine::Ref<VehicleCustomsCameraPreset> cameraPreset;
        std::vector<engine::Ref<engine::SceneObject>> objects;

        void SetEnableObject(bool value) const;
    };

    bool multiParts = false;  ///< add-ons, which can be on together
    /// The factory's part is offered by its own name rather than as "De Fabrica", where it is a model of its own.
    bool namesFactoryPart = false;
    std::vector<EnablePartObject> itens;

    engine::Json NewData() const override;
    void Reload() override { EnableOnlyFromData(); }
    bool CanModify() const override { return !itens.empty(); }

    bool hasDefault() const { return multiParts || FirstDefault(); }
    int installedIndex() const;
    /// Shows without storing. Of several default parts, a negative index shows the last.
    virtual void SetEnable(int index);
    /// Shows the first default part.
    void EnableOnlyDefaultPart();
    void EnableOnlyFromData();

    bool IsInstalled(int index) const;
    bool IsPurchased(int index) const;
    int GetPrice(int index) const { return index < 0 ? 0 : itens.at(index).price; }
    void SetPurchased(int index) { Edit()[AddOnKey(index)].AsObject().Set("isPurchased", true); }
    void SetInstalled(int index);
    void Uninstall(int index);

private:
    void Prepare() override;
    const EnablePartObject* FirstDefault() const;
    std::string AddOnKey(int index) const;
    void HideAll() const;
};

/// Offers one set of body parts to the car's VehicleCustomsManager, while its object is switched on.
class CustomsEnableObjects : public engine::Component {
public:
    struct KeyChoice {
        std::string label, key;
    };

    std::string mainKey;  ///< of the set in the save
    EnablePart part;

    /// What `mainKey` may be.
    static std::vector<KeyChoice> GetMainKey();
};

}  // namespace KorvelStudios::Vehicles::Customs
