#pragma once

#include "shell/settings/SettingsApplier.h"

namespace KorvelStudios {

/// Switches the effects of the PostVolume on its object: "low" keeps a cheap grade, "high" is the full look.
class PostProcessObject : public SettingsApplier {
public:
    void OnApplySettigns() override;
};

}  // namespace KorvelStudios
