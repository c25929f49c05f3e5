#pragma once

#include <functional>
#include <string_view>

#include "engine/core/SceneObject.h"
#include "engine/ui/Forward.h"
#include "engine/ui/Sprite.h"

namespace engine {
class Json;
}

namespace KorvelStudios {

/// One banner. It leaves by itself.
class NotificationItemUI : public engine::Component {
public:
    static constexpr float notificationDuration = 6.f;  ///< real seconds

    engine::Ref<engine::ui::Text> text;
    engine::Ref<engine::ui::Image> icon;
    engine::Ref<engine::ui::CanvasGroup> canvasGroup;
    std::function<void()> CallbackOnClick;

    void SetData(const engine::Json& data, std::function<void()> callback, const engine::ui::Sprite& spr_icon);
    void OnClick();
    void AnimateIn();
    void AnimateOut();

private:
    void OnCreate() override;
};

/// Shows banners at the edge of the screen.
class NotificationBannerManager : public engine::Component {
public:
    static inline engine::Ref<NotificationBannerManager> instance;

    engine::Ref<NotificationItemUI> bannerTemplate;  ///< on an inactive object
    engine::Ref<engine::Transform> content;

    /// Shows nothing while there is no manager. `icon` may be an icon's name.
    static void Notificate(std::string_view message, std::function<void()> callback = {},
                           const engine::ui::Sprite& icon = {});
    /// `data` carries the text under "message".
    void SpawnNotificationItem(const engine::Json& data, std::function<void()> callback,
                               const engine::ui::Sprite& icon);

private:
    void OnCreate() override;
};

}  // namespace KorvelStudios
