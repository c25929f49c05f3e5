/*
 * Registers the shell's assets and root screens and builds most of those screens out of Widget
 * calls. RegisterShellScreens loads the theme, registers the sounds and patch notes, then hands
 * AddRootScreen one builder per screen. A typical builder adds a shell component, binds the
 * buttons to that component's methods and gives it the widgets it has to change later. The patch
 * notes are parsed once into a static, which the asset and CheckPatchNotes share. BuildMoneyToast
 * and BuildPopupText are not registered here: a HUD calls them and gets back the text widget to
 * write to.
 */
#include "content/ui/ShellScreens.h"

#include <array>
#include <charconv>

#include "art/sound/GameSounds.h"
#include "art/sound/Mixers.h"
#include "content/ui/Postcard.h"
#include "content/ui/RootScreens.h"
#include "content/ui/SettingsScreen.h"
#include "content/ui/TopBar.h"
#include "engine/core/Assets.h"
#include "engine/core/Scene.h"
#include "engine/data/DataFile.h"
#include "shell/Hooks.h"
#include "shell/ui/NotificationBannerManager.h"
#include "shell/ui/PatchNotesUI.h"
#include "shell/ui/PauseGameScreen.h"
#include "shell/ui/PrivacyPoliceInterface.h"
#include "shell/ui/SoundManager.h"
#include "shell/ui/TouchScreeenHelper.h"
#include "shell/ui/UIButton.h"
#include "shell/ui/UIComponent.h"
#include "shell/ui/UIDialog.h"
#include "shell/ui/UIFade.h"
#include "shell/ui/UIPopupText.h"
#include "shell/ui/UISFX.h"

namespace content {

using namespace engine;
using namespace art;
using namespace KorvelStudios;

namespace {

/// A plate that swells and fades with the text in front of it, which could not be read against the sky alone.
class Backing : public Component {
public:
    // Must be set before the first LateUpdate, which reads it unconditionally; BuildPopupText does
    // so as it adds the component.
    Ref<ui::Text> text;

private:
    // Doubling the text's alpha makes the plate lead it in and trail it out: at a text alpha of
    // 0.3 the plate has 0.6, and from 0.425 upwards it stays at 0.85. An empty text gives 0
    // whatever its alpha, so no bare plate is left showing.
    void LateUpdate() override {
        constexpr float kLead = 2.f, kMostOpaque = 0.85f;
        const float alpha = text->GetText().empty() ? 0.f : std::min(kLead * text->Alpha(), kMostOpaque);
        plate_->SetAlpha(alpha);
        // An invisible plate keeps its last scale, and catches up in the frame in which it shows
        // again.
        if (alpha > 0.f) transform().SetLocalScale(text->transform().LocalScale());
    }
    void OnCreate() override { plate_ = object().Get<ui::Image>(); }

