/*
 * Answers which config belongs to a ground type and which entity to an object, from tables held by
 * the scene's single instance. The type table is filled once on awakening, the entity table as
 * objects are asked about.
 */
#include "vehicle/ground/GroundDetection.h"

#include "engine/core/Log.h"
#include "vehicle/common/Settings.h"

namespace Vantor {

using namespace engine;

namespace {

bool Present() {
    if (!GroundDetection::Instance) Log::Error("Scene without GroundDetection");
    return bool(GroundDetection::Instance);
}

}  // namespace

void GroundDetection::AwakeSingleton() {
    // The first config of a type is kept; a repeat is logged and dropped.
    for (const GroundConfig& config : Configs)
        if (!configOfType_.emplace(config.GroundType, std::make_shared<GroundConfig>(config)).second)
            Log::Error("Has duplicate type configs");
    // If the default type has no config either, the lookup falls back on the empty config the
    // field was created with, so it stays non-null.
    defaultGroundConfig_ = GetGroundConfig(DefaultGroundType);
}

GroundConfigPtr GroundDetection::GetDefaultGroundConfig() {
    if (!Instance) B::ResourcesSettings().DefaultGroundDetection.Instantiate();
    return Instance->defaultGroundConfig_;
}

GroundConfigPtr GroundDetection::GetGroundConfig(GroundType type) {
    if (!Present()) return std::make_shared<GroundConfig>();
    const auto found = Instance->configOfType_.find(type);
    return found != Instance->configOfType_.end() ? found->second : Instance->defaultGroundConfig_;
}

Ref<IGroundEntity> GroundDetection::GetGroundEntity(const SceneObject& object) {
    if (!Present()) return {};
    // An object without an entity gets an empty entry, so that it is not searched again either.
    const auto [entry, isNew] = Instance->entityOfObject_.try_emplace(object.Id());
    if (isNew) entry->second = object.Get<IGroundEntity>();
    return entry->second;
}

}  // namespace Vantor
