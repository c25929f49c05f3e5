#pragma once

#include "engine/core/SceneObject.h"
#include "engine/ui/Forward.h"

namespace KorvelStudios {

/// Base of every screen.
class UIPanel : public engine::Component {
public:
    bool isOpen = false;
    bool AutoSetActive = true;  ///< for derived panels to read

    virtual void Initialize() {}
    virtual void UpdateUI() {}
    /// The creation hook of a panel; override this instead of OnCreate. Run it through EnsureCreated.
    virtual void OnPanelCreate() {}
    virtual void Open();
    virtual void Close();
    virtual void InverseOpen();

    /// Runs the creation hook unless it has run, so that a panel that starts inactive can be set up ahead of time.
    void EnsureCreated();

    /// Opens or closes, unless the panel already counts as that.
    void SetOpened(bool value);
    void SetInstantOpened(bool value) { SetOpened(value); }
    /// Hides the object after `delay` seconds of game time (1.5 for 0), leaving `isOpen` alone.
    void CloseDelayed(int delay);
    void CancelCloseDelayed() { pendingHide_.Stop(); }
    void DisableGO() { object().SetActive(false); }

private:
    void OnCreate() final { EnsureCreated(); }

    engine::RoutineHandle pendingHide_;
    bool panelCreated_ = false;
};

}  // namespace KorvelStudios
