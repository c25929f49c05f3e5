/*
 * Builds the row of bonus badges for a receipt's pay column and hands them to the JobBonusUI on
 * that row.
 */
#include "content/jobs/ReceiptParts.h"

namespace content::ReceiptParts {

KorvelStudios::JobBonusUI& AddBonuses(Widget parent) {
    // The minimum height keeps the row's place in the column even with no badge showing.
    const Widget badges = parent.Row("bonuses", 8.f).Align(kCenter).MinSize(0.f, 32.f);
    const auto badge = [&](std::string name, engine::ui::Sprite icon, std::string_view text) {
        const Widget chip = badges.Row(std::move(name), 6.f).Padding({12.f, 4.f}).Plate(Colors().sunken, kRound);
        chip.Icon(std::move(icon), 20.f).Tint(Colors().accent);
        chip.Label(text, Type::Caption).Tint(Colors().text);
        return chip;
    };
    auto& bonuses = badges.Add<KorvelStudios::JobBonusUI>();
    bonuses.connectionBonus = badge("online", "wifi", "Online +20%");
    bonuses.vehicleBonus = badge("vehicle", "directions_car", "");
    return bonuses;
}

}  // namespace content::ReceiptParts
