#include "content/jobs/JobScreens.h"
#include "content/jobs/Jobs.h"
#include "engine/core/Time.h"
#include "engine/data/DataFile.h"
#include "engine/platform/Device.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "jobs_world/tutorials/FirstPersonCharacterTutorial.h"
#include "jobs_world/tutorials/GameJobTutorial.h"
#include "jobs_world/tutorials/SimplePartTutorial.h"
#include "jobs_world/tutorials/TutorialMusicPlayer.h"
#include "shell/flow/AutoDisableOnGameState.h"

using namespace engine;
using namespace KorvelStudios;

namespace content {
namespace {

constexpr float kShadeReach = 4000.f;  // units past a cut-out's edge that its shade covers
constexpr float kMarkerSize = 80.f;

/// Swells and shrinks, on real time so that it goes on while the game is frozen.
class Pulse : public Component {
public:
    Ref<Transform> target;

private:
    void Update() override {
        constexpr double kRate = 5.0;
        target->SetLocalScale(Vec3(1.f + 0.12f * float(std::sin(Time::RealNow() * kRate))));
    }
};

/// A window in the dimmed screen: four plain shades around it, so wide that their far edges are off the screen.
Widget CutOut(Widget panel, std::string name, float cornerRadius) {
    const Widget hole = panel.Group(std::move(name)).Hidden();
    const auto shade = [&](std::string side, Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot, Vec2 size) {
        ui::RectTransform& rect = hole.Panel(std::move(side), Colors().scrim).rect();
        rect.SetAnchors(anchorMin, anchorMax);
        rect.SetPivot(pivot);
        rect.SetSizeDelta(size);
    };
    shade("above", ui::kTopLeft, ui::kTopRight, ui::kBottom, {2.f * kShadeReach, kShadeReach});
    shade("below", ui::kBottomLeft, ui::kBottomRight, ui::kTop, {2.f * kShadeReach, kShadeReach});
    shade("left", ui::kBottomLeft, ui::kTopLeft, ui::kMiddleRight, {kShadeReach, 0.f});
    shade("right", ui::kBottomRight, ui::kTopRight, ui::kMiddleLeft, {kShadeReach, 0.f});
    hole.Panel("ring", Colors().accent, cornerRadius).Fill(Insets(-4.f)).As<ui::Image>().SetStroke(4.f);
    return hole;
}

RectTransformTutorialObject ReadStep(const DataNode& step) {
    std::string path = step["target"].Text();
    return {.target = [path] { return TutorialUI::FindShown(path); }, .text = step["text"].Text()};
}

std::vector<RectTransformTutorialObject> ReadTour(const DataNode& tour) {
    std::vector<RectTransformTutorialObject> steps;
    for (const DataNode& step : tour.Items()) steps.push_back(ReadStep(step));
    tour.Require(steps.size() >= 2, "a tour of two steps or more");
    return steps;
}

DataNode Tours() {
    return DataFile::Load("tutorials/tours.json");
}

/// On the menu's own screen, so that it starts the first time the menu shows, after any first-launch panel.
void AddMenuTour(Widget mainMenu) {
    SceneObject& tour = mainMenu.Group("menuPrincipal").object();
    tour.Add<AutoDisableOnGameState>().disableOn = GameStateType::gameplay;
    auto& steps = tour.Add<SimplePartTutorial>();
    steps.interfaceButtons = ReadTour(Tours()["menuPrincipal"]);
    steps.delay = 1.f;
}

/// On the playlist, in the menu only: in the world the job and walking tutorials take every tap, and a queued tour
/// would wait there with the overlay closed.
void AddMusicTour(Widget playlist) {
    SceneObject& tour = playlist.Group(TutorialMusicPlayer::savekey).object();
    tour.Add<AutoDisableOnGameState>().disableOn = GameStateType::gameplay;
    tour.Add<TutorialMusicPlayer>().interfaceButtons = ReadTour(Tours()[TutorialMusicPlayer::savekey]);
}

}  // namespace

void BuildTutorialOverlay(Widget sheet) {
    const Widget screen = sheet.Group("tutorial").Fill();
    auto& overlay = screen.Add<TutorialUI>();

    // First, so that the message asking the player to walk to the car is drawn over the car's pin.
    const Widget marker = screen.Group("vehicle_marker").Size(kMarkerSize, kMarkerSize).Hidden();
    const Widget pin = marker.Icon("location_on", kMarkerSize).Tint(Colors().accent).Shadow();
    marker.Add<Pulse>().target = pin.object().transform();
    overlay.vehicleMarker = marker.rect();

    const Widget panel = screen.Group("Panel").Fill().Blocking();
    overlay.panel = panel;
    overlay.shade = panel.Panel("shade", Colors().scrim).Fill();
    // The shades around a window are square, so a round one would leave its corners bright.
    overlay.circle_mask = CutOut(panel, "circle", 28.f).rect();
    overlay.square_mask = CutOut(panel, "square", 16.f).rect();
    overlay.content = panel.Group("content").Fill().rect();
    const Widget arrow = panel.Group("arrow").Size(56, 56).Hidden();
    arrow.Icon("arrow_upward", 56.f).Tint(Colors().accent).Shadow();
    overlay.arrow = arrow.rect();

    const Widget box = panel.Card("message_box").Width(720).Align(kCenter);
    overlay.messageBox = box.rect();
    overlay.message_label = box.Label("", Type::Heading).Named("message").Align(kCenter);
    overlay.press_to_continue =
        box.Label("Toque para continuar", Type::Caption).Named("text_press_to_continue").Tint(Colors().accent);

    const Widget dialog = screen.Group("Dialog").Fill().Blocking().Hidden();
    dialog.Panel("dim", Colors().scrim).Fill();
    const Widget background = dialog.Card("background").Width(560).Align(kCenter);
    overlay.message_dialog_label = background.Label("", Type::Body).Named("dialog_message");
    overlay.dialogPanel = dialog;

    AddMenuTour(sheet.Parent().Child("menus/MainMenu"));
    AddMusicTour(sheet.Parent().Child("menus/music_player"));
}

void CheckTours() {
    // Every tour, whichever platform the game runs on.
    const DataNode tours = Tours();
    const DataNode walking = tours["walking"];
    for (const char* platform : {"phone", "desktop"}) (void)ReadTour(walking[platform]);
    (void)ReadStep(walking["enter"]);
    for (const char* tour : {"menuPrincipal", TutorialMusicPlayer::savekey}) (void)ReadTour(tours[tour]);
}

void AddJobTutorials() {
    const DataNode walking = Tours()["walking"];
    SceneObject& tutorials = SceneObject::Create("Tutorials");
    auto& walk = tutorials.AddChild("Walking").Add<FirstPersonCharacterTutorial>();
    walk.interfaceButtons = ReadTour(walking[Device::IsMobile() ? "phone" : "desktop"]);
    walk.enterVehicleButton = ReadStep(walking["enter"]);
    tutorials.AddChild("Jobs").Add<GameJobTutorial>();
}

}  // namespace content
