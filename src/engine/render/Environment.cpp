/*
 * Lists the enabled environments in order and hands out the settings of the newest, so disabling
 * that one brings back the one before it.
 */
#include "engine/render/Environment.h"

namespace engine {
namespace {

std::vector<Environment*> enabledEnvironments;

}  // namespace

const Environment::Settings& Environment::Current() {
    static const Settings kDefaults;
    return enabledEnvironments.empty() ? kDefaults : enabledEnvironments.back()->settings;
}

void Environment::OnEnable() {
    enabledEnvironments.push_back(this);
}

void Environment::OnDisable() {
    std::erase(enabledEnvironments, this);
}

}  // namespace engine
