#pragma once

namespace KorvelStudios {

/// Answers "local:time" with the device's clock, in the world-time service's form, and "local:probe" with success, so
/// that the whole game plays without a network.
void ServeLocalServices();

}  // namespace KorvelStudios
