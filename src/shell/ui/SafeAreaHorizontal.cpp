/*
 * Gives a block a fixed inset on the sides that areaType names when the screen is at least twice
 * as wide as high, or when a full-width block meets a narrower safe area; otherwise a full-width
 * block returns to zero offsets.
 */
#include "shell/ui/SafeAreaHorizontal.h"

#include "engine/platform/Screen.h"

namespace KorvelStudios {

using namespace engine;

void SafeAreaHorizontal::RefreshSafeArea() {
    constexpr float kInset = 77.f;
    // Without this check a zero height would reach the division below.
    if (Screen::Width() == 0 || Screen::Height() == 0) return;
    ui::RectTransform& area = rect();
    const bool wide = Screen::Width() / Screen::Height() >= 2;
    const bool spansScreen = area.AnchorMin().x == 0.f && area.AnchorMax().x == 1.f;
    const bool notched = Screen::SafeArea().width < float(Screen::Width());

    if (wide || (spansScreen && notched)) {
        if (areaType != type::Left) area.SetOffsetMax({-kInset, 0.f});
        if (areaType != type::Right) area.SetOffsetMin({kInset, 0.f});
    } else if (spansScreen) {
        area.SetOffsetMax({});
        area.SetOffsetMin({});
    }
}

}  // namespace KorvelStudios
