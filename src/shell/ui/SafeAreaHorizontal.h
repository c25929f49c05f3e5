#pragma once

#include "engine/ui/RectTransform.h"

namespace KorvelStudios {

/// Pulls a stretched block in from the sides of a wide or notched screen, whenever it is enabled.
class SafeAreaHorizontal : public engine::ui::Element {
public:
    enum class type { Horizontal, Left, Right };

    type areaType = type::Horizontal;

    void RefreshSafeArea();

private:
    void OnEnable() override { RefreshSafeArea(); }
};

}  // namespace KorvelStudios
