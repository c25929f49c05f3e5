#pragma once

#include "engine/core/SceneObject.h"
#include "engine/ui/Forward.h"

namespace KorvelStudios {

class PanelReward;

/// A panel drawn by a canvas of its own: opening brings it to its canvas's origin and switches the canvas on, closing
/// switches it off. The object stays active, so the panel keeps hearing its events while it is closed.
class Panel : public engine::Component {
public:
    engine::Ref<engine::ui::Canvas> m_canvas;

    virtual void Open();
    virtual void Close();
    bool IsOpen() const;
};

/// Ties a reward component to its panels: it sets them up when it is created, and fills them when the component
/// tells it that it has initialised.
class UIManager : public engine::Component {
public:
    engine::Ref<PanelReward> panel_OnRewardedPopup;

    virtual void InitializePanels() = 0;
    virtual void OnInitialize() = 0;

protected:
    void OnCreate() override { InitializePanels(); }
};

}  // namespace KorvelStudios
