#pragma once

#include "content/ui/ShellScreens.h"
#include "content/ui/Widget.h"
#include "engine/ui/Text.h"
#include "jobs_world/jobs/JobBonusUI.h"

/// What every job's receipt shares, for any receipt with `totalMoney`, `totalXp`, `bonusMoney2X`, `bonusXp2X`,
/// `RewardAdButton`, `RewardedIndicator`, `ShowAd_Get2X` and `ConfirmClose`.
namespace content::ReceiptParts {

/// A receipt's modal card: its header with the job's emblem, the title and the player's money, and the row below it for
/// the job's own lines and the pay column.
template <class Receipt>
struct Frame {
    Receipt& receipt;
    Widget screen, box, emblem, columns;
};

template <class Receipt>
Frame<Receipt> AddFrame(Widget parent, std::string name, engine::ui::Sprite icon, engine::Color tint,
                        std::string_view title) {
    const Widget screen = parent.Modal(std::move(name), 976.f).Hidden();
    auto& receipt = screen.Add<Receipt>();
    const Widget box = screen.Child("panel").Spacing(kMargin);
    const Widget header = box.Row("header");
    const Widget emblem = header.Emblem(std::move(icon), tint);
    header.Label(title, Type::Title).Grow();
    receipt.playerInfo = BuildPlayerAndMoneyInfo(header);
    return {receipt, screen, box, emblem, box.Row("columns").Stretch()};
}

/// The badges of the online and the vehicle bonus, which `JobBonusUI` shows or hides.
KorvelStudios::JobBonusUI& AddBonuses(Widget parent);

/// The column that says what the job paid: money, experience and the bonus badges.
template <class Receipt>
KorvelStudios::JobBonusUI& AddPayColumn(Widget columns, Receipt& receipt) {
    const Widget pay = columns.Tile("pay").Width(336).Spacing(4.f).Align(kCenter);
    pay.Label("VOCÊ RECEBEU", Type::Overline);
    receipt.totalMoney = pay.Label("", Type::Display).Named("money").Tint(Colors().positive);
    receipt.totalXp = pay.Label("", Type::Heading).Named("xp").Tint(Colors().info);
    pay.Spacer(8.f);
    return AddBonuses(pay);
}

/// The advert that pays again with its mark once it has, and "Continuar", which the back key also presses.
template <class Receipt>
void AddButtons(Widget screen, Widget box, Receipt& receipt) {
    const Widget buttons = box.Row("buttons");
    const Widget offer =
        buttons.Button("double", "Dobrar:", Look::Positive, "smart_display").OnClick(receipt, &Receipt::ShowAd_Get2X);
    const engine::Color ink = offer.Child("label").template As<engine::ui::Text>().GetColor();
    receipt.RewardAdButton = offer;
    receipt.bonusMoney2X = offer.Label("", Type::Strong).Tint(ink);
    receipt.bonusXp2X = offer.Label("", Type::Strong).Tint(ink);

    const Widget done = buttons.Row("doubled", 8.f).Align(kCenter).Height(kTouchSize);
    done.Icon("check_circle").Tint(Colors().positive);
    done.Label("Pagamento em dobro!", Type::Strong).Tint(Colors().positive);
    receipt.RewardedIndicator = done;

    buttons.Spacer();
    buttons.Button("close", "Continuar", Look::Primary)
        .Width(336)
        .FocusFirst()
        .OnClick(receipt, &Receipt::ConfirmClose);
    screen.OnCancel(receipt, &Receipt::ConfirmClose);
}

}  // namespace content::ReceiptParts
