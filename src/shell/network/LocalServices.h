#pragma once

namespace KorvelStudios {

/// Answers "local:time" with the device's clock, in the world-time service's form, "local:probe" with success and
/// "local:codes" with the sample gift codes and "local:devices" with an empty list of developers' devices, so that the
/// whole game plays without a network.
void ServeLocalServices();

}  // namespace KorvelStudios
