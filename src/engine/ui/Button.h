/*
 * A control that reports a click or a submit through one signal.
 */
#pragma once

#include "engine/ui/Selectable.h"

namespace engine::ui {

class Button : public Selectable, public IPointerClickHandler {
public:
    Signal<> onClick;

    void OnPointerClick(const PointerEvent& event) override;
    void OnSubmit() override;
};

}  // namespace engine::ui
