/*
 * Reports the platform and gives access to one shared settings asset.
 */
#include "vehicle/common/Settings.h"

#include "engine/core/Assets.h"
#include "engine/platform/Device.h"

namespace Vantor {

bool GameSettings::IsMobilePlatform() {
    return engine::Device::IsMobile();
}

Settings& B::Settings() {
    // The static pointer keeps the asset alive behind the returned reference.
    static const std::shared_ptr<Vantor::Settings> settings = engine::Assets::Load<Vantor::Settings>("Settings");
    return *settings;
}

}  // namespace Vantor
