/*
 * Builds three screens around the player's account: signing in, choosing between two differing
 * saves, and a list of records. The first two attach a controller to a group on the sheet, store
 * widgets in its fields and connect the buttons to its methods, so what happens after a press is
 * up to the controller. The records are read from the account service each time their screen
 * opens, on a canvas of its own that is destroyed on closing.
 */
#include "content/shell/ShellPanels.h"

#include "content/shell/Emblems.h"
#include "content/ui/Postcard.h"
#include "content/ui/RootScreens.h"
#include "engine/core/Tween.h"
#include "engine/data/Format.h"
#include "engine/platform/Device.h"
#include "kits/account/AccountService.h"
#include "shell/social/ConflictSaveGameUI.h"
#include "shell/social/SocialRanking.h"
#include "shell/social/WelcomeLoginScreen.h"

using namespace engine;
using namespace KorvelStudios;

namespace content {

namespace {

struct Leaderboard {
    const char* id;
    const char* title;
    const char* icon;
    bool timed;  ///< the lowest score is the best
};

constexpr Leaderboard kLeaderboards[] = {
    {"tempo_120_km", "De 0 a 120 km/h", "speed", true},
    {"tempo_150_km", "De 0 a 150 km/h", "speed", true},
    {"postesreparados", "Postes reparados", "bolt", false},
};

// Finds both ends of the list in one pass, then lets the board's timed flag decide which one
// counts. With values 8450 and 9100, a timed board takes 8450 and any other takes 9100.
std::string BestScore(const Leaderboard& board) {
    using Account = kits::AccountService;
    const std::vector<Account::Score> scores = Account::Current().Scores(board.id, Account::TimeScope::AllTime);
    // Has to come before minmax, which has no defined result for an empty range.
    if (scores.empty()) return "Sem marca";
    const auto [lowest, highest] = std::ranges::minmax(scores, {}, &Account::Score::value);
    if (!board.timed) return FormatNumber(double(highest.value), "N0");
    // Timed values are turned into seconds here; were there 1000 units to a second, 8450 would
    // give 8.45.
    return FormatNumber(double(lowest.value) / SocialRanking::TimeUnitsPerSecond(), "0.###") + " s";
}

/// One of the two profiles on offer.
Widget AddSlot(Widget row, std::string name, std::string_view title, ui::Sprite icon, Color color) {
    const Widget slot = row.Card(std::move(name)).Width(400).Spacing(12);
    const Widget heading = slot.Row("heading");
    heading.Emblem(std::move(icon), color, kTouchSize);
    heading.Label(title, Type::Heading);
    slot.Divider();
    // Returns the label so that the caller can go on styling it, as the money line does. The text
    // starts empty, and the minimum height of 32 keeps the line's place until it is filled.
    const auto addFact = [&](const char* fact, const char* symbol, Type type) {
        constexpr float kIndent = 44.f;
        const Widget label = slot.Label("", type).Named(fact).Width(300).MinSize(0, 32);
        // A profile's name can be text that a player typed, so any markup in it is shown as plain
        // letters instead of being applied.
        label.As<ui::Text>().SetRichText(false);
        label.rect().SetAnchoredPosition({kIndent, 0});
        // Hung 44 to the left of its label, in the space left by moving the label 44 to the right.
        label.Icon(symbol, 26).Pin(kMiddleLeft, {-kIndent, 0}).Tint(Colors().muted);
        return label;
    };
    addFact("perfil_name", "person", Type::Strong);
    addFact("money", "payments", Type::Strong).Tint(Colors().positive);
    addFact("level", "star", Type::Strong);
    addFact("car_count", "directions_car", Type::Strong);
    addFact("saved_time", "schedule", Type::Caption);
    return slot;
}

}  // namespace

void BuildWelcomeScreen(Widget sheet) {
    const Widget screen = sheet.Group("WelcomeLoginScreen").Fill();
    auto& welcome = screen.Add<WelcomeLoginScreen>();
    // The group must be stored before the next line, which hides the screen through this field.
    welcome.canvasGroup = screen;
    welcome.canvasGroup->SetShown(false);
    Postcard::AddBackdrop(screen, 0);
    AddLogo(screen, 120).Pin(kCenter, {0, 176});

    const Widget card = screen.Menu("content").Card("card").Width(440).Pin(kBottom, {0, 40});
    const Widget loading = card.Row("connecting").Height(kTouchSize).Align(kCenter);
    // One full turn each second, without end. Linear easing keeps the speed even where one loop
    // meets the next; a curved one would make the ring hesitate once a turn.
    Tween::Spin(AddSpinner(loading, 32), {0, 0, -360}, 1.f).SetEase(Ease::Linear).SetLoops(-1);
    loading.Label("Conectando…", Type::Strong);
    welcome.loadingPanel = loading;

    const Widget signIn = card.Column("sign_in").Hidden();
    // Only a phone gets a button to try again.
    const char* advice =
        Device::IsMobile() ? "Entre para guardar uma cópia do seu progresso." : "Não foi possível abrir a sua conta.";
    signIn.Label(advice, Type::Caption).Align(kCenter);
    // Used for both phone systems, so the two buttons share caption, look and handler and differ
    // only in name. Both are built on every device and kept in separate fields; in this function
    // only the advice depends on Device::IsMobile().
    const auto addSignInButton = [&](std::string name) {
        return signIn.Button(std::move(name), "Entrar com a conta", Look::Primary, "login")
            .OnClick(welcome, &WelcomeLoginScreen::RequestLoginWithSocial);
    };
    welcome.androidSignIn = addSignInButton("android");
    welcome.iPhoneSignIn = addSignInButton("iphone");
    signIn.Button("guest", "Continuar como convidado").OnClick(welcome, &WelcomeLoginScreen::RequestLoginGuest);
    welcome.SignInPanel = signIn;

    const Widget signedIn = card.Column("signed_in");
    const Widget status = signedIn.Row("status", 8).Align(kCenter);
    status.Icon("check_circle", 22).Tint(Colors().positive);
    status.Label("Conta conectada. Boas-vindas!");
    signedIn.Button("start", "Começar", Look::Primary, "play_arrow")
        .OnClick(welcome, &WelcomeLoginScreen::StartGame)
        .FocusFirst();
    welcome.PlayerIsSignedPanel = signedIn;
}

void BuildConflictScreen(Widget sheet) {
    const Widget holder = sheet.Group("ConflictSaveGameUI").Fill();
    auto& conflict = holder.Add<ConflictSaveGameUI>();
    // Only this inner panel is hidden. The controller sits on the holder outside it, so hiding the
    // panel does not switch the controller off as well.
    const Widget panel = holder.Group("panel").Fill().Hidden();
    conflict.panel = panel;
    Postcard::AddBackdrop(panel, 0);
    panel.Panel("veil", Colors().page.WithAlpha(0.8f)).Fill();

    const Widget column = panel.Menu("content").Column("choice", 8).Align(kTop).Stretch(false);
    column.Label("Qual progresso você quer manter?", Type::Title);
    column.Label("A cópia da sua conta é diferente da que está aqui. A que você não escolher será substituída.")
        .Tint(Colors().muted);
    column.Spacer(kGap);

    const Widget slots = column.Row("slots", kMargin).Stretch();
    // Both slots come from AddSlot and repeat the same child names, as do their buttons, so a
    // search by name has to start from the slot and not from the row.
    const Widget local = AddSlot(slots, "local", "Neste aparelho", "devices", Colors().accent);
    local.Button("choose", "Manter este", Look::Secondary).OnClick(conflict, &ConflictSaveGameUI::SelectLocalData);
    conflict.localSaveItem = local;
    const Widget cloud = AddSlot(slots, "cloud", "Na nuvem", "cloud", Colors().info);
    cloud.Button("choose", "Usar o da nuvem", Look::Secondary).OnClick(conflict, &ConflictSaveGameUI::SelectCloudData);
    conflict.cloudSaveItem = cloud;
}

void ShowLeaderboards(std::function<void()> closed) {
    Assemble([&] {
        // One above the root canvas order, so that the records are drawn over the screen they were
        // opened from.
        const Widget canvas = Widget::Canvas("Leaderboards", kRootCanvasOrder + 1);
        // Captures by value because it runs after this function has returned. Cancel and the close
        // button share it, so `closed` is called on either path. It may be empty, and calling an
        // empty std::function would throw.
        const auto close = [object = Ref(canvas.object()), closed] {
            Destroy(object);
            if (closed) closed();
        };
        const Widget panel = canvas.Modal("screen").OnCancel(close).Child("panel");
        const Widget heading = panel.Row("heading");
        heading.Emblem("emoji_events", Colors().accent);
        heading.Label("Seus recordes", Type::Title);
        const Widget list = panel.Tile("boards");
        for (const Leaderboard& board : kLeaderboards)
            list.Stat(board.id, board.title, board.icon).As<ui::Text>().SetText(BestScore(board));
        panel.Button("close", "Fechar").OnClick(close);
    });
}

}  // namespace content
