/*
 * Loads a car's customs from its save and hands each item its own entry. OnCreate shows the
 * factory look, and after a short wait Load picks the source, the debug preference or the
 * VehicleData, and ReloadCustoms passes the entries through LoadItem. Where a stored value is not
 * an object, the items work on factory values beside it, and a callback handed to them lets those
 * values take its place.
 */
#include "player_vehicles/customs/VehicleCustomsManager.h"

#include "engine/core/Log.h"
#include "engine/platform/Preferences.h"
#include "player_vehicles/garage/VehicleData.h"

namespace KorvelStudios::Vehicles::Customs {

using namespace engine;

namespace {

constexpr float kLoadDelay = 0.1f;  ///< seconds of game time

void ReportNotAnObject(std::string_view place) {
    Log::Warning("Stored \"{}\" is not an object: showing factory values", place);
}

}  // namespace

void VehicleCustomsManager::OnCreate() {
    for (CustomMaterial* paint :
         std::initializer_list<CustomMaterial*>{&BodyPaint, &wheelsPaint, &glassColor, &brakePaint})
        paint->vehicleMaterial = materialManager;
    if (wheels.CanModify()) wheels.SetDefaultWheelSize();
    for (const auto& set : ActivePartSets()) set->part.EnableOnlyDefaultPart();
}

void VehicleCustomsManager::Start() {
    Run(LoadSoon());
}

void VehicleCustomsManager::OnDestroy() {
    suspensions.Destroy();
}

Routine VehicleCustomsManager::LoadSoon() {
    co_await Seconds(kLoadDelay);
    Load();
}

std::vector<Ref<CustomsEnableObjects>> VehicleCustomsManager::ActivePartSets() {
    // Searched once, so a set added later is not found. Whether a set is switched on is checked at
    // each call, on a copy that leaves this list whole.
    if (!customsEnableObjects_)
        customsEnableObjects_ = object().GetAllInChildren<CustomsEnableObjects>(Inactive::Include);
    auto sets = *customsEnableObjects_;
    std::erase_if(sets, [](const auto& set) { return !set || !set->object().ActiveSelf(); });
    return sets;
}

std::string VehicleCustomsManager::PreferenceKey() const {
    return "CAR_DEBUG_DATA" + object().Name();
}

void VehicleCustomsManager::Load() {
    data = Json::Object();
    adoptData_ = {};
    const Ref<VehicleData> vehicle = object().Get<VehicleData>();
    if (debug) {
        const Json stored = Json::Parse(Preferences::GetString(PreferenceKey(), "{}"));
        preferenceDamaged_ = !stored.IsObject();
        if (preferenceDamaged_) {
            ReportNotAnObject(PreferenceKey());
            // Until this runs, Save leaves the damaged text as it is.
            adoptData_ = [this] { preferenceDamaged_ = false; };
        } else {
            data = stored;
        }
    } else if (vehicle && vehicle->data.IsObject()) {
        Json entry = vehicle->data;
        if (entry.Has("customs") && !entry["customs"].IsObject()) {
            ReportNotAnObject("customs");
            // data is still empty here, so the callback relies on Json copies sharing one object
            // to attach what ReloadCustoms puts in afterwards.
            adoptData_ = [entry, customs = data]() mutable { entry.Set("customs", customs); };
        } else {
            data = entry["customs"].AsObject();
        }
    }
    ReloadCustoms();
}

void VehicleCustomsManager::Load(Json customs) {
    data = std::move(customs);
    // The callback of an earlier Load would attach data that is no longer in use.
    adoptData_ = {};
    ReloadCustoms();
}

void VehicleCustomsManager::ReloadCustoms() {
    // A fitted body kit asks for its width again.
    suspensions.frontWheels.bodyOffsetX = suspensions.rearWheels.bodyOffsetX = 0.f;
    LoadItem(suspensions, "suspensions");
    LoadItem(plate, "plate");
    if (wheels.CanModify()) LoadItem(wheels, "wheels");
    LoadItem(AudioSystem, "AudioSystem");
    // Comes after the reset of bodyOffsetX, which would otherwise wipe a width asked for while the
    // parts are shown.
    for (const auto& set : ActivePartSets()) LoadItem(set->part, set->mainKey);
    LoadItem(BodyPaint, "BodyPaint");
    LoadItem(glassColor, "glassColor");
    LoadItem(wheelsPaint, "wheelsPaint");
    LoadItem(brakePaint, "brakePaint");
}

void VehicleCustomsManager::LoadItem(CustomItem& item, const std::string& key) {
    // A missing entry is added to data at once, whereas a damaged one stays there until the
    // callback below replaces it.
    if (!data.Has(key)) data.Set(key, item.NewData());
    if (data[key].IsObject()) return item.Load(data[key], adoptData_);
    ReportNotAnObject(key);
    const Json factory = item.NewData();
    item.Load(factory, [customs = data, key, factory]() mutable { customs.Set(key, factory); });
}

VehicleCustomsManager::Items VehicleCustomsManager::GetItens() {
    Items items{{"AudioSystem", AudioSystem}, {"wheels", wheels},
                {"suspensions", suspensions}, {"BodyPaint", BodyPaint},
                {"glassColor", glassColor},   {"wheelsPaint", wheelsPaint},
                {"brakePaint", brakePaint},   {"plate", plate}};
    for (const auto& set : ActivePartSets()) {
        // The fixed names count too, so a set with the key "wheels" throws as well.
        if (!items.emplace(set->mainKey, set->part).second)
            throw std::logic_error(fmt::format("two customs items have the key \"{}\"", set->mainKey));
    }
    return items;
}

void VehicleCustomsManager::Save() const {
    // Does nothing without debug, where data does not come from the preference.
    if (debug && data.IsObject() && !preferenceDamaged_) Preferences::SetString(PreferenceKey(), data.ToText());
}

}  // namespace KorvelStudios::Vehicles::Customs
