/*
 * Builds the settings screen: a column of tabs beside five scrolling pages, all hidden at first.
 * The Build functions create the rows and store their controls in the fields of
 * GameSettignsUIManager and its parts, which work with them afterwards. BuildSettingsScreen adds
 * that manager before any page, because tabs, buttons and fields all refer to it. Small helpers
 * keep the rows alike, and Readout writes the values of the sliders.
 */
#include "content/ui/SettingsScreen.h"

#include "engine/data/Format.h"
#include "engine/platform/Device.h"
#include "engine/ui/Toggle.h"
#include "shell/network/ServiceSettings.h"
#include "shell/settings/SettingsData.h"
#include "shell/ui/GameSettignsUIManager.h"
#include "shell/ui/OpenWebsiteLink.h"
#include "shell/ui/UISlider.h"
#include "shell/ui/UISwitch.h"
#include "shell/ui/UITab.h"

namespace content {
namespace {

using namespace engine;
using namespace KorvelStudios;

// How a value is written: times the factor, in the number format, then the suffix. With kPercent,
// 0.75 becomes "75%"; with kTimes, 1.5 becomes "1.5×".
struct Unit {
    float factor;
    const char* format;
    const char* suffix;
};
constexpr Unit kPercent{100.f, "0", "%"}, kMetres{1.f, "0", " m"}, kTimes{1.f, "0.0", "×"};

/// Writes a slider's value with its unit. The slider's own percentage would count from its lower limit, not from zero.
class Readout : public Component {
public:
    Ref<UISlider> slider;
    Ref<ui::Text> label;
    Unit unit = kPercent;

private:
    void LateUpdate() override {
        // The exchange stores the new value and yields the old one, so the text is rebuilt when
        // the slider has moved and not on each frame. shown_ starts empty, which differs from any
        // number, so the first update always writes.
        if (std::exchange(shown_, slider->Value()) != slider->Value())
            label->SetText(FormatNumber(slider->Value() * unit.factor, unit.format) + unit.suffix);
    }

