/*
 * Keeps the list of enabled lights, in the order they were enabled, through the component's enable
 * and disable callbacks.
 */
#include "engine/render/Light.h"

namespace engine {
namespace {

std::vector<Light*> enabledLights;

}  // namespace

const std::vector<Light*>& Light::All() {
    return enabledLights;
}

void Light::OnEnable() {
    enabledLights.push_back(this);
}

void Light::OnDisable() {
    std::erase(enabledLights, this);
}

}  // namespace engine
