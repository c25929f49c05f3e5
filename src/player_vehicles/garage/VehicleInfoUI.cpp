/*
 * Rates a vehicle on show from its own components and draws the result as four bars and a set of
 * bonus icons. ShowVehicleInfo drives it: it opens the panel, remembers the vehicle, fetches its
 * car, tank and job, and passes them through RatingsOf to the bars. ShowBonus also keeps a copy of
 * the bonus, from which BonusPopupInfo later builds its dialog text. The widgets of the bars are
 * looked up once on creation, so that has to happen before a vehicle is shown.
 */
#include "player_vehicles/garage/VehicleInfoUI.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/data/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "player_vehicles/fuel/FuelSystem.h"
#include "shell/ui/UIDialog.h"
#include "vehicle/body/CarController.h"
#include "vehicle/body/Wheel.h"

using namespace engine;

namespace KorvelStudios {

namespace {

using JobType = VehicleJob::VehicleJobType;
using BonusType = VehicleJob::VehicleBonusType;

/// Ratings are shown as tenths.
constexpr float kRatingScale = 10.f;

// A fixed value for each job type. Some exceed 1: a Furgao at 1.2 fills its bar completely while
// the number beside it reads 12. Comum leaves the switch and shares 0.5 with values outside the
// enum; without a default label, compilers can warn when a new type is not handled.
float CargoRating(JobType type) {
    switch (type) {
        case JobType::Mini: return 0.2f;
        case JobType::Pickup: return 1.0f;
        case JobType::PickupFamilly: return 0.9f;
        case JobType::Furgao: return 1.2f;
        case JobType::Caminhao: return 1.5f;
        case JobType::Comum: break;
    }
    return 0.5f;
}

/// Halves go to the even neighbour: 12.5 is 12.
int Percent(float multiplier) {
    return int(std::nearbyint(double(multiplier) * 100.0));
}

std::string Amount(float multiplier) {
    if (multiplier < 1.f) return fmt::format("{}%", Percent(multiplier));
    return "X" + FormatNumber(multiplier + 1.f);
}

// The endings start with a space because BonusMessage joins them directly to the amount.
const char* Ending(BonusType type) {
    switch (type) {
        case BonusType::EveryoneMoney: return " em ganhos de dinheiro";
        case BonusType::EveryoneJob: return " de dinheiro em todos os Trabalhos";
        case BonusType::Taxi: return " de dinheiro em Taxi";
        case BonusType::ObjectDelivery: return " de dinheiro em Entregas";
        case BonusType::FoodDelivery: return " de dinheiro em entregas de Fast Food";
        case BonusType::Xp: return " em ganhos de XP";
        case BonusType::None: break;
    }
    return "";
}

// The parent is dereferenced unchecked, so ShowBonus returns before the lookup when bonusParent is
// not set. No match gives an empty reference, which ShowBonus skips.
Ref<SceneObject> FindBonusIcon(const Ref<Transform>& parent, std::string_view name) {
    for (Transform* child : parent->Children())
        if (child->object().Name() == name) return child->object();
    return {};
}

}  // namespace

// Without a parent the widgets stay empty and Show passes over them. The number and the slider are
// searched for among inactive objects too, so a bar that starts hidden is still wired up.
void VehicleInfoUI::VehicleInfoItem::Initialize() {
    if (!parent) return;
    for (Transform* child : parent->transform().Children()) {
        if (child->object().Name() == "icon") icon = child->object().Get<ui::Image>();
        if (child->object().Name() == "number") note = child->object().GetInChildren<ui::Text>(Inactive::Include);
    }
    slider = parent->GetInChildren<ui::Slider>(Inactive::Include);
}

// A rating of 1.2 sets the bar to 1 and the number to 12; a negative one empties the bar but keeps
// its sign in the number.
void VehicleInfoUI::VehicleInfoItem::Show(float rating) const {
    if (slider) slider->SetValueWithoutNotify(std::clamp(rating, 0.f, 1.f));
    if (note) note->SetText(FormatNumber(rating * kRatingScale, "0.0"));
}

// Open and Close use the panel without a check, so the fallback to this object must be in place
// before either is called.
void VehicleInfoUI::OnCreate() {
    if (!panel) panel = object();
    InitializeItems();
}

void VehicleInfoUI::InitializeItems() {
    for (VehicleInfoItem* item : {&gasEconomic, &speed, &controls, &cargo}) item->Initialize();
}

// The comments below follow one car through the sums: mass 1500, torque 300, ABS and TCS both 0.5,
// rear grip 1.1.
VehicleInfoUI::Ratings VehicleInfoUI::RatingsOf(const Vantor::CarController& car, const FuelSystem& fuel,
                                                const VehicleJob& job) {
    const float mass = car.RB().Mass(), torque = car.Engine.MaxMotorTorque;
    Ratings ratings;
    ratings.economy = fuel.economyLevel;
    ratings.cargo = CargoRating(job.vehicleJobType);
    // 300 / 1500 * 3 gives 0.6. The floor of 0.1 keeps a sliver of bar for the weakest engine.
    ratings.speed = std::max(torque / mass * 3.f, 0.1f);

    // More mass per unit of torque rates higher here: 1500 / 300 / 10 gives 0.5. Each aid set
    // above 0.1 adds a tenth of its setting, so two at 0.5 bring it to 0.6.
    float handling = mass / torque / 10.f;
    if (car.Steer.ABS > 0.1f) handling += car.Steer.ABS * 0.1f;
    if (car.Steer.TCS > 0.1f) handling += car.Steer.TCS * 0.1f;
    // The grip of a rear tyre when it slides sideways.
    constexpr std::size_t kRearWheel = 2;
    // With fewer than three wheels the grip falls back to 0.8, which adds nothing in the next
    // step.
    const float grip =
        car.Wheels.size() > kRearWheel ? car.Wheels[kRearWheel]->WheelCollider().sidewaysFriction.extremumValue : 0.8f;
    // Grip from 0.8 to 2.3 is mapped to a gain of 0 to 0.5. A grip of 1.1 adds 0.1, so the example
    // ends at 0.6 - 0.5 + 0.1 = 0.2. The sum is not clamped here; Show limits the bar.
    ratings.handling = handling - 0.5f + std::clamp((grip - 0.8f) / 1.5f, 0.f, 1.f) * 0.5f;
    return ratings;
}

void VehicleInfoUI::ShowVehicleInfo(Vantor::VehicleController& vehicle) {
    Open();
    targetVehicle = vehicle;
    const Ref<Vantor::CarController> car = vehicle.object().Get<Vantor::CarController>();
    const Ref<FuelSystem> fuel = vehicle.object().Get<FuelSystem>();
    const Ref<VehicleJob> job = vehicle.object().Get<VehicleJob>();
    // Checked before the icons and bars are written, so a vehicle lacking one of the three changes
    // none of them.
    if (!car || !fuel || !job) throw std::logic_error("a vehicle on show needs a car, a tank and a job");

    ShowBonus(job->vehicleBonus);
    const Ratings ratings = RatingsOf(*car, *fuel, *job);
    gasEconomic.Show(ratings.economy);
    speed.Show(ratings.speed);
    controls.Show(ratings.handling);
    cargo.Show(ratings.cargo);
}

// Rates the remembered vehicle afresh, so changes to its engine or tyres show up. Close does not
// forget the vehicle, so a call after it opens the panel again.
void VehicleInfoUI::UpdateVehicleInfoUI() {
    if (targetVehicle) ShowVehicleInfo(*targetVehicle);
}

void VehicleInfoUI::Open() {
    panel->SetActive(true);
    isOpen = true;
}

void VehicleInfoUI::Close() {
    panel->SetActive(false);
    isOpen = false;
}

// Fills only the references that are still empty: icons assigned beforehand are kept, and one that
// was not found is searched for again at the next bonus.
void VehicleInfoUI::CheckBonusObjs() {
    if (!food_bonus) food_bonus = FindBonusIcon(bonusParent, "delivery_food");
    if (!delivery_obj_bonus) delivery_obj_bonus = FindBonusIcon(bonusParent, "delivery_obj");
    if (!taxi_bonus) taxi_bonus = FindBonusIcon(bonusParent, "taxi");
    if (!money_bonus) money_bonus = FindBonusIcon(bonusParent, "money");
    if (!xp_bonus) xp_bonus = FindBonusIcon(bonusParent, "xp");
}

void VehicleInfoUI::ShowBonus(const VehicleJob::VehicleBonus& bonus) {
    // Copied before the parent check, so the dialog can explain the bonus even where there are no
    // icons.
    shownBonus_ = bonus;
    if (!bonusParent) return;
    CheckBonusObjs();
    const bool any = bonus.multiplier > 0.f;
    const BonusType type = bonus.type;
    // EveryoneJob lights the food, delivery and taxi icons together; the other types light one,
    // and None lights none. A multiplier of 0 or less hides them all, whatever the type.
    const std::pair<Ref<SceneObject>, bool> icons[] = {
        {food_bonus, type == BonusType::FoodDelivery || type == BonusType::EveryoneJob},
        {delivery_obj_bonus, type == BonusType::ObjectDelivery || type == BonusType::EveryoneJob},
        {taxi_bonus, type == BonusType::Taxi || type == BonusType::EveryoneJob},
        {money_bonus, type == BonusType::EveryoneMoney},
        {xp_bonus, type == BonusType::Xp},
    };
    const std::string label = BonusLabel(bonus.multiplier);
    for (const auto& [icon, matches] : icons) {
        if (!icon) continue;
        icon->SetActive(any && matches);
        if (const Ref<ui::Text> text = icon->GetInChildren<ui::Text>(Inactive::Include)) text->SetText(label);
    }
}

// The form changes at exactly 1: 0.99 gives "+99%", while 1 gives "+ X2". Rounding comes after the
// choice, so 0.999 still reads "+100%".
std::string VehicleInfoUI::BonusLabel(float multiplier) {
    if (multiplier < 1.f) return fmt::format("+{}%", Percent(multiplier));
    return "+ X" + FormatNumber(multiplier + 1.f);
}

std::string VehicleInfoUI::BonusMessage(const VehicleJob::VehicleBonus& bonus) {
    if (bonus.type == BonusType::None) return "";
    return "Bônus de " + Amount(bonus.multiplier) + Ending(bonus.type);
}

// Works from the copy kept by ShowBonus, so it does not touch the vehicle, which may have been
// replaced since.
void VehicleInfoUI::BonusPopupInfo() {
    UIDialog::RequestShowDialog("Bônus", BonusMessage(shownBonus_));
}

}  // namespace KorvelStudios
