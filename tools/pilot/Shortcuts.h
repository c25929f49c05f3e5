#pragma once

#include "engine/math/Random.h"

namespace pilot {

/// Does one of the things that random input would take hours to bring about, such as reaching a ride's next stop or
/// running dry. Nothing happens during a pause, or in a scene without jobs.
void TakeShortcut(engine::Random& random);

}  // namespace pilot
