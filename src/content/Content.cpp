#include "content/Content.h"

#include "content/map/MapBuilder.h"
#include "content/sky/SkyBuilder.h"

namespace content {

void RegisterAll() {
    // The start-up scene must be the first.

    RegisterSky();
    RegisterMap();
}

}  // namespace content
