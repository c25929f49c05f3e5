#pragma once

#include <map>
#include <unordered_map>
#include <vector>

#include "vehicle/common/Singleton.h"
#include "vehicle/ground/GroundEntity.h"

namespace Vantor {

/// The scene's kinds of ground, and which of them an object is made of.
class GroundDetection final : public Singleton<GroundDetection> {
public:
    GroundType DefaultGroundType = GroundType::Asphalt;
    std::vector<GroundConfig> Configs;

    /// In a scene without an instance, this first makes one from the settings' template.
    static GroundConfigPtr GetDefaultGroundConfig();
    /// The default config for a type that has none. Never null.
    static GroundConfigPtr GetGroundConfig(GroundType type);
    /// Looked up once for each object: an entity added later is not seen.
    static engine::Ref<IGroundEntity> GetGroundEntity(const engine::SceneObject& object);

private:
    void AwakeSingleton() override;

    std::unordered_map<std::uint64_t, engine::Ref<IGroundEntity>> entityOfObject_;
    std::map<GroundType, GroundConfigPtr> configOfType_;
    GroundConfigPtr defaultGroundConfig_ = std::make_shared<GroundConfig>();
};

}  // namespace Vantor
