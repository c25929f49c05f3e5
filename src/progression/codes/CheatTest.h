#pragma once

#include <string>

#include "engine/core/SceneObject.h"

namespace KorvelStudios {

/// The developers' aid, in the editor only: on a device that the developers' list names, the money code gives
/// $100000 and the level code about ten levels of experience. Anything else gives and shows nothing.
class CheatTest : public engine::Component {
public:
    static inline engine::Ref<CheatTest> Instance;
    static inline std::string currentCheat;

    std::string deviceListUrl;     ///< empty: the one in the services' settings
    std::string deviceIdentifier;  ///< empty: this device's

    static void ApplyCheat(std::string cheat);
    /// Whether a line of the list names the device. An empty identifier names none.
    static bool Listed(std::string_view list, std::string_view identifier);
    /// Lists asked for and not yet answered.
    int Checking() const { return checking_; }

private:
    void OnCreate() override;
    void Check();
    void Grant();

    int checking_ = 0;
};

}  // namespace KorvelStudios
