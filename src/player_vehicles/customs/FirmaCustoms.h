#pragma once

#include "engine/core/Component.h"
#include "engine/render/Texture.h"

namespace KorvelStudios::Vehicles::Customs {

/// A company vehicle's own dress: its roof ladder and the company's colours on the body.
class FirmaCustoms : public engine::Component {
public:
    engine::Ref<engine::SceneObject> escada;  ///< the ladder
    engine::TexturePtr skin;                  ///< the company livery
    bool applyOnStart = false;                ///< dresses itself half a second of game time after it starts

    /// Shows the ladder and puts the livery on the body; without a material manager only the ladder changes.
    void ApplyFirmaPreset();

private:
    void Start() override;
    void Update() override;

    float untilPreset_ = -1.f;
};

}  // namespace KorvelStudios::Vehicles::Customs
