/*
 * Keeps the enabled volumes in the order they were enabled, so disabling the newest hands over to
 * the one before.
 */
#include "engine/render/PostVolume.h"

namespace engine {
namespace {

std::vector<PostVolume*> enabledVolumes;

}  // namespace

const PostVolume* PostVolume::Current() {
    return enabledVolumes.empty() ? nullptr : enabledVolumes.back();
}

void PostVolume::OnEnable() {
    enabledVolumes.push_back(this);
}

void PostVolume::OnDisable() {
    std::erase(enabledVolumes, this);
}

}  // namespace engine