    std::optional<float> shown_;
};

Widget AddSlider(Widget page, std::string name, std::string_view caption, Unit unit, float min = 0.f, float max = 1.f) {
    const Widget row = page.SliderRow(std::move(name), caption, min, max);
    auto& readout = row.Add<Readout>();
    readout.slider = row;
    // Takes the label away from the slider, which then has none to write its own percentage into.
    // The slider must be set first, as the label is fetched through it.
    readout.label = std::exchange(readout.slider->label, nullptr);
    readout.unit = unit;
    return row;
}

Widget AddSensitivity(Widget page, std::string name, std::string_view caption) {
    return AddSlider(page, std::move(name), caption, kTimes, 0.2f, ControlsData::kHighestSensitivity);
}

/// Returns the strip for the choices.
Widget AddChoice(Widget page, std::string name, std::string_view caption) {
    // The caption and the strip share the row's spare width in the ratio 4 to 6, so the choices
    // line up from tile to tile.
    const Widget row = page.Tile(std::move(name)).Padding({20.f, 4.f, 4.f, 4.f}).Row("row");
    row.Label(caption, Type::Strong).Grow(4.f);
    return row.Tabs("choices").Grow(6.f);
}

void AddSection(Widget page, std::string_view name) {
    // Counted before the label is added, or it would never be 0. The first heading needs no gap
    // above it and gets 24 instead of 40.
    const bool first = page.object().transform().ChildCount() == 0;
    page.Label(name, Type::Overline).Named("section").Height(first ? 24.f : 40.f).Align(kBottomLeft);
}

void BuildGraphics(Widget page, GraphicsSettignsUI& ui) {
    const Widget quality = AddChoice(page, "quality", "Qualidade");
    ui.lowQuality = quality.Tab("low", "Baixa");
    ui.midQuality = quality.Tab("medium", "Média");
    ui.highQuality = quality.Tab("high", "Alta");
    const Widget effects = AddChoice(page, "post_process", "Pós-processamento");
    ui.postProcessOff = effects.Tab("off", "Desligado");
    ui.postProcessLow = effects.Tab("low", "Leve");
    ui.postProcessHigh = effects.Tab("high", "Completo");

    // The lower limit of 0.2 reads as "20%" at the left end, since Readout counts from zero.
    ui.resolution = AddSlider(page, "resolution", "Resolução", kPercent, 0.2f);
    ui.renderDistance = AddSlider(page, "render_distance", "Distância de visão", kMetres);
    ui.trafficDensity = AddSlider(page, "traffic", "Densidade do trânsito", kPercent, 0.2f);

    const Widget switches = page.Grid("switches", {kFit, 64.f}, 2, 8.f);
    ui.shadows = switches.SwitchRow<UISwitch>("shadows", "Sombras");
    ui.batterySaver = switches.SwitchRow<UISwitch>("battery_saver", "Economia de bateria");
    ui.speedLines = switches.SwitchRow<UISwitch>("speed_lines", "Efeito de velocidade");
    ui.dustParticles = switches.SwitchRow<UISwitch>("dust", "Poeira");
}

void BuildAudio(Widget page, AudioSettignsUI& ui) {
    ui.master = AddSlider(page, "master", "Volume geral", kPercent);
    ui.vehicle = AddSlider(page, "vehicle", "Veículos", kPercent);
    ui.sfx = AddSlider(page, "sfx", "Sons da interface", kPercent);
    ui.musicMenu = AddSlider(page, "menu_music", "Música do menu", kPercent);
    ui.musicPlayer = AddSlider(page, "player_music", "Música no carro", kPercent);
}

void AddKeyGuide(Widget page) {
    constexpr std::pair<const char*, const char*> kKeys[] = {
        {"WASD", "Dirigir e andar"},
        {"F", "Entrar e sair"},
        {"Espaço", "Freio de mão"},
        {"C", "Câmera"},
        {"L", "Faróis"},
        {"H", "Buzina"},
        {"Q / E", "Setas"},
        {"X", "Pisca-alerta"},
        {"Tab", "Tablet"},
        {"M", "Mapa"},
        {"U", "Porta-malas"},
        {"Esc", "Pausa"},
    };
    AddSection(page, "TECLADO");
    const Widget grid = page.Grid("keys", {kFit, 32.f}, 4, 8.f).Padding(kGap).Plate(Colors().raised, 14.f);
    for (const auto& [key, action] : kKeys) {
        const Widget row = grid.Row("key", 8.f);
        // All caps have the same width, so the actions beside them start at one line whether the
        // key is "F" or "Espaço".
        row.Badge("cap", key, Look::Secondary).Size(76.f, 32.f).As<ui::Image>().SetCornerRadius(8.f);
        row.Label(action, Type::Caption).Tint(Colors().text).OneLine();
    }
}

void BuildControls(Widget page, GameSettignsUIManager& screen) {
    ControlsSettingsUI& ui = screen.controlsUI;
    AddSection(page, "DIREÇÃO");
    // The touch controls get a column of their own, so that they can be hidden together below.
    const Widget touch = page.Column("touch", 8.f);
    const Widget scheme = AddChoice(touch, "scheme", "Controle na tela");
    ui.buttonsScheme = scheme.Tab("buttons", "Botões");
    ui.steeringWheelScheme = scheme.Tab("wheel", "Volante");
    ui.gyroscopeScheme = scheme.Tab("tilt", "Inclinação");

    const Widget wheel = AddSensitivity(touch, "wheel_sensitivity", "Sensibilidade do volante");
    // One row serves two fields, as the panel and as the slider in it.
    ui.SteeringWheelPanel = wheel;
    ui.SteeringWheelSensiSlider = wheel;
    const Widget tilt = AddSensitivity(touch, "tilt_sensitivity", "Sensibilidade da inclinação");
    ui.GyroPanel = tilt;
    ui.GyroSensiSlider = tilt;
    ui.CalibrateGyro = touch.Button("calibrate", "Calibrar giroscópio", Look::Secondary, "screen_rotation")
                           .OnClick(screen, &GameSettignsUIManager::CalibrateGyro);
    ui.manualTransmission = page.SwitchRow<UITab>(
        "manual", "Câmbio manual",
        Device::IsMobile() ? "Você troca as marchas." : "O Shift esquerdo sobe a marcha, e o direito reduz.");

    AddSection(page, "SENSIBILIDADE DA CÂMERA");
    ui.cameras.firstPerson_Character = AddSensitivity(page, "on_foot", "A pé, em 1ª pessoa");
    ui.cameras.thirdPerson_Vehicle = AddSensitivity(page, "outside", "Fora do carro");
    ui.cameras.firstPerson_Vehicle = AddSensitivity(page, "inside", "Dentro do carro");

    // On a phone the page ends here. Elsewhere the touch column is hidden rather than left out, so
    // the fields of controlsUI filled above still have their controls, and the key guide is added.
    if (Device::IsMobile()) return;
    touch.Hidden();
    AddKeyGuide(page);
}

void BuildGameplay(Widget page, GameSettingsUIManager& ui) {
    ui.HandsOnFirstPerson = page.SwitchRow<ui::Toggle>("hands", "Mãos no volante", "Mostra as mãos na câmera interna.");
    ui.CameraOnSteer =
        page.SwitchRow<ui::Toggle>("camera_on_steer", "Olhar para a curva", "A câmera interna acompanha o volante.");
    ui.DinamicCamera =
        page.SwitchRow<ui::Toggle>("dynamic_camera", "Câmera dinâmica", "A câmera reage ao movimento do carro.");
}

// Takes the address as a pointer to a member of ServiceSettings, not as text. It is looked up at
// the click, so the link opens what the current settings hold at that moment.
void AddLink(Widget parent, std::string name, std::string_view text, std::string ServiceSettings::*address) {
    const Widget button = parent.Button(std::move(name), text, Look::Secondary, "open_in_new").Grow();
    button.OnClick(button.Add<OpenWebsiteLink>(),
                   [address](OpenWebsiteLink& link) { link.OpenLink(ServiceSettings::Current().*address); });
}

void BuildAbout(Widget page, GameSettignsUIManager& screen) {
    const Widget game = page.Tile("game").Padding(kMargin).Row("row");
    game.Emblem("directions_car", Colors().accent, 72.f);
    const Widget names = game.Column("names", 0.f).Grow();
    names.Label("Tarvane", Type::Title);
    // This label and the device's id below start empty; the screen gets them to fill in.
    screen.gameVersion = names.Label("", Type::Caption).Named("version");

    const Widget device = page.Tile("device").Padding({kMargin, 8.f, 8.f, 8.f}).Row("row");
    screen.deviceId = device.Label("", Type::Caption).Named("id").OneLine().Grow();
    device.Button("copy", "Copiar", Look::Secondary, "content_copy")
        .OnClick(screen, &GameSettignsUIManager::CopyDeviceID);

    const Widget links = page.Row("links", 8.f);
    AddLink(links, "privacy", "Política de privacidade", &ServiceSettings::privacyPolicyUrl);
    AddLink(links, "terms", "Termos de uso", &ServiceSettings::eulaUrl);
}

}  // namespace

void BuildSettingsScreen(Widget sheet) {
    // The manager is added to the frame this call returns, so it does not exist yet; the button
    // finds it through `instance` when pressed.
    const Widget frame = sheet.Page("settings", "Configurações", [] { GameSettignsUIManager::instance->Close(); });
    auto& screen = frame.Add<GameSettignsUIManager>();
    const Widget columns = frame.Child("body").Row("columns", kMargin).Grow().Stretch();
    const Widget tabs = columns.Tabs("tabs", true).Width(240.f).Padding({0.f, 6.f});

    const auto addPage = [&](const char* name, const char* title, const char* icon, Ref<SceneObject>& panel) {
        // Taken before the tab is added, so the tabs get 0 to 4 in the order of the calls below.
        // OpenTab receives this number, so a tab moved or inserted there has to match the
        // manager's own numbering.
        const int index = tabs.object().transform().ChildCount();
        const Widget tab = tabs.Tab(name, title, icon);
        tab.OnClick(screen, [index](GameSettignsUIManager& opened) { opened.OpenTab(index); });
        // Sets the tab that is marked at the end, so one of the calls below must land on
        // kGraphics.
        if (index == GameSettignsUIManager::kGraphics) screen.firstTab = tab.FocusFirst();
        const Widget page = columns.Scroll(fmt::format("{}_page", name));
        // Hides the scroll area around the page, not just its content, and hands that object to
        // the manager as the panel to show.
        panel = page.Parent().Hidden();
        return page;
    };
    BuildGraphics(addPage("graphics", "Gráficos", "desktop_windows", screen.graphicsUI.panel), screen.graphicsUI);
    BuildAudio(addPage("audio", "Áudio", "volume_up", screen.audioUI.panel), screen.audioUI);
    BuildControls(addPage("controls", "Controles", "sports_esports", screen.controlsUI.panel), screen);
    BuildGameplay(addPage("gameplay", "Jogo", "videocam", screen.gameSettingsUI.panel), screen.gameSettingsUI);
    BuildAbout(addPage("about", "Sobre", "info", screen.othersPanel), screen);
    // Marks the first tab without setting off its callback, so no page is opened while the screen
    // is still being built.
    screen.firstTab->SetIsOnWithoutNotify(true);
    frame.Hidden();
}

}  // namespace content