    Ref<ui::Image> plate_;
};

// RegisterShellScreens passes this function itself to Assets::Register, not a finished
// SoundManager.
SoundManager MakeSounds() {
    SoundManager sounds;
    sounds.uiSfx.clips = {
        {"Click", "bt_ck", GameSounds::Click()},
        {"Blocked click", "bt_ck_bk", GameSounds::ClickBlocked()},
        {"Confirm", "bt_ck_ok", GameSounds::ClickConfirm()},
        {"Dialog", "dl_pop", GameSounds::DialogPop()},
        {"Blocked dialog", "dl_bk", GameSounds::DialogBlocked()},
        {"Cash register", "money", GameSounds::Cash()},
        {"Shutter", "camera_flash", GameSounds::CameraShutter()},
        {"Coin", "wincoin", GameSounds::Coin()},
    };
    return sounds;
}

/// "1.2.0" as its three numbers, which compare in the order of the versions.
std::array<unsigned, 3> ReadVersion(const DataNode& node) {
    // One message serves the three checks below: a missing dot, a bad number and trailing text.
    constexpr std::string_view kExpected = "a version of three numbers, such as 1.2.0";
    const std::string text = node.Text();
    const char *at = text.data(), *end = text.data() + text.size();
    std::array<unsigned, 3> numbers{};
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        // The second and third numbers need a dot before them, and the increment steps over it: in
        // "1.2.0", at stands on the dot once 1 is read, then moves on to the 2. The test against
        // end comes first, so "1" fails here without reading past the text.
        if (i > 0) node.Require(at != end && *at++ == '.', kExpected);
        // from_chars skips no spaces and takes no sign for an unsigned number, so " 1.2.0" and
        // "-1.2.0" both fail. A number too large for unsigned comes back as an error as well.
        const auto [next, error] = std::from_chars(at, end, numbers[i]);
        node.Require(error == std::errc() && next != at, kExpected);
        at = next;
    }
    node.Require(at == end, kExpected);
    return numbers;
}

// The file is read on the first call, and later calls return the same object. If loading throws,
// the static stays uninitialised and the next call reads the file again.
const PatchNotesData& PatchNotes() {
    static const PatchNotesData notes = [] {
        PatchNotesData read;
        std::array<unsigned, 3> previous{};
        for (const DataNode& entry : DataFile::Load("patch_notes.json")["notes"].Items()) {
            const auto version = ReadVersion(entry["version"]);
            // The arrays compare number by number, so 1.10.0 rightly follows 1.9.0, which a
            // comparison of the texts would refuse. The comparison is strict, so a repeated
            // version fails too. The first note has nothing before it and is exempt.
            entry["version"].Require(read.patchNoteInfos.empty() || version > previous,
                                     "a later version than the note before");
            previous = version;
            const auto lines = entry["lines"].List<std::string>();
            // The version is kept as written in the file, while the lines become one text with a
            // line break between them.
            read.patchNoteInfos.push_back({entry["version"].Text(), fmt::format("{}", fmt::join(lines, "\n"))});
        }
        return read;
    }();
    return notes;
}

// Puts the interface's audio source and helper components on one group of the HUD sheet, which
// draws nothing itself.
void AddServices(Widget sheet) {
    const Widget services = sheet.Group("services");
    auto& source = services.Add<AudioSource>();
    source.group = Mixers::Interface();
    // Keeps the interface audible while the audio listener is paused.
    source.ignoreListenerPause = true;
    services.Add<UISFX>();
    services.Add<UIComponentManager>();
    services.Add<TouchScreeenHelper>();
}

// The PauseGameScreen sits on the root group, and the visible panel inside has a canvas group that
// starts unshown. The root is deactivated as well, at the very end, once the buttons are bound.
void BuildPauseScreen(Widget sheet) {
    constexpr float kColumnWidth = 360.f, kHeader = 104.f;
    constexpr float kSide = 64.f;  // clear of a notch
    const Widget root = sheet.Group("pause").Fill();
    auto& screen = root.Add<PauseGameScreen>();
    // Cancelling does the same as the resume button: both call BackToGame.
    const Widget panel =
        root.Panel("panel", Colors().page).Fill().Blocking().OnCancel(screen, &PauseGameScreen::BackToGame);
    panel.As<ui::Image>().SetGradient(kWhite.WithAlpha(0.97f), kWhite.WithAlpha(0.86f), true);
    panel.As<ui::CanvasGroup>().SetShown(false);
    panel.Label("Pausa", Type::Display).Named("title").Pin(kTopLeft, {kSide, -kMargin});
    BuildPlayerAndMoneyInfo(panel).Pin(kTopRight, {-kSide, -kMargin});
    // The first inset is 64 + 360 + 24 = 448, which starts the map one margin to the right of the
    // options column.
    AddPauseMapPreview(panel.Group("map_preview").Fill({kSide + kColumnWidth + kMargin, kHeader, kSide, 40.f}), 22.f);

    const Widget options = panel.Column("Options", 8.f).Pin(kTopLeft, {kSide, -kHeader}).Width(kColumnWidth);
    // Returns the button so that a caller can go on with it: resume gets its height and first
    // focus that way, and the job button is stored in the screen. The action is auto because it
    // takes pointers to members of PauseGameScreen.
    const auto add = [&](const char* name, const char* text, const char* icon, auto action,
                         Look look = Look::Secondary) {
        return options.Button(name, text, look, icon).Align(kMiddleLeft).Spacing(kGap).OnClick(screen, action);
    };
    add("resume", "Continuar", "play_arrow", &PauseGameScreen::BackToGame, Look::Primary).Height(64.f).FocusFirst();
    // The hooks are asked once, while the screen is built. A feature that connects later gets no
    // button, so it has to connect before this builder runs.
    if (ShellHooks::OpenMap.Connected()) add("map", "Mapa", "map", &PauseGameScreen::OpenMap);
    if (ShellHooks::OpenMusicPlaylist.Connected())
        add("music", "Músicas", "queue_music", &PauseGameScreen::OpenMusicPlaylist);
    if (ShellHooks::EnablePhotoMode.Connected())
        add("photo", "Modo foto", "photo_camera", &PauseGameScreen::OpenModoPhoto);
    if (ShellHooks::ResetPlayerVehicle.Connected())
        add("reset", "Reposicionar veículo", "restart_alt", &PauseGameScreen::ResetPlayerPosition);
    if (ShellHooks::CleanPlayerVehicle.Connected())
        add("clean", "Limpar veículo", "local_car_wash", &PauseGameScreen::CleanVehicleNow);
    add("settings", "Configurações", "settings", &PauseGameScreen::OpenSettings);
    add("main_menu", "Menu inicial", "home", &PauseGameScreen::GoToMainMenu);
    // The screen keeps this button, unlike the others, so that it can reach it after the build.
    screen.cancelCurrentJobButton =
        add("cancel_job", "Cancelar trabalho", "cancel", &PauseGameScreen::CancelCurrentJob, Look::Danger);
    root.Hidden();
}

// Builds a single banner as a hidden template and gives it to the manager together with the stack,
// its content. The stack starts 80 + 16 = 96 units below the top edge, clear of the top bar.
void BuildBanners(Widget sheet) {
    const Widget stack = sheet.Column("stack", 8.f).Pin(kTop, {0.f, -kTopBarHeight - kGap}).Width(440.f);
    const Widget banner =
        stack.Row("banner").Padding({20.f, 14.f}).MinSize(0.f, 64.f).Plate(Colors().card, 18.f).Shadow();
    banner.As<ui::Image>().SetOutline(1.f, Colors().accent.WithAlpha(0.6f));
    banner.Icon("notifications", 32.f).Tint(Colors().accent);
    banner.Label("", Type::Strong).Grow();
    banner.Add<ui::CanvasGroup>();
    // Pressable sets the Scale animation, so this has to come after it. Pressable also takes the
    // row's image as the button's target graphic, which is why Plate comes earlier.
    banner.Pressable().As<UIButton>().animationType = ButtonAnimationType::OnlySfx;

    auto& manager = stack.Add<NotificationBannerManager>();
    manager.bannerTemplate = banner.Hidden().Add<NotificationItemUI>();
    manager.content = stack;
}

// The panel stays active, unlike the pause screen's root. Its canvas group alone starts it
// unshown.
void BuildFade(Widget sheet) {
    const Widget black = sheet.Panel("black", kBlack).Fill().Blocking();
    black.Add<ui::CanvasGroup>().SetShown(false);
    black.Add<UIFade>();
}

void BuildDialog(Widget sheet) {
    const Widget screen = sheet.Modal("dialog");
    auto& dialog = screen.Add<UIDialog>();
    screen.OnCancel(dialog, &UIDialog::Dismiss);
    // Modal creates the child called "panel", and Child throws if there is none by that name.
    const Widget box = screen.Child("panel").Align(kTop);
    dialog.titleLabel = box.Label("", Type::Title).Named("title");
    dialog.messageLabel = box.Label("", Type::Body).Named("message").FontSize(20.f).MinSize(0.f, 64.f);

    // Builds a row with a refusal and an acceptance. Both rows bind the same two methods, so
    // CloseDialog and Confirm are called alike whichever row is showing. The child names are fixed
    // here, and "confirm" is looked up again below.
    const auto addAnswers = [&](const char* name, const char* refusal, const char* acceptance, ui::Sprite icon) {
        const Widget row = box.Row(name, 12.f).Padding({0.f, 8.f, 0.f, 0.f});
        row.Button("cancel", refusal).Grow().OnClick(dialog, &UIDialog::CloseDialog);
        // The dialog plays a sound of its own on confirming.
        row.Button("confirm", acceptance, Look::Primary, std::move(icon))
            .Grow()
            .OnClick(dialog, &UIDialog::Confirm)
            .As<UIButton>()
            .playSfx = false;
        return row;
    };
    const Widget answers = addAnswers("answers", "Cancelar", "Confirmar", {});
    dialog.cancelAndConfirm = answers;
    // FocusFirst needs a focus scope around the button, and the OnCancel call above has made sure
    // that the screen has one.
    dialog.confirmButton = answers.Child("confirm").FocusFirst();
    // Starts inactive, while the row of plain answers starts active.
    dialog.offerWatchAd = addAnswers("advert", "Agora não", "Assistir", "smart_display").Hidden();
}

// The PatchNotesUI sits on the holder and not on the modal it is given as its panel, so
// deactivating the panel leaves the component itself active.
void BuildPatchNotes(Widget sheet) {
    const Widget holder = sheet.Group("PatchNotes").Fill();
    auto& notes = holder.Add<PatchNotesUI>();
    const Widget screen = holder.Modal("patch_notes", 680.f).OnCancel(notes, &PatchNotesUI::Close);
    notes.panel = screen;
    // Width is left unbounded here, while height stops at 640, so that long notes scroll and the
    // close button keeps its place.
    const Widget box = screen.Child("panel").MaxSize(kInfinity, 640.f);
    const Widget header = box.Row("header");
    header.Emblem("campaign", Colors().accent);
    header.Label("Novidades", Type::Title);
    // Starts empty; the component receives the label to fill in.
    notes.noteText = box.Scroll("notes").Label("");
    box.Button("close", "Entendi", Look::Primary).OnClick(notes, &PatchNotesUI::Close).FocusFirst();
}

/// On a canvas of its own, so that it also covers the popups that scenes put above the root UI.
void BuildConsent() {
    // The order is two above the root canvas, which puts this canvas in front of it.
    const Widget canvas = Widget::Canvas("Consent", kRootCanvasOrder + 2);
    // The canvas is an object of its own outside the root UI, so it has to be made persistent
    // itself to outlive a change of scene.
    Scenes::MakePersistent(canvas.object());
    const Widget screen = canvas.Modal("consent", 640.f);
    Postcard::AddBackdrop(screen, 0);
    screen.Panel("veil", Colors().page.WithAlpha(0.55f)).Fill();
    // Modal created the panel before the backdrop and the veil were added. Later siblings draw on
    // top, so without this move both would cover the panel.
    screen.Child("panel").object().transform().SetAsLastSibling();
    auto& consent = screen.Add<PrivacyPoliceInterface>();
    screen.As<ui::CanvasGroup>().SetShown(false);
    const Widget box = screen.Child("panel").Align(kTop);
    box.Emblem("verified_user", Colors().accent, 72.f);
    box.Label("Antes de dar a partida", Type::Title);
    box.Label("Para jogar Tarvane, leia e aceite a política de privacidade e os termos de uso.").FontSize(20.f);

    const Widget links = box.Row("links", 12.f);
    // The tint goes to the button's children "icon" and "label". Those names have to match what
    // Button creates, or Child throws.
    const auto addLink = [&](const char* name, const char* text, auto action) {
        const Widget link = links.Button(name, text, Look::Quiet, "open_in_new").Grow().OnClick(consent, action);
        for (const char* part : {"icon", "label"}) link.Child(part).Tint(Colors().info);
    };
    addLink("privacy", "Política de privacidade", &PrivacyPoliceInterface::OpenPrivacyPolice);
    addLink("terms", "Termos de uso", &PrivacyPoliceInterface::OpenEULA);

    const Widget answers = box.Row("answers", 12.f);
    // Discord is bound to refusing and Concord to accepting. This builder binds no cancel action,
    // unlike the dialog and the patch notes.
    answers.Button("refuse", "Recusar e sair").Grow().OnClick(consent, &PrivacyPoliceInterface::Discord);
    answers.Button("accept", "Aceitar", Look::Primary, "check")
        .Grow()
        .OnClick(consent, &PrivacyPoliceInterface::Concord)
        .FocusFirst();
}

}  // namespace

