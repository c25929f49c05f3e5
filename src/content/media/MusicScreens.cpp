/*
 * Builds the music and file screens and connects their widgets to the components that run them.
 * Each builder follows one pattern: it adds the component, lays out the widgets, stores in the
 * component's fields those it has to change, and points the buttons at its methods.
 * RegisterMusicScreens queues the playlist, the file browser and, on Android, the permission
 * panels as root screens. The mini player and the driving HUD's music buttons are added by their
 * callers to a menu or bar that already exists.
 */
#include "content/media/MusicScreens.h"

#include "content/ui/RootScreens.h"
#include "engine/platform/Device.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollView.h"
#include "media_tools/files/AndroidPermissionsUI.h"
#include "media_tools/files/FileBrowser.h"
#include "media_tools/music/MusicPlayerUI.h"
#include "shell/ui/UIButton.h"
#include "shell/ui/UIList.h"
#include "vehicle/input/CarControllerInput.h"

using namespace engine;
using namespace KorvelStudios;
using namespace KorvelStudios::MusicPlayer;

namespace content {
namespace {

constexpr float kPanelWidth = 760.f, kPanelHeight = 560.f;
/// Clear of the top bar, which the main menu shows above it.
constexpr float kPanelDrop = kTopBarHeight / 2.f;
constexpr float kBrowserWidth = 920.f, kBrowserHeight = 640.f;

/// An emblem, a title and a caption, as every dialog of the game opens.
Widget Heading(Widget box, ui::Sprite icon, std::string_view title, std::string_view caption = {}) {
    // Returns the row, not the box, so that a caller can append to it: the texts grow, which
    // pushes a badge or a close button to the far end. With an empty caption no caption label is
    // made, so a caller that wants to fill it later has to pass a blank.
    const Widget heading = box.Row("heading");
    heading.Emblem(std::move(icon), Colors().accent);
    const Widget texts = heading.Column("texts", 0.f).Grow();
    texts.Label(title, Type::Title).Named("title");
    if (!caption.empty()) texts.Label(caption, Type::Caption).Named("caption");
    return heading;
}

// Comes back hidden and centred in its parent; the component that receives it decides when the
// list counts as empty.
Widget EmptyState(Widget parent, std::string name, ui::Sprite icon, std::string_view title, std::string_view text) {
    const Widget empty = parent.Column(std::move(name), 8.f).Align(kCenter).Width(520).Pin(kCenter);
    empty.Icon(std::move(icon), 64.f).Tint(Colors().muted);
    empty.Label(title, Type::Heading).Align(kCenter);
    empty.Label(text).Tint(Colors().muted).Align(kCenter);
    return empty.Hidden();
}

// Makes the one row that serves as the playlist's template, which is why it has no title and ends
// up hidden. The whole row is the select button, and the delete button is a second one inside it.
// The description label that comes with a list row has no use here and is hidden.
MusicPlaylistItem& TrackRow(Widget rows) {
    const Widget row = rows.ListRow("track", "music_note", "");
    row.Child("icon").Tint(Colors().accent);
    auto& item = row.Add<MusicPlaylistItem>();
    item.label = row.Child("texts/label");
    row.Child("texts/description").Hidden();
    item.selectButton = row.As<UIButton>();
    item.isPlaying = row.Badge("playing", "Selecionada", Look::Primary).Hidden();
    item.deleteButton = row.IconButton("delete", "delete", Look::Quiet).As<UIButton>();
    row.Hidden();
    return item;
}

// Asks before an import during play. The back action and the cancel button both end in
// CancelImport, so leaving the question by either way has the same effect; only the other button
// reaches ForceImport.
void AddImportWarning(Widget screen, MusicPlayerUI& player) {
    const Widget warning = screen.Modal("import_warning", 720.f).OnCancel(player, &MusicPlayerUI::CancelImport);
    player.PopupWarningCrash = warning;
    const Widget box = warning.Child("panel");
    const Widget heading = box.Row("heading");
    heading.Emblem("warning", Colors().danger);
    heading.Label("Importar músicas durante o jogo pode travar o jogo por alguns segundos.", Type::Strong).Grow();
    const Widget answers = box.Row("answers");
    answers.Button("cancel", "Cancelar").Grow().OnClick(player, &MusicPlayerUI::CancelImport);
    answers.Button("import", "Importar assim mesmo", Look::Primary, "library_add")
        .Grow()
        .FocusFirst()
        .OnClick(player, &MusicPlayerUI::ForceImport);
}

void BuildPlaylist(Widget sheet) {
    // The tutorial overlay finds this screen by the path menus/music_player to attach its tour, so
    // the name must change in both places.
    const Widget screen = sheet.Modal("music_player", kPanelWidth);
    auto& player = screen.Add<MusicPlayerUI>();
    const Widget box = screen.Child("panel").Height(kPanelHeight).Pin(kCenter, {0.f, -kPanelDrop});

    const Widget heading = Heading(box, "queue_music", "Minhas músicas", "Toque numa música para escolhê-la.");
    player.updatingWarning = heading.Badge("updating", "Atualizando…", Look::Secondary);
    heading.IconButton("close", "close").OnClick(player, &MusicPlayerUI::Close);

    const Widget list = box.Group("list").Grow();
    // Scroll returns the content that holds the rows, and its parent is the scroll view. Both are
    // stretched: the view has to fill the list's area, or the rows would show through a window of
    // another size.
    const Widget rows = list.Scroll("rows").Fill();
    rows.Parent().Fill();
    player.content = rows.As<Transform>();
    // The template has to be a child of the same content the player fills, so that it has the
    // layout of the real rows.
    player.itemTemplate = TrackRow(rows);
    player.emptyState = EmptyState(list, "empty", "library_music", "Nenhuma música ainda",
                                   "Importe arquivos .mp3 ou .wav do seu computador.");

    box.Button("import", "Importar músicas", Look::Primary, "library_add")
        .FocusFirst()
        .OnClick(player, &MusicPlayerUI::ImportMusic);
    // Added after the panel, so that the warning is drawn over the playlist it interrupts.
    AddImportWarning(screen, player);
    screen.OnCancel(player, &MusicPlayerUI::Close);
}

void BuildFileBrowser(Widget sheet) {
    const Widget screen = sheet.Modal("file_browser", kBrowserWidth);
    auto& browser = screen.Add<FileBrowser>();
    const Widget box = screen.Child("panel").Height(kBrowserHeight);

    // The title and caption have no words yet, as the browser is handed both labels to fill. The
    // caption is a blank rather than empty: Heading makes no label for an empty one, and the
    // lookup of texts/caption below would have nothing to find.
    const Widget heading = Heading(box, "folder_open", "", " ");
    browser.titleLabel = heading.Child("texts/title");
    browser.filterLabel = heading.Child("texts/caption");

    const Widget where = box.Row("where");
    browser.upButton =
        where.IconButton("up", "arrow_upward").OnClick(browser, &FileBrowser::GoUp).FocusFirst().As<UIButton>();
    browser.pathField = where.Field("path", "Pasta").Grow();

    auto& entries = box.Group("entries").Grow().Add<UIList>();
    // The list component sits on the group itself, so the group is wrapped as a widget again to
    // build the scroll, the sample row and the empty state inside it.
    const Widget list = Widget(entries.object());
    const Widget rows = list.Scroll("rows").Fill();
    rows.Parent().Fill();
    entries.content = rows.As<Transform>();
    const Widget row = rows.ListRow("entry", "folder", "", " ");
    row.Child("icon").Tint(Colors().accent);
    entries.itemRef = row.Hidden();
    browser.entries = entries;
    browser.emptyState = EmptyState(list, "empty", "folder_off", "Nada para mostrar aqui",
                                    "Esta pasta não tem pastas nem arquivos aceitos.");

    const Widget footer = box.Row("footer");
    browser.selectionLabel = footer.Label("", Type::Caption).Named("selection").Grow();
    footer.Button("cancel", "Cancelar").Width(200).OnClick(browser, &FileBrowser::Cancel);
    // The button is made without words, and its label is handed over below so that the browser can
    // name the action.
    const Widget confirm = footer.Button("confirm", "", Look::Primary, "check").Width(200);
    browser.confirmButton = confirm.OnClick(browser, &FileBrowser::Confirm).As<UIButton>();
    browser.confirmLabel = confirm.Child("label");
    screen.OnCancel(browser, &FileBrowser::Cancel);
}

Widget PermissionCard(Widget column, std::string name, ui::Sprite icon, std::string_view text) {
    const Widget card = column.Card(std::move(name)).Width(560);
    const Widget heading = card.Row("heading");
    heading.Emblem(std::move(icon), Colors().accent);
    heading.Label(text, Type::Strong).Grow();
    return card;
}

// The component sits on the holder, outside the panel it is given as panels, so that hiding the
// panel does not switch off the component too. The panel is a plain one and not a Modal, so its
// scrim, input blocking, focus scope and back action are each added here.
void BuildPermissionPanels(Widget sheet) {
    const Widget holder = sheet.Group("permissions").Fill();
    auto& permissions = holder.Add<AndroidPermissionsUI>();
    const Widget screen = holder.Panel("files", Colors().scrim).Fill().Blocking();
    screen.Add<ui::FocusScope>();
    screen.OnCancel(permissions, &AndroidPermissionsUI::Cancel);
    permissions.panels = screen;
    // One column holds the cards, so that those shown together stand one below the other and stay
    // centred as a group.
    const Widget column = screen.Column("cards").Pin(kCenter);

    const Widget request = PermissionCard(column, "request", "folder_shared",
                                          "Permita o acesso aos arquivos para importar músicas e imagens");
    const Widget asked = request.Row("answers");
    asked.Button("cancel", "Cancelar").Grow().OnClick(permissions, &AndroidPermissionsUI::Cancel);
    asked.Button("allow", "Permitir", Look::Primary, "check")
        .Grow()
        .FocusFirst()
        .OnClick(permissions, &AndroidPermissionsUI::AndroidDialog_PermissionFiles);
    permissions.RequestFiles = request;

    const Widget blocked = PermissionCard(column, "blocked", "block",
                                          "O acesso aos arquivos foi negado. Abra as configurações para permitir.");
    blocked.Button("settings", "Abrir configurações", Look::Secondary, "settings")
        .OnClick(permissions, &AndroidPermissionsUI::OpenAppSettings);
    permissions.BlockedFiles = blocked;
    // Never shown: a refusal shows the two panels above.
    permissions.DenedFiles = PermissionCard(column, "denied", "block", "O acesso aos arquivos foi negado.");
}

}  // namespace

void RegisterMusicScreens() {
    AddRootScreen(Sheet::Menus, BuildPlaylist);
    AddRootScreen(Sheet::Popups, BuildFileBrowser);
    AddRootScreen(Sheet::Popups, [](Widget sheet) {
        // The platform is checked when the sheet is built, so elsewhere neither the panels nor
        // their component exist.
        if (Device::IsAndroid()) BuildPermissionPanels(sheet);
    });
}

// For a sheet that needs the browser alone, without the playlist or the permission panels.
void AddFileBrowser(Widget sheet) {
    BuildFileBrowser(sheet);
}

void AddMiniMusicPlayer(Widget menu) {
    const Widget card = menu.Chip("mini_player").Height(72).Pin(kBottomRight, {-kMargin, kMargin});
    auto& mini = card.Add<MiniMusicPlayerMenu>();
    card.Icon("music_note").Tint(Colors().accent);

    const Widget name = card.Group("name").Size(240, 40);
    // A track name may be longer than the 240 units of its window, so it lies in a sideways scroll
    // that the component can move. It is a display and not a control, hence no scrollbar.
    const Widget text = name.Scroll("scroll", true);
    text.Parent().Fill();
    mini.scrollRect = text.Parent().As<ui::ScrollView>();
    // Cleared because the scrollbar is hidden just below, which leaves the view no thumb to keep
    // in step with the scrolling.
    mini.scrollRect->thumb = {};
    text.Parent().Child("scrollbar").Hidden();
    mini.musicNameText = text.Label("", Type::Strong).Named("track");
    // Shares the window with the scrolling name, so the two would overlap if both were shown.
    mini.noTrack = name.Label("Nenhuma música", Type::Body).Named("no_track").Tint(Colors().muted).Pin(kMiddleLeft);

    const Widget play =
        card.IconButton("play_pause", "play_arrow", Look::Primary).OnClick(mini, &MiniMusicPlayerMenu::PlayPause);
    mini.playButtonIcon = play.Child("icon");
    // The button carries both icons, and the component gets each of them so that it can show the
    // one that fits.
    mini.pauseButtonIcon = play.Icon("pause").Named("pause_icon");
    card.IconButton("playlist", "queue_music").OnClick(mini, &MiniMusicPlayerMenu::OpenMusicPlaylist);
}

void AddMusicButtons(Widget bar) {
    // Beside the bar's first button rather than below its last, where a phone has its gear buttons.
    constexpr float kSlot = 64.f, kSpacing = 16.f;
    // The slot is pinned to the top right like the bar, so the bar's own offset can be reused: 64
    // + 16 = 80 units further left. A bar at x = -20 puts the slot at -100. A bar pinned to
    // another corner would make this offset meaningless.
    const Vec2 corner = bar.rect().AnchoredPosition();
    const Widget slot =
        bar.Parent().Group("music_slot").Size(kSlot, kSlot).Pin(kTopRight, corner - Vec2(kSlot + kSpacing, 0.f));
    auto& music = slot.Add<MusicPlayerGameplayUI>();
    slot.HudButton("music", "music_note").OnClick(music, &MusicPlayerGameplayUI::SwitchMiniPanel);
    // To the left of the bar, so that it never covers the buttons below.
    const Widget panel = slot.Chip("music_panel").Height(72).Pin(kMiddleRight, {-80.f, 0.f});
    music.buttonsPanel = panel;
    panel.HudButton("previous", "skip_previous", 56.f).OnClick(music, &MusicPlayerGameplayUI::PreviousMusic);
    // Play and pause lie in the same 56-unit square, so that swapping them does not shift the rest
    // of the row. Both call the same method and show the same key.
    const Widget toggle = panel.Group("toggle").Size(56, 56);
    music.playButton = toggle.HudButton("music_play", "play_arrow", 56.f)
                           .OnClick(music, &MusicPlayerGameplayUI::PlayPauseMusic)
                           .KeyCap("P");
    music.pauseButton = toggle.HudButton("music_pause", "pause", 56.f)
                            .OnClick(music, &MusicPlayerGameplayUI::PlayPauseMusic)
                            .KeyCap("P");
    panel.HudButton("next", "skip_next", 56.f).OnClick(music, &MusicPlayerGameplayUI::NextMusic).KeyCap("N");
    panel.HudButton("playlist", "queue_music", 56.f).OnClick(music, &MusicPlayerGameplayUI::OpenMusicPlaylist);
    // Starts closed; the music button beside it calls SwitchMiniPanel on the component that holds
    // it.
    panel.Hidden();

    // The driving input's pad chords, and two keys.
    const Vantor::CarControllerInput::GamepadInputs pad;
    music.playPauseAction = pad.PlayPauseMusic;
    // Only the keys are replaced, so the pad chord taken from the driving input stays. P and N are
    // also written on the key caps above and must change together with them. The previous and open
    // actions are taken over as they are.
    music.playPauseAction.keys = {Key::P};
    music.nextAction = pad.NextMusic;
    music.nextAction.keys = {Key::N};
    music.previousAction = pad.PrevMusic;
    music.openAction = pad.OpenMusicPlayer;
}

}  // namespace content
