#pragma once

#include "content/ui/Widget.h"

namespace Vantor {
class InitializePlayer;
}

/// The dials in the corner of the screen; on a phone, beside the pedals. Each takes a canvas of its own.
namespace content {

/// Speed, gear, revs and fuel. `manualGearLabel` is optional.
Vantor::InitializePlayer& BuildDashboard(Widget canvas, bool phone, engine::Ref<engine::ui::Text> manualGearLabel);
/// For the proving ground: turbo, boost, driving aids and damage in place of the fuel.
Vantor::InitializePlayer& BuildTestInstruments(Widget canvas, bool phone);

}  // namespace content