void RegisterShellScreens() {
    // Comes first so that a bad theme fails before anything else is registered.
    RegisterTheme();
    Assets::Register<SoundManager>("SoundManager", MakeSounds);
    // The lambda returns by value, so a call yields a copy of the shared notes and the static
    // stays unchanged.
    Assets::Register<PatchNotesData>("Patch Notes Data", [] { return PatchNotes(); });

    AddRootScreen(Sheet::Hud, AddServices);
    AddRootScreen(Sheet::TopBar, BuildTopBar);
    AddRootScreen(Sheet::Pause, BuildPauseScreen);
    AddRootScreen(Sheet::Settings, BuildSettingsScreen);
    AddRootScreen(Sheet::Banners, BuildBanners);
    AddRootScreen(Sheet::Fade, BuildFade);
    AddRootScreen(Sheet::Dialog, BuildDialog);
    // The first of the popups, so that it waits behind the welcome screen and a choice between two profiles.
    AddRootScreen(Sheet::Popups, BuildPatchNotes);
    // The sheet is ignored because BuildConsent makes its own canvas; registering it here has it
    // built along with the root screens.
    AddRootScreen(Sheet::Popups, [](Widget) { BuildConsent(); });
}

// The result is of no interest: the call is there to make the checks in ReadVersion and PatchNotes
// run. Once they have passed, calling it again costs next to nothing.
void CheckPatchNotes() {
    (void)PatchNotes();
}

