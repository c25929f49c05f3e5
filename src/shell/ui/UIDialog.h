#pragma once

#include <functional>
#include <string>

#include "shell/ui/UIPanel.h"

namespace KorvelStudios {

class UIButton;

/// The one modal dialog, for every message and confirmation. There is no queue: a request made while it shows replaces
/// what it shows 0.3 s later.
class UIDialog : public UIPanel {
public:
    static inline engine::Ref<UIDialog> instance;

    engine::Ref<engine::ui::Text> messageLabel, titleLabel;
    engine::Ref<UIButton> confirmButton, cancelButton;
    engine::Ref<engine::SceneObject> cancelAndConfirm, offerWatchAd;
    engine::Ref<engine::ui::CanvasGroup> cg, panel;
    std::function<void()> callbackOnConfirm;
    bool ison = false;

    /// Without a dialog (before the root UI exists) these only log the message.
    static void RequestShowDialog(std::string title, std::string message, bool canCancel = false,
                                  std::function<void()> onConfirm = {});
    static void RequestDialog_WatchAD(std::string title, std::string message, std::function<void()> onConfirm);

    void Confirm();
    void CloseDialog();
    /// For the back key: cancels, or confirms a dialog that offers nothing else.
    void Dismiss();
    void OnPanelCreate() override { Init(); }
    virtual void Init();

private:
    struct Request {
        std::string title, message;
        bool canCancel, offersAdvert;
        std::function<void()> onConfirm;
    };

    static void Submit(Request request);
    void ShowDialog(const Request& request);
};

class GameDialogMessages {
public:
    static void DontHaveMoney();
};

}  // namespace KorvelStudios
