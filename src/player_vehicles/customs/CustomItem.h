#pragma once

#include <functional>

#include "engine/core/Ref.h"
#include "engine/data/Json.h"
#include "engine/math/Color.h"

namespace KorvelStudios::Vehicles::Customs {

class VehicleCustomsCameraPreset;

/// One thing that the workshop can change on a car. It owns one object of the car's saved customs and shows it on the
/// car. Previews change only the car; the storing operations change the garage entry, which the next save writes.
class CustomItem : public engine::Tracked {
public:
    engine::Ref<VehicleCustomsCameraPreset> cameraPreset;

    /// The factory values.
    virtual engine::Json NewData() const { return {}; }
    /// Takes the object and shows it on the car. For one that stands in for damaged data, `adopt` puts it into the
    /// save; it is called when the player first stores something here, and until then the save stays as it is.
    void Load(engine::Json data, std::function<void()> adopt = {});
    /// Shows what is stored, dropping any preview.
    virtual void Reload() {}
    virtual bool CanModify() const { return true; }
    /// Ends running work.
    virtual void Destroy() {}

protected:
    /// The stored value, or the factory's where the stored one has the wrong type or cannot be shown.
    engine::Json Stored(std::string_view key) const;
    engine::Color StoredColor(std::string_view key) const;
    /// The object, to store into.
    engine::Json Edit();
    static engine::Json ToJson(engine::Color color);
    static void ReportUnknown(std::string_view what, const engine::Json& value);

private:
    /// Runs before the first Reload of each Load.
    virtual void Prepare() {}
    /// Whether a number stored under that key, at any depth, is one that a car can have.
    virtual bool CanShow(std::string_view /*key*/, float /*number*/) const { return true; }
    bool IsDamaged(std::string_view key) const;
    /// Whether that member, and everything in it that the factory's has too, is absent or of the right type and range.
    bool IsSound(const engine::Json& stored, const engine::Json& factory, std::string_view key) const;

    engine::Json data_, factory_;
    std::function<void()> adopt_;
};

}  // namespace KorvelStudios::Vehicles::Customs
