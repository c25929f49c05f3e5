/*
 * Runs the in-game HUD panel: once a frame it refreshes the new-job mark and polls the pause key,
 * and on a change of money it plays a toast. The toast is one tween sequence in which SlideToast
 * drives PlaceToast with a value from 0, hidden, to 1, shown. lastMoney_ links the calls: Open
 * sets it, OnUpdateMoney measures the change against it, and it moves on when the toast reaches
 * its total.
 */
#include "shell/menu/GameplayUI.h"

#include <fmt/format.h>

#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "shell/Hooks.h"
#include "shell/flow/PauseGameManager.h"
#include "shell/flow/SceneHandler.h"
#include "shell/menu/GameUI.h"
#include "shell/profile/GameDataHandle.h"
#include "shell/ui/UITopBar.h"

using namespace engine;

namespace KorvelStudios {

namespace {

constexpr float kSlideSeconds = 0.5f;
constexpr float kChangeSeconds = 2.f, kTotalSeconds = 3.f;

}  // namespace

// A panel that was opened before this hook ran stays visible.
void GameplayUI::OnPanelCreate() {
    if (!isOpen) object().SetActive(false);
}

void GameplayUI::Start() {
    ShellHooks::ClearNewJobMark();
}

void GameplayUI::Open() {
    UIPanel::Open();
    UITopBar::CloseTopBar();
    SetGameplayScreen(true);
    lastMoney_ = GameDataHandle::Money();
}

void GameplayUI::Update() {
    if (isOpen && appsNotificationsIcon) appsNotificationsIcon->SetActive(ShellHooks::HasNewJob());
    WatchPauseKey();
}

void GameplayUI::WatchPauseKey() {
    const Gamepad* gamepad = Input::CurrentGamepad();
    const bool pressed = Input::KeyPressed(Key::Escape) || (gamepad && gamepad->Pressed(GamepadButton::Start));
    // As the pause button would: not while something covers it, nor with the key press that closed that something.
    const bool canPause = isShowing() && !PauseGameManager::isGamePausedOrFreezed() && !SceneHandler::isLoadingScene &&
                          !ui::EventSystem::MenuHasFocus() && GameUI::Instance->cg->BlocksRaycasts();
    // The exchange stands first so that couldPause_ is refreshed each frame; behind another
    // operand, && could skip it. If Escape closes a dialog in this frame, couldPause_ is still
    // false from the last one, so the press is dropped, and a press in the next frame pauses.
    if (std::exchange(couldPause_, canPause) && canPause && pressed) GameUI::Instance->OpenPauseGameMenu();
}

void GameplayUI::OnUpdateMoney() {
    // Money that changes while the HUD is closed or the game is paused is absorbed here, so no
    // later toast reports it.
    if (!isOpen || PauseGameManager::isGamePaused() || PauseGameManager::IsFreezed) {
        lastMoney_ = GameDataHandle::Money();
        return;
    }
    // Widened before subtracting, since the difference of two ints can overflow an int. From 500
    // to 350 the change is -150, shown as "- $150".
    const std::int64_t change = std::int64_t(GameDataHandle::Money()) - lastMoney_;
    moneyNotification->SetText(fmt::format("{} ${}", change < 0 ? "-" : "+", std::abs(change)));
    // Runs 3.5 s into the sequence (0.5 + 2 + 0.5 + 0.5). Until then lastMoney_ keeps the old
    // amount, so +100 followed a second later by +50 restarts the toast with "+ $150".
    const auto showTotal = [this] {
        lastMoney_ = GameDataHandle::Money();
        moneyNotification->SetText(fmt::format("$ {}", lastMoney_));
    };

    // The running sequence must end first, or two would move the same strip.
    toast_.Kill();
    PlaceToast(0.f);
    toast_ = Tween::Sequence(this)
                 .Append(SlideToast(0.f, 1.f))
                 .AppendInterval(kChangeSeconds)
                 .Append(SlideToast(1.f, 0.f))
                 .AppendInterval(kSlideSeconds)
                 .AppendCallback(showTotal)
                 .Append(SlideToast(0.f, 1.f))
                 .AppendInterval(kTotalSeconds)
                 .Append(SlideToast(1.f, 0.f));
}

Tween GameplayUI::SlideToast(float from, float to) {
    return Tween::Value(this, from, to, kSlideSeconds, [this](float shown) { PlaceToast(shown); });
}

void GameplayUI::PlaceToast(float shown) {
    const Transform& stripTransform = *moneyNotification->transform().Parent();
    ui::RectTransform& strip = ui::RectTransform::Of(stripTransform.object());
    // A strip 300 wide stands at -300 for 0, at -150 for 0.5 and at its resting place for 1.
    strip.SetAnchoredPosition({(shown - 1.f) * strip.Size().x, 0.f});
    stripTransform.Parent()->object().Get<ui::CanvasGroup>()->SetAlpha(shown);
}

}  // namespace KorvelStudios
