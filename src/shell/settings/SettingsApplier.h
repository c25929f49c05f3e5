#pragma once

#include "engine/core/SceneObject.h"

namespace KorvelStudios {

/// Base of scene components that follow the settings: at their first frame, whenever they are enabled again, and at
/// every change while they are enabled.
class SettingsApplier : public engine::Component {
public:
    virtual void OnApplySettigns() = 0;

protected:
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    bool initialized_ = false;
};

}  // namespace KorvelStudios
