#pragma once

#include "engine/core/SceneObject.h"
#include "engine/ui/Forward.h"

namespace KorvelStudios {

/// Covers the game until the player has accepted the privacy policy and the licence terms.
class PrivacyPoliceInterface : public engine::Component {
public:
    engine::Ref<engine::ui::CanvasGroup> cg;

    void Open();
    void Close();
    void Concord();
    /// Quits; the next start asks again.
    void Discord();
    void OpenPrivacyPolice();
    void OpenEULA();

private:
    void OnCreate() override;
    void Start() override;
};

}  // namespace KorvelStudios
