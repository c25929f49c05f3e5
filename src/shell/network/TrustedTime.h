#pragma once

#include "engine/data/DateTime.h"

namespace KorvelStudios {

/// The time that rentals and deliveries are measured by: the cloud clock's once it has fetched one, and the device's
/// own until then, so that nothing is ever measured from year 1.
engine::DateTime TrustedNow();

/// Seconds from `from` to `to`, whatever zones the two were written in. Without a zone on either, as the walls show.
double SecondsBetween(const engine::DateTime& from, const engine::DateTime& to);

}  // namespace KorvelStudios
