#pragma once

#include "engine/core/SceneObject.h"
#include "engine/render/Texture.h"

/// The energy company's livery and roof ladder on its truck. The company's job puts them on as a job starts.
class FirmaCustoms : public engine::Component {
public:
    static constexpr float kStartDelay = 0.5f;  ///< seconds of game time

    engine::Ref<engine::SceneObject> escada;
    engine::TexturePtr skin;
    bool applyOnStart = false;

    void ApplyFirmaPreset();

private:
    void Start() override;
};
