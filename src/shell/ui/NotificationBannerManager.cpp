/*
 * Creates short-lived notification banners from a template and lets each run its own life.
 * Notificate is the static entry: it wraps the message in a JSON object and passes it to the
 * current manager, which clones the template under `content` and fills the clone through SetData.
 * SetData starts the entrance, the entrance schedules the exit, and the exit destroys the banner's
 * object.
 */
#include "shell/ui/NotificationBannerManager.h"

#include "engine/core/Tween.h"
#include "engine/data/Json.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace KorvelStudios {

using namespace engine;

void NotificationItemUI::OnCreate() {
    if (const Ref<ui::Button> button = object().Get<ui::Button>())
        button->onClick.Connect(this, &NotificationItemUI::OnClick);
}

void NotificationItemUI::SetData(const Json& data, std::function<void()> callback, const ui::Sprite& spr_icon) {
    // The components are looked up here, ahead of AnimateIn, which already needs the canvas group.
    canvasGroup = object().Get<ui::CanvasGroup>();
    text = object().GetInChildren<ui::Text>();
    icon = transform().Find("icon")->object().Get<ui::Image>();
    CallbackOnClick = std::move(callback);
    text->SetText(data["message"].AsText());
    // Without a sprite the icon's object is switched off rather than left as an empty image.
    icon->object().SetActive(bool(spr_icon));
    icon->SetSprite(spr_icon);
    AnimateIn();
}

void NotificationItemUI::OnClick() {
    // A click runs the callback but does not dismiss the banner, so further clicks run it again
    // until the banner leaves.
    if (CallbackOnClick) CallbackOnClick();
}

void NotificationItemUI::AnimateIn() {
    transform().SetLocalScale({1.f, 0.f, 1.f});
    canvasGroup->SetShown(false);
    Tween::Scale(transform(), kOne, 0.3f);
    Tween::Fade(canvasGroup, 1.f, 0.5f);
    // Clicks are let through to the banner once it has unfolded to full height.
    Tween::Delay(this, 0.3f, [this] { canvasGroup->SetBlocksRaycasts(true); });
    // Counted from the start of the entrance, not from its end: the exit begins at 6 s.
    Tween::Delay(this, notificationDuration, [this] { AnimateOut(); });
}

void NotificationItemUI::AnimateOut() {
    Tween::Fade(canvasGroup, 0.f, 0.5f);
    // The pause of 0.3 s and the folding of 0.2 s add up to the 0.5 s fade, so the object goes
    // about 6.5 s after it appeared.
    Tween::Sequence(this)
        .AppendInterval(0.3f)
        .AppendCallback([this] { canvasGroup->SetBlocksRaycasts(false); })
        .Append(Tween::Scale(transform(), {1.f, 0.f, 1.f}, 0.2f))
        .OnComplete([this] { Destroy(object()); });
}

void NotificationBannerManager::OnCreate() {
    if (!instance) instance = this;
}

void NotificationBannerManager::Notificate(std::string_view message, std::function<void()> callback,
                                           const ui::Sprite& icon) {
    if (instance) instance->SpawnNotificationItem(Json::Object({{"message", message}}), std::move(callback), icon);
}

void NotificationBannerManager::SpawnNotificationItem(const Json& data, std::function<void()> callback,
                                                      const ui::Sprite& icon) {
    SceneObject& banner = Clone(bannerTemplate->object(), content);
    // The template's object is inactive, so the copy has to be switched on.
    banner.SetActive(true);
    banner.Get<NotificationItemUI>()->SetData(data, std::move(callback), icon);
}

}  // namespace KorvelStudios
