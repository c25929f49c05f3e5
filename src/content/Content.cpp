#include "content/Content.h"

namespace content {

void RegisterAll() {
    // The start-up scene must be the first.
}

}  // namespace content
