/*
 * Builds the profile modal in two columns: who the player is on the left, with name, picture and
 * account, and the driving and money records on the right. BuildProfileScreen adds PlayerPerfilUI
 * first and passes it to both helpers, which store their widgets in its fields and connect their
 * buttons to its methods. The account blocks for guests, Android and iPhone are separate widgets,
 * of which only the guest's starts visible.
 */
#include "content/progression/ProgressionScreens.h"
#include "content/progression/ProgressionWidgets.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "progression/stats/PlayerPerfilUI.h"
#include "shell/menu/WelcomeGameUI.h"

using namespace engine;
using namespace KorvelStudios;

namespace content {
namespace {

void AddStats(Widget column, PlayerPerfilUI& profile) {
    const Widget heading = column.Row("heading");
    heading.Icon("insights", 28.f).Tint(Colors().accent);
    heading.Label("Estatísticas", Type::Heading);
    const Widget rows = column.Tile("Content").Spacing(4.f);
    // The statistics have a component of their own, placed on the column and pointed at the tile
    // that holds the rows; the profile only keeps a link to it.
    auto& stats = column.Add<PlayerSocialStatsUI>();
    stats.Content = rows.As<Transform>();
    profile.playerSocialStats = stats;

    rows.Stat("lucro", "Lucro total", "trending_up");
    rows.Stat("gasto", "Gasto total", "shopping_cart");
    rows.Stat("distancia total", "Distância total", "route");
    rows.Stat("tempo acima 120", "Tempo acima de 120 km/h", "timer");
    rows.Stat("tempo acima 150", "Tempo acima de 150 km/h", "shutter_speed");
    rows.Stat("postes", "Postes reparados", "electrical_services");
    // Stat returns a widget inside the new row, so its parent is the row, where the vehicle's name
    // can be added beside the speed.
    const Widget top = rows.Stat("velo maxima", "Velocidade máxima", "speed").Parent();
    const Widget car = top.Label("", Type::Caption).Named("vehicle_name").OneLine().MaxSize(200.f);
    // A new child goes to the end of its row. Sibling indices count from zero, so 2 makes the name
    // the third item.
    car.object().transform().SetSiblingIndex(2);
}

void AddIdentity(Widget column, PlayerPerfilUI& profile) {
    const Widget heading = column.Row("heading");
    const Widget portrait = heading.Emblem("person", Colors().info, 88.f);
    auto& picture = portrait.Picture("picture").Fill().As<ui::RawImage>();
    picture.SetCornerRadius(kRound);
    profile.playerImage = picture;
    const Widget words = heading.Column("words", 0.f).Grow();
    words.Label("Perfil", Type::Title);
    words.Label("Seu nome e seus recordes na cidade.", Type::Caption);

    column.Label("Nome", Type::Overline);
    const Widget entry = column.Row("entry");
    // The length limit is taken from WelcomeGameUI, so a change to it there applies here too.
    profile.playerNameInputField = entry.Field("name", "Seu nome", WelcomeGameUI::kLongestName).Grow();
    // Only this button goes through CloseAndApply; the corner button and cancel call Close.
    entry.Button("save", "Salvar", Look::Primary, "check").OnClick(profile, &PlayerPerfilUI::CloseAndApply);

    // This tile and the ConnectedPanel below both have a label called "user_id", so a search by
    // that name has to start from the right block.
    const Widget guest = column.Tile("convidado");
    guest.Label("Jogando como convidado", Type::Strong);
    guest.Label("", Type::Caption).Named("user_id");
    guest.Button("copy", "Copiar ID", Look::Secondary, "content_copy").OnClick(profile, &PlayerPerfilUI::CopyUserID);
    profile.convidadoPanel = guest;

    // The game service's block, on Android only.
    const Widget android = column.Tile("android").Hidden();
    const Widget signedOut = android.Column("DisconnectedPanel", 8.f);
    signedOut.Label("Entre para guardar o jogo na nuvem.", Type::Caption);
    signedOut.Button("sign_in", "Entrar", Look::Secondary, "login")
        .OnClick(profile, &PlayerPerfilUI::ChangeSocialConnection);
    const Widget signedIn = android.Column("ConnectedPanel", 0.f).Hidden();
    signedIn.Label("", Type::Strong).Named("user_name");
    signedIn.Label("", Type::Caption).Named("user_id");
    signedIn.Button("copy", "Copiar ID", Look::Secondary, "content_copy").OnClick(profile, &PlayerPerfilUI::CopyUserID);
    profile.androidSignInPanel = android;
    // An empty, hidden group, so that the field has an object to refer to.
    profile.iphoneSignInPanel = column.Group("iphone").Hidden();
}

}  // namespace

void BuildProfileScreen(Widget sheet) {
    const Widget screen = sheet.Modal("PlayerPerfilUI", 1040.f);
    auto& profile = screen.Add<PlayerPerfilUI>();
    // The field gets the whole modal. The child that is also called "panel" is the card inside it,
    // which holds the columns.
    profile.panel = screen;
    const Widget panel = screen.Child("panel");
    const Widget columns = panel.Row("columns", 32.f);
    AddIdentity(columns.Column("identity").Width(400.f), profile);
    AddStats(columns.Column("statistics").Grow(), profile);
    // The lambda keeps a reference to the profile, which lives on the same screen as the button
    // that calls it.
    AddCloseButton(panel, [&profile] { profile.Close(); });
    // It hides itself once it has registered.
    screen.OnCancel(profile, &PlayerPerfilUI::Close);
}

}  // namespace content
