/*
 * Builds the page of the pass, with a summary of the level and progress above a scrolling list of
 * rewards. BuildPass puts PasseUI on the page first, since the summary and the list both store
 * their widgets in its fields. The list gets a single hidden row as its template. RegisterPass
 * supplies the database under its asset name along with the screen.
 */
#include "content/progression/ProgressionWidgets.h"
#include "content/ui/RootScreens.h"
#include "engine/core/Assets.h"
#include "engine/platform/Device.h"
#include "engine/ui/Slider.h"
#include "progression/pass/PasseDatabase.h"
#include "progression/pass/PasseUI.h"
#include "progression/rewards/PremiosUI.h"
#include "shell/ui/UIList.h"

using namespace engine;
using namespace KorvelStudios;
using namespace KorvelStudios::Game::Passe;

namespace content {
namespace {

// Makes the list's template row. Both badges start hidden, and so does the row, so it does not
// show up as a reward itself.
Widget RungRow(Widget rows) {
    const Widget row = rows.ListRow("rung", "payments", "Prêmio");
    row.Child("icon").Tint(Colors().accent);
    row.Badge("get_effect", "Resgatar", Look::Primary).Hidden();
    row.Badge("picked_bg", "Resgatado", Look::Positive).Hidden();
    const Widget number = row.Panel("level", Colors().sunken, kRound).Size(48.f, 48.f);
    number.Label("", Type::Strong).Named("number").Fill().Align(kCenter);
    return row.Hidden();
}

void AddProgress(Widget body, PasseUI& pass) {
    const Widget summary = body.Row("summary").Padding({kGap, 12.f}).Plate(Colors().raised, 14.f);
    summary.Emblem("military_tech", Colors().info, kTouchSize);
    const Widget words = summary.Column("words", 4.f).Grow();
    const Widget line = words.Row("line", 8.f);
    line.Label("Nível do passe", Type::Strong);
    pass.currentLevel = line.Label("", Type::Heading).Named("level").Tint(Colors().accent);
    pass.LevelsPercent = words.ProgressBar("progress", Colors().info, 10.f).As<ui::Slider>();
    words.Label("Cada 400 pontos de experiência abrem um prêmio.", Type::Caption);
    // These buttons exist only in the editor. One press adds 400 points, which by the caption
    // above is one reward's worth.
    if (Device::IsEditor()) {
        summary.Button("add_xp", "+400 Xp", Look::Quiet).OnClick([&pass] { pass.AddXP(400); });
        summary.Button("reset", "Zerar", Look::Danger).OnClick(pass, &PasseUI::ResetPass);
    }
}

void BuildPass(Widget sheet) {
    // Page wants its close action before PasseUI can be added to the page, so the action looks the
    // instance up when it is pressed and does nothing if there is none.
    const auto close = [] {
        if (PasseUI::Instance) PasseUI::Instance->Close();
    };
    const Widget screen = sheet.Page("PasseUI", "Passe", close);
    auto& pass = screen.Add<PasseUI>();
    const Widget body = screen.Child("body");
    AddProgress(body, pass);
    const Widget rows = body.Scroll("rungs").Spacing(8.f);
    // The list component sits on the scroll's outer object, while its content is the inner widget
    // that holds the rows.
    auto& list = rows.Parent().Add<UIList>();
    list.content = rows.As<Transform>();
    list.itemRef = RungRow(rows).As<UIListItem>();
    pass.list = list;
}

}  // namespace

void RegisterPass() {
    Assets::Register<PasseDatabase>(PasseDatabase::kAssetName, [] { return PasseDatabase::Shipped(); });
    AddRootScreen(Sheet::Popups, BuildPass);
}

}  // namespace content
