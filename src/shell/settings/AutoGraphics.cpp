/*
 * Rates the device from 1 to 7 and fills the graphics settings from the table row for that tier.
 * SaveAutoGraphics detects afresh, which also updates deviceGraphicLevel. It sets only the
 * graphics keys, so audio and control settings already in the document stay.
 */
#include "shell/settings/AutoGraphics.h"

#include "engine/platform/Device.h"
#include "shell/settings/GameSettings.h"

using namespace engine;

namespace KorvelStudios::AutoGraphics {

namespace {

// The table rows are filled by position, so a new field needs its place in every row and a Set in
// SaveAutoGraphics.
struct Defaults {
    float resolution;
    int quality;
    bool shadows;
    float renderDistance;
    int postProcess;
    bool frameLimiter;
    float trafficDensity;
    bool speedEffects;
    int dustParticles;
};

/// From tier 1 up.
constexpr Defaults kDefaults[] = {
    {0.2f, 0, false, 150, 0, true, 0.2f, false, 0},   //
    {0.4f, 1, false, 180, 1, false, 0.3f, true, 0},   //
    {0.4f, 1, false, 200, 2, false, 0.4f, true, 0},   //
    {0.5f, 1, false, 280, 2, false, 0.5f, true, 2},   //
    {0.75f, 2, false, 300, 2, false, 0.5f, true, 2},  //
    {0.8f, 2, true, 400, 2, false, 0.6f, true, 2},    //
    {1.f, 2, true, 500, 2, false, 0.6f, true, 2},
};

// Goes from the strongest tier down and takes the first whose three limits are all exceeded; a
// value equal to a limit fails. A device other than an iPhone with 2000, 6000 and 8 misses tiers 7
// and 6 on system memory and gets 5.
int TierOf(const DeviceDescription& device) {
    const auto exceeds = [&](int graphicsMemory, int systemMemory, int processors) {
        return device.graphicsMemory > graphicsMemory && device.systemMemory > systemMemory &&
               device.processorCount > processors;
    };
    if (device.platform == Platform::IPhone) {
        if (exceeds(1000, 6000, 5)) return 7;
    } else {
        if (exceeds(1000, 8000, 7)) return 7;
        if (exceeds(1000, 6000, 7)) return 6;
    }
    if (exceeds(1000, 4000, 4)) return 5;
    if (exceeds(750, 3000, 4)) return 4;
    if (exceeds(500, 2000, 2)) return 3;
    if (exceeds(250, 1500, 2)) return 2;
    return 1;
}

}  // namespace

int AutoGraphicsDetect() {
    return deviceGraphicLevel = TierOf(Device::Current());
}

Json SaveAutoGraphics() {
    // Tier 1 is row 0, so the table must have a row for each tier that TierOf can return.
    const Defaults& tier = kDefaults[AutoGraphicsDetect() - 1];
    Json& document = Settings::GameSettings::settingsData;
    document.Set("resolution", tier.resolution);
    document.Set("quality", tier.quality);
    document.Set("shadows", tier.shadows);
    document.Set("render_distance", tier.renderDistance);
    document.Set("post_process", tier.postProcess);
    document.Set("framelimiter", tier.frameLimiter);
    document.Set("traffic_density", tier.trafficDensity);
    document.Set("speed_fx", tier.speedEffects);
    document.Set("dust_particles", tier.dustParticles);
    return document;
}

}  // namespace KorvelStudios::AutoGraphics
