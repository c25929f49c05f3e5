/*
 * Shows the bonus badges and pays by them: Apply looks at which badges are active, so ShowBonusUI,
 * which hides the vehicle's, has to run before ShowVehicleBonus.
 */
#include "jobs_world/jobs/JobBonusUI.h"

#include <fmt/format.h>

#include "engine/data/Format.h"
#include "engine/ui/Text.h"
#include "shell/network/InternetStatus.h"

using namespace engine;

namespace KorvelStudios {
namespace {

constexpr float kOnlineFactor = 1.2f;

}  // namespace

void JobBonusUI::ShowBonusUI() {
    connectionBonus->SetActive(InternetStatus::IsConnected());
    vehicleBonus->SetActive(false);
}

void JobBonusUI::ShowVehicleBonus(VehicleJob::VehicleBonus target_vehicleBonus) {
    const float share = vehicleMultiplier_ = target_vehicleBonus.multiplier;
    vehicleBonus->SetActive(target_vehicleBonus.HasBonus());
    // A share of 0.5 reads "+50%"; a share of 1 doubles the amount and reads as X2.
    vehicleBonus->GetInChildren<ui::Text>()->SetText(share >= 1.f ? "+ X" + FormatNumber(share + 1.f)
                                                                  : fmt::format("+{}%", RoundToInt(share * 100.f)));
}

int JobBonusUI::Apply(int amount) const {
    if (connectionBonus->ActiveSelf()) amount = RoundToInt(float(amount) * kOnlineFactor);
    // Builds on the online bonus: 1000 becomes 1200, and a share of 0.5 makes it 1800.
    if (vehicleBonus->ActiveSelf()) amount += RoundToInt(float(amount) * vehicleMultiplier_);
    return amount;
}

}  // namespace KorvelStudios
