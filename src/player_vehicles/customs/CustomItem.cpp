#include "player_vehicles/customs/CustomItem.h"

#include "engine/core/Log.h"

namespace KorvelStudios::Vehicles::Customs {

using namespace engine;

namespace {

/// Whether `stored` has the type of `model`, and so has every member that both have.
bool SameShape(const Json& stored, const Json& model) {
    return stored.Type() == model.Type() && std::ranges::all_of(model.Keys(), [&](const std::string& key) {
               return !stored.Has(key) || SameShape(stored[key], model[key]);
           });
}

}  // namespace

void CustomItem::Load(Json data, std::function<void()> adopt) {
    data_ = std::move(data);
    factory_ = NewData();
    adopt_ = std::move(adopt);
    for (const std::string& key : factory_.Keys())
        if (HasWrongType(key)) ReportUnknown(key, data_[key]);
    Prepare();
    Reload();
}

bool CustomItem::HasWrongType(std::string_view key) const {
    return data_.Has(key) && factory_.Has(key) && !SameShape(data_[key], factory_[key]);
}

Json CustomItem::Stored(std::string_view key) const {
    return HasWrongType(key) ? factory_[key] : data_[key];
}

Color CustomItem::StoredColor(std::string_view key) const {
    const Json color = Stored(key);
    return {color["r"].AsFloat(), color["g"].AsFloat(), color["b"].AsFloat(), color["a"].AsFloat()};
}

Json CustomItem::Edit() {
    if (adopt_) std::exchange(adopt_, {})();
    return data_.AsObject();
}

Json CustomItem::ToJson(Color color) {
    return Json::Object({{"r", color.r}, {"g", color.g}, {"b", color.b}, {"a", color.a}});
}

void CustomItem::ReportUnknown(std::string_view what, const Json& value) {
    Log::Warning("Stored customization \"{}\" cannot be {:.60}: showing the factory's", what, value.ToText());
}

}  // namespace KorvelStudios::Vehicles::Customs
