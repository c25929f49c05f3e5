#pragma once

#include "engine/core/SceneObject.h"
#include "engine/core/Signal.h"
#include "engine/ui/Forward.h"

namespace kits {

/// A placard on the screen. It counts down on real time, and at zero, or when it is closed, destroys its canvas.
class AdvertPlacard : public engine::Component {
public:
    float seconds = 5.f;
    engine::Ref<engine::ui::Text> countdown;
    engine::Ref<engine::ui::Slider> progress;
    /// Once, with whether it was watched to the end.
    engine::Signal<bool> OnClosed;

    void Close();

private:
    void Update() override;

    float watched_ = 0.f;
    bool closed_ = false;
};

}  // namespace kits
