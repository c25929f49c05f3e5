/*
 * Shows one shared dialog for requests made through static calls. Submit shows a request at once
 * if the dialog is free, or after a short delay if it is in use. ShowDialog then sets the buttons,
 * texts and callback for that request, and Confirm, CloseDialog or Dismiss ends it.
 */
#include "shell/ui/UIDialog.h"

#include "engine/core/Log.h"
#include "engine/core/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "shell/ui/UIButton.h"
#include "shell/ui/UIPanelAnimation.h"
#include "shell/ui/UISFX.h"

namespace KorvelStudios {

using namespace engine;

void UIDialog::Init() {
    // The first dialog stays the shared one; a later one is left without its groups and cancel
    // button.
    if (instance) return;
    instance = this;
    cg = object().Get<ui::CanvasGroup>();
    // The children named "panel" and, further down, "cancel" must exist, because the results are
    // used unchecked.
    panel = transform().Find("panel")->object().Get<ui::CanvasGroup>();
    cg->SetShown(false);
    panel->SetShown(false);
    cancelButton = cancelAndConfirm->transform().Find("cancel")->object().Get<UIButton>();
}

void UIDialog::RequestShowDialog(std::string title, std::string message, bool canCancel,
                                 std::function<void()> onConfirm) {
    Submit({std::move(title), std::move(message), canCancel, false, std::move(onConfirm)});
}

void UIDialog::RequestDialog_WatchAD(std::string title, std::string message, std::function<void()> onConfirm) {
    Submit({std::move(title), std::move(message), true, true, std::move(onConfirm)});
}

void UIDialog::Submit(Request request) {
    constexpr float kReplaceDelay = 0.3f;
    if (!instance) return Log::Warning("no dialog to show \"{}\"", request.message);
    if (!instance->ison) return instance->ShowDialog(request);
    // The delayed request shows even if the old dialog is closed in the meantime. Two requests
    // made during the delay both show, and the later one stays.
    Tween::Delay(instance, kReplaceDelay, [request = std::move(request)] { instance->ShowDialog(request); });
}

void UIDialog::ShowDialog(const Request& request) {
    ison = true;
    // The box's own scale too: a pop-out that is still under way would leave the new dialog squashed.
    for (const Owner animated : {Owner(panel), Owner(panel->transform()), Owner(cg), Owner(transform())})
        Tween::KillAll(animated);
    offerWatchAd->SetActive(request.offersAdvert);
    // Exactly one of the two button groups is on.
    cancelAndConfirm->SetActive(!request.offersAdvert);
    cancelButton->object().SetActive(request.canCancel);
    UIPanelAnimation::PopAndFade(true, UIPanelAnimation::ScaleType::y, cg, panel);
    titleLabel->SetText(request.title);
    titleLabel->object().SetActive(!request.title.empty());
    messageLabel->SetText(request.message);
    // Set even when empty, so that confirming does not run the callback of an earlier dialog.
    callbackOnConfirm = request.onConfirm;
    Tween::Delay(this, 0.12f, UISFX::PlayDialogPop);
}

void UIDialog::Confirm() {
    // Closing comes first: a dialog that the callback asks for then finds `ison` false and shows
    // at once, without the delay.
    CloseDialog();
    UISFX::PlayButtonClickConfirm();
    // A copy, because the callback may ask for another dialog.
    if (const auto callback = callbackOnConfirm) callback();
}

void UIDialog::CloseDialog() {
    ison = false;
    UIPanelAnimation::PopAndFade(false, UIPanelAnimation::ScaleType::y, cg, panel);
}

void UIDialog::Dismiss() {
    // ActiveSelf reads the cancel button's own switch and not that of its parent. An advert dialog
    // hides the whole group but has canCancel set, so the back key closes it and does not confirm
    // the advert.
    if (ison) cancelButton->object().ActiveSelf() ? CloseDialog() : Confirm();
}

void GameDialogMessages::DontHaveMoney() {
    UIDialog::RequestShowDialog("", "Você não possui dinheiro suficiente");
}

}  // namespace KorvelStudios
