#pragma once

#include "engine/core/Scene.h"

namespace KorvelStudios {

/// For the creation hook of a service that exists once. The first `candidate` becomes `instance` and outlives every
/// scene; a later one destroys its object. True for the first.
template <class Service>
bool KeepFirstInstance(engine::Ref<Service>& instance, Service& candidate) {
    if (instance) {
        engine::Destroy(candidate.object());
        return false;
    }
    instance = candidate;
    engine::Scenes::MakePersistent(candidate.object());
    return true;
}

}  // namespace KorvelStudios
