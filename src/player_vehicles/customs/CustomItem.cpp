/*
 * Stands between an item's saved data and the code that shows it. Load keeps the data and the
 * factory values, reports damaged entries, then lets the derived item prepare and show itself.
 * Reads go through Stored, which replaces damaged values without altering the data, and writes go
 * through Edit.
 */
#include "player_vehicles/customs/CustomItem.h"

#include "engine/core/Log.h"

namespace KorvelStudios::Vehicles::Customs {

using namespace engine;

void CustomItem::Load(Json data, std::function<void()> adopt) {
    data_ = std::move(data);
    factory_ = NewData();
    adopt_ = std::move(adopt);
    for (const std::string& key : factory_.Keys())
        if (IsDamaged(key)) ReportUnknown(key, data_[key]);
    // Comes after the data and factory values are in place, as Prepare and Reload read them
    // through Stored.
    Prepare();
    Reload();
}

bool CustomItem::IsDamaged(std::string_view key) const {
    return factory_.Has(key) && !IsSound(data_, factory_, key);
}

bool CustomItem::IsSound(const Json& stored, const Json& factory, std::string_view key) const {
    if (!stored.Has(key)) return true;
    const Json value = stored[key], model = factory[key];
    // The type is checked first, so CanShow only sees real numbers.
    if (value.Type() != model.Type()) return false;
    if (value.IsNumber()) return CanShow(key, value.AsFloat());
    // Goes by the factory's members, so extra stored ones are ignored. One bad member spoils the
    // whole: a colour whose "g" is text is replaced entirely, not just its "g".
    return std::ranges::all_of(model.Keys(), [&](const std::string& member) { return IsSound(value, model, member); });
}

Json CustomItem::Stored(std::string_view key) const {
    return IsDamaged(key) ? factory_[key] : data_[key];
}

Color CustomItem::StoredColor(std::string_view key) const {
    const Json color = Stored(key);
    return {color["r"].AsFloat(), color["g"].AsFloat(), color["b"].AsFloat(), color["a"].AsFloat()};
}

Json CustomItem::Edit() {
    // The exchange empties adopt_ before the call, so the data is adopted at most once per Load,
    // however often Edit is used.
    if (adopt_) std::exchange(adopt_, {})();
    return data_.AsObject();
}

Json CustomItem::ToJson(Color color) {
    return Json::Object({{"r", color.r}, {"g", color.g}, {"b", color.b}, {"a", color.a}});
}

void CustomItem::ReportUnknown(std::string_view what, const Json& value) {
    // The value's text is cut to 60 characters.
    Log::Warning("Stored customization \"{}\" cannot be {:.60}: showing the factory's", what, value.ToText());
}

}  // namespace KorvelStudios::Vehicles::Customs
