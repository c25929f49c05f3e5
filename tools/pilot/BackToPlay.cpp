#include "characters/PlayerOnFoot.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/InputEvents.h"
#include "engine/math/Random.h"
#include "engine/platform/Device.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "jobs_world/tutorials/TutorialUI.h"
#include "pilot/Pilot.h"
#include "pilot/Widgets.h"
#include "player_vehicles/player_car/PlayerCarManager.h"
#include "shell/flow/SceneHandler.h"
#include "vehicle/body/CarController.h"

using namespace engine;
using namespace KorvelStudios;

namespace pilot {
namespace {

constexpr int kMostTaps = 200;
constexpr float kSettleSeconds = 4.f;  ///< longer than any fade

/// The world runs and nothing covers the HUD.
bool IsInPlay() {
    return !SceneHandler::isLoadingScene && Time::Scale() == 1.f && !ui::EventSystem::MenuHasFocus() &&
           FindTarget({"buttons/pause", false});
}

/// What a player would try first, or else any control that a pointer reaches.
std::optional<Vec2> WayOut(Random& random) {
    // A tutorial takes every tap, wherever it lands.
    if (TutorialUI::instance && TutorialUI::instance->isOpen)
        return TutorialUI::instance->messageBox->ScreenRect().Center();
    if (random.Chance(0.7f)) {
        for (const char* text : {"Continuar", "Jogar"})
            if (const std::optional<Vec2> point = FindTarget({text, true})) return point;
        // Out of the garage, the shop and the workshop, screen by screen.
        if (const std::optional<Vec2> point = FindTarget({"items/back", false})) return point;
    }

    std::vector<Vec2> points;
    for (const ui::VisibleWidget& widget : ui::ListVisibleWidgets()) {
        const Vec2 point = widget.screenRect.Center();
        const Ref<SceneObject> hit = widget.control ? ui::EventSystem::HitTest(point) : nullptr;
        if (hit && hit->transform().IsChildOf(widget.object->transform())) points.push_back(point);
    }
    return points.empty() ? std::nullopt : std::optional(random.Pick(points));
}

void CloseScreens() {
    Random random(TheSettings().seed);
    for (int tap = 0; tap < kMostTaps; ++tap) {
        if (IsInPlay() && !WaitUntil([] { return !IsInPlay(); }, kSettleSeconds)) return;
        if (const std::optional<Vec2> point = WayOut(random)) Tap(*point);
        Wait(1.f);
    }
    Fail("no way leads back to play; the scene is \"{}\", at time scale {}", Scenes::Active().Name(), Time::Scale());
}

/// Whether any of the four ways is open to the walker.
bool WalkerAnswers() {
    return std::ranges::any_of(std::array{Key::W, Key::S, Key::A, Key::D}, [](Key key) {
        const Vec3 start = PlayerOnFoot::Position().value();
        InputEvents::KeyDown(key);
        const bool moved = WaitUntil([&] { return Distance(start, PlayerOnFoot::Position().value()) > 0.5f; }, 2.f);
        InputEvents::KeyUp(key);
        return moved;
    });
}

/// From wherever a monkey left the game, by tapping what is on the screen.
const Step backToPlay("back-to-play", [](const Line&) {
    CloseScreens();
    if (PlayerCarManager::IsPlayerInVehicle()) {
        const auto car = PlayerCarManager::player_targetVehicle.controller.As<Vantor::CarController>();
        if (car->BlockControl) Fail("the car is still held");
    } else if (Device::IsMobile()) {
        if (!FindTarget({"stick", false})) Fail("the walker's stick is out of reach");
    } else if (!WalkerAnswers()) {
        Fail("the walker does not move");
    }
});

}  // namespace
}  // namespace pilot
