/*
 * Builds the rewards page: a header, three tabs and a content column for each, filled with prize
 * tiles, social pages and a task. BuildRewardsHub adds the PremiosUI component first, stores the
 * tabs and columns in its fields, and lets the helpers wire their buttons to its methods. Control
 * comes back through the click handlers, several of which hold a plain reference to the component
 * and so count on it living as long as its buttons. The main menu and the pass are found through
 * their Instance when a click comes.
 */
#include "content/progression/ProgressionWidgets.h"
#include "engine/platform/Device.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "progression/codes/CheatTest.h"
#include "progression/codes/UserCheatCode.h"
#include "progression/pass/PasseUI.h"
#include "progression/rewards/PremiosUI.h"
#include "shell/menu/MainMenu.h"
#include "shell/ui/UITab.h"

using namespace engine;
using namespace KorvelStudios;

namespace content {
namespace {

/// A tile of the rewards tab: what it is, and the button that opens it.
Widget AddFeature(Widget grid, std::string name, ui::Sprite icon, Color color, std::string_view title,
                  std::string_view caption, std::function<void()> open) {
    const Widget tile = grid.Tile(std::move(name)).Spacing(12.f);
    tile.Emblem(std::move(icon), color, 72.f);
    tile.Label(title, Type::Heading);
    // The caption takes up the spare room, which keeps the button at the foot of the tile when
    // captions differ in length.
    tile.Label(caption, Type::Caption).Grow();
    tile.Button("open", "Abrir", Look::Secondary, "arrow_forward").OnClick(std::move(open));
    return tile;
}

// The UserCheatCode component goes on the hub's own object and the button keeps a plain reference
// to it, so it must stay there while the row can be clicked. The field is held as a Ref and tested
// at each click; if it is gone, the click does nothing.
void AddCodeField(Widget content, PremiosUI& hub) {
    auto& codes = hub.object().Add<UserCheatCode>();
    const Widget row = content.Row("code", kGap).Padding({kGap, 12.f}).Plate(Colors().raised, 14.f);
    row.Emblem("confirmation_number", Colors().positive, kTouchSize);
    const Widget words = row.Column("words", 0.f).Width(280.f);
    words.Label("Tem um código?", Type::Heading);
    words.Label("Digite e resgate seu presente.", Type::Caption);
    const Ref<ui::InputField> field = row.Field("field", "Código", 32).Grow().As<ui::InputField>();
    row.Button("redeem", "Resgatar", Look::Positive, "redeem").OnClick([&codes, field] {
        // Passes the field itself rather than its text, so reading it, and any clearing, is left
        // to ApplyCheat.
        if (field) codes.ApplyCheat(&*field);
    });
}

/// In the editor: the developers' codes, which work on their listed devices only.
void AddDeveloperCodes(Widget content, PremiosUI& hub) {
    // No reference is kept, because the button below calls a static method.
    hub.object().Add<CheatTest>();
    const Widget row = content.Row("developer", kGap).Padding({kGap, 12.f}).Plate(Colors().raised, 14.f);
    row.Emblem("code", Colors().info, kTouchSize);
    row.Label("Desenvolvedor", Type::Heading).Width(280.f);
    const Ref<ui::InputField> field = row.Field("field", "Código de desenvolvedor", 32).Grow().As<ui::InputField>();
    row.Button("apply", "Aplicar", Look::Secondary, "build").OnClick([field] {
        if (!field) return;
        // The text is read before the field is cleared, and the field is cleared whatever came of
        // the code.
        CheatTest::ApplyCheat(field->GetText());
        field->SetText("");
    });
}

// openPass is tested while the tiles are built, not on a click, so it has to be set before this
// runs or the pass tile is missing. Each tile grows, so two or three of them share the row.
void AddPrizes(Widget content, PremiosUI& hub) {
    const Widget grid = content.Row("features", kGap).Stretch();
    AddFeature(grid, "calendar", "event", Colors().accent, "Calendário", "Dinheiro todo dia, por sete dias seguidos.",
               [&hub] { hub.OpenDailyRewards(); })
        .Grow();
    AddFeature(grid, "wheel", "casino", Colors().positive, "Roleta", "Gire e ganhe dinheiro, experiência e giros.",
               [&hub] { hub.OpenRoleta(); })
        .Grow();
    if (hub.openPass)
        AddFeature(grid, "pass", "military_tech", Colors().info, "Passe", "Prêmios a cada 400 pontos de experiência.",
                   [&hub] { hub.openPass(); })
            .Grow();
    AddCodeField(content, hub);
    if (Device::IsEditor()) AddDeveloperCodes(content, hub);
}

// The rows differ only in name, icon, title and the method passed as a member pointer, which the
// button calls on the hub. The names "premioValue" and "check" repeat in each row, so a search by
// name has to start from the row.
Widget AddSocialRow(Widget content, std::string name, ui::Sprite icon, std::string_view title,
                    void (PremiosUI::*open)(), PremiosUI& hub) {
    const Widget row = content.Row(std::move(name), kGap).Padding({kGap, 12.f}).Plate(Colors().raised, 14.f);
    row.Emblem(std::move(icon), Colors().accent, kTouchSize);
    const Widget words = row.Column("words", 0.f).Grow();
    words.Label(title, Type::Heading);
    words.Label("", Type::Body).Named("premioValue").As<ui::Text>().SetRichText(true);
    row.Icon("check_circle", 36.f).Named("check").Tint(Colors().positive);
    row.Button("open", "Abrir página", Look::Secondary, "open_in_new").OnClick(hub, open);
    return row;
}

void AddSocial(Widget content, PremiosUI& hub) {
    content.Label("Visite as páginas do jogo e ganhe uma recompensa em cada uma.", Type::Caption);
    AddSocialRow(content, "instagram", "photo_camera", "Fotos", &PremiosUI::OpenInstagram, hub);
    AddSocialRow(content, "youtube", "smart_display", "Vídeos", &PremiosUI::OpenYoutube, hub);
    AddSocialRow(content, "facebook", "forum", "Comunidade", &PremiosUI::OpenFacebook, hub);
}

// The row takes its name from PremiosUI::kEnergyTask, so the name here and the constant cannot
// drift apart. It starts out locked: the badge shows, while the claim button and the check mark
// are built hidden.
void AddTasks(Widget content) {
    const Widget row = content.Row(PremiosUI::kEnergyTask, kGap).Padding({kGap, 12.f}).Plate(Colors().raised, 14.f);
    row.Emblem("local_shipping", Colors().info, kTouchSize);
    const Widget words = row.Column("words", 4.f).Grow();
    words.Label(
        "Repare 15 postes num só trabalho contra o relógio e ganhe o caminhão da NRV Energia (resgate na loja)");
    words.Label("", Type::Caption).Named("status");
    row.Badge("state", "Bloqueada", Look::Secondary);
    row.Button("claim", "Resgatar", Look::Positive, "redeem").Hidden();
    row.Icon("check_circle", 36.f).Named("check").Tint(Colors().positive).Hidden();
}

}  // namespace

void BuildRewardsHub(Widget sheet) {
    // Captures nothing, because the page needs it before the hub exists; it looks the hub up at
    // each call instead. Without a hub it returns before touching the menu, and otherwise the hub
    // closes before the menu opens.
    const auto close = [] {
        if (!PremiosUI::Instance) return;
        PremiosUI::Instance->Close();
        if (MainMenu::Instance) MainMenu::Instance->OpenWithoutReload();
    };
    const Widget screen = sheet.Page("PremiosUI", {}, close);
    auto& hub = screen.Add<PremiosUI>();
    // Set before AddPrizes runs, which would otherwise leave out the pass tile. A click while
    // there is no PasseUI instance does nothing.
    hub.openPass = [] {
        if (Game::Passe::PasseUI::Instance) Game::Passe::PasseUI::Instance->Open();
    };
    const Widget body = screen.Child("body");

    const Widget header = body.Row("header");
    header.Emblem("redeem", Colors().accent);
    header.Label("Prêmios", Type::Title).Grow();
    header.IconButton("close", "close").OnClick(close);

    const Widget tabs = body.Tabs("tabs");
    hub.premiosTab = tabs.Tab("premios", "Prêmios", "redeem");
    hub.socialTab = tabs.Tab("social", "Social", "groups");
    hub.tarefasTab = tabs.Tab("tarefas", "Tarefas", "local_shipping");

    // The three columns fill the same group and so lie over one another. None is hidden here;
    // showing one at a time is left to the hub, which gets each column as well as its tab.
    const Widget contents = body.Group("contents").Grow();
    const Widget prizes = contents.Column("premios").Fill();
    const Widget social = contents.Column("social", 12.f).Fill();
    const Widget tasks = contents.Column("tarefas").Fill();
    hub.premiosContent = prizes;
    hub.socialContent = social;
    hub.tarefasContent = tasks;
    AddPrizes(prizes, hub);
    AddSocial(social, hub);
    AddTasks(tasks);
}

}  // namespace content
