#pragma once

#include <string>

#include "engine/data/Format.h"

namespace engine {

enum class Platform { Linux, Windows, Editor, Android, IPhone };

/// What the game knows of the machine it runs on, or pretends to run on.
struct DeviceDescription {
    /// How much of each side of the screen a notch or a rounded corner takes, as a fraction of the screen.
    struct Insets {
        float left = 0, right = 0, top = 0, bottom = 0;
    };

    /// No portable query gives graphics memory, so these stand in for it.
    static constexpr int kHardwareGraphicsMemory = 4096, kSoftwareGraphicsMemory = 1000;

    Platform platform = Platform::Linux;
    int systemMemory = 8192;                       ///< MB
    int graphicsMemory = kSoftwareGraphicsMemory;  ///< MB; the renderer raises it when it finds a real GPU
    int processorCount = 8;
    bool hasAccelerometer = false;
    Insets safeAreaInsets;
    Culture culture;

    /// This machine's memory and processors, under each of the three platform options.
    static DeviceDescription Desktop();
    static DeviceDescription Phone();
    static DeviceDescription Editor();
};

namespace Device {

/// A plain desktop until start-up or a test changes it: `Device::Current() = DeviceDescription::Phone();`
DeviceDescription& Current();

inline bool IsAndroid() {
    return Current().platform == Platform::Android;
}
inline bool IsIPhone() {
    return Current().platform == Platform::IPhone;
}
inline bool IsMobile() {
    return IsAndroid() || IsIPhone();
}
inline bool IsEditor() {
    return Current().platform == Platform::Editor;
}

/// 32 hexadecimal digits that name this installation: drawn once and kept in the preferences.
std::string UniqueIdentifier();

}  // namespace Device

/// A random identifier in the 36-character hyphenated form. It comes from the system, not from the game's seed.
std::string NewGuid();

}  // namespace engine