// The strip has the same 200 x 48 size as the group around it, so it can slide while the group
// keeps its place on the HUD.
Widget BuildMoneyToast(Widget hud) {
    constexpr Vec2 kSize{200.f, 48.f};
    const Widget toast = hud.Group("money_toast").Pin(kTopLeft, {kMargin, -248.f}).Size(kSize.x, kSize.y);
    toast.Add<ui::CanvasGroup>().SetShown(false);
    const Widget strip = toast.Chip("strip").Pin(kMiddleLeft).Size(kSize.x, kSize.y);
    strip.Icon("payments").Tint(Colors().positive);
    const Widget amount = strip.Label("", Type::Heading).Grow().Align(kMiddleRight);
    // A long amount is drawn smaller instead of outgrowing the strip.
    amount.As<ui::Text>().SetOverflow(ui::Overflow::Shrink);
    return amount;
}

// The plate is created before the text so that it draws behind it. Fill takes it out of the row's
// layout, so the text and the padding decide the row's size and the plate stretches to match. Its
// colour starts at alpha 0, and Backing raises it with the text.
Widget BuildPopupText(Widget hud) {
    const Widget popup = hud.Row("popup").Padding({kMargin, 8.f}).Pin(kCenter, {0.f, 88.f});
    const Widget plate = popup.Panel("plate", Colors().page.WithAlpha(0.f), kRound).Fill();
    const Widget text = popup.Label("", Type::Title).Named("popup_text").FontSize(26.f).Align(kCenter);
    plate.Add<Backing>().text = text;
    text.Add<UIPopupText>();
    return text;
}

}  // namespace content
