/*
 * Describes the machine from system queries and fixed values per platform, and draws random
 * identifiers. The current description is one mutable object that the platform checks read on each
 * call. The installation's identifier goes through the preferences, so later calls find the one
 * drawn first.
 */
#include "engine/platform/Device.h"

#include <fmt/format.h>
#include <unistd.h>

#include <random>
#include <thread>

#include "engine/platform/Preferences.h"

namespace engine {

DeviceDescription DeviceDescription::Desktop() {
    DeviceDescription device;
    // Pages times page size gives bytes, and the shift turns them into MB: 4194304 pages of 4096
    // bytes make 16384. The product is taken in 64 bits because it would overflow an int.
    device.systemMemory = int(std::int64_t(sysconf(_SC_PHYS_PAGES)) * sysconf(_SC_PAGESIZE) >> 20);
    device.processorCount = int(std::thread::hardware_concurrency());
    return device;
}

DeviceDescription DeviceDescription::Phone() {
    DeviceDescription device = Desktop();
    device.platform = Platform::Android;
    device.safeAreaInsets.left = 0.035f;  // the front camera of a phone on its side
    return device;
}

DeviceDescription DeviceDescription::Editor() {
    DeviceDescription device = Desktop();
    device.platform = Platform::Editor;
    return device;
}

DeviceDescription& Device::Current() {
    static DeviceDescription current;
    return current;
}

std::string Device::UniqueIdentifier() {
    constexpr std::string_view kKey = "device_identifier";
    std::string identifier = Preferences::GetString(kKey);
    if (identifier.empty()) {
        identifier = NewGuid();
        std::erase(identifier, '-');
        Preferences::SetString(kKey, identifier);
    }
    return identifier;
}

std::string NewGuid() {
    std::random_device entropy;
    // Keeps the top `count` bits of a 32-bit draw. `count` must be 1 to 32, since a shift by 32 is
    // undefined.
    const auto bits = [&](int count) { return entropy() >> (32 - count); };
    // The 4 and the two fixed bits of the fourth group mark it as a random one.
    return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:04x}{:08x}", bits(32), bits(16), bits(12), 0x8000 | bits(14),
                       bits(16), bits(32));
}

}  // namespace engine
