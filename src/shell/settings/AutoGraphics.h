#pragma once

#include "engine/data/Json.h"

namespace KorvelStudios::AutoGraphics {

/// 1 to 7, the strongest; 0 until it was detected.
inline int deviceGraphicLevel = 0;

int AutoGraphicsDetect();
/// Writes the graphics settings that suit this device into the settings document, and returns that.
engine::Json SaveAutoGraphics();

}  // namespace KorvelStudios::AutoGraphics
