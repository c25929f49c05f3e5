#pragma once

#include "engine/core/SceneObject.h"

namespace KorvelStudios {

/// Keeps the traffic around its object for as long as it is enabled.
class TrafficCamera final : public engine::Component {
public:
    bool ActivateOnEnable = true;

    void Activate();

private:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    engine::Routine KeepActivating();

    bool initialized_ = false;
};

}  // namespace KorvelStudios
