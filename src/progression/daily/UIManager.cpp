/*
 * Opening and closing toggle the canvas's enabled state; without a canvas both leave nothing to
 * switch, and the panel reports itself closed.
 */
#include "progression/daily/UIManager.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

using namespace engine;

namespace KorvelStudios {

void Panel::Open() {
    ui::RectTransform::Of(object()).SetAnchoredPosition({0.f, 0.f});
    if (m_canvas) m_canvas->SetEnabled(true);
}

void Panel::Close() {
    if (m_canvas) m_canvas->SetEnabled(false);
}

bool Panel::IsOpen() const {
    return m_canvas && m_canvas->Enabled();
}

}  // namespace KorvelStudios
