#pragma once

#include "shell/Persistent.h"
#include "shell/settings/GameSettings.h"

namespace KorvelStudios {

/// The applier of the control settings. Their readers poll ControlsParameters, so it has nothing to push to them.
class ControllerSettignsManager : public engine::Component {
public:
    static inline engine::Ref<ControllerSettignsManager> instance;

    void OnApplySettigns() {}

private:
    void OnCreate() override { KeepFirstInstance(instance, *this); }
    void Start() override {
        Settings::GameSettings::OnApplySettings.Connect(this, &ControllerSettignsManager::OnApplySettigns);
    }
};

}  // namespace KorvelStudios
