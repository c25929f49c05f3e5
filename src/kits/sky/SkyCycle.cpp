/*
 * Works out where the sun stands at a given hour, and fills a cycle from a data node. The limits
 * set on reading are what the sun's formula relies on.
 */
#include "kits/sky/SkyCycle.h"

#include "engine/data/DataFile.h"

using namespace engine;

namespace kits {

Vec3 SkyCycle::SunDirection(float hour) const {
    // Half a turn from sunrise to sunset and the other half overnight, however long each is.
    const float daylight = sunset - sunrise, sinceSunrise = Repeat(hour - sunrise, 24.f);
    // With sunrise at 6 and sunset at 18, noon gives 0.5 and midnight 1.5. At 3 o'clock, 21 hours
    // after sunrise, it is 1.75.
    const float halfTurns =
        sinceSunrise <= daylight ? sinceSunrise / daylight : 1.f + (sinceSunrise - daylight) / (24.f - daylight);
    const Vec3 noon = Euler(-noonElevation, 0.f, 0.f) * kForward;
    // The two axes are at right angles and of length 1, so the result has length 1 as well.
    return kRight * std::cos(halfTurns * kPi) + noon * std::sin(halfTurns * kPi);
}

void ReadData(const DataNode& node, SkyCycle& cycle) {
    cycle.dayMinutes = node["dayMinutes"].Positive();
    cycle.startHour = node["startHour"].Float(0.f, 24.f);
    cycle.nightEnds = node["nightEnds"].Float(0.f, 12.f);
    cycle.nightBegins = node["nightBegins"].Float(12.f, 24.f);
    // These ranges keep the daylight between 2 and 22 hours, so neither division in SunDirection
    // meets a zero.
    cycle.sunrise = node["sunrise"].Float(1.f, 11.f);
    cycle.sunset = node["sunset"].Float(13.f, 23.f);
    cycle.noonElevation = node["noonElevation"].Float(10.f, 90.f);
    cycle.cloudCover = node["cloudCover"].Float(0.f, 1.f);
    node.Read("windPerHour", cycle.windPerHour);
    node.Read("zenith", cycle.zenith);
    node.Read("horizon", cycle.horizon);
    node.Read("sunGlow", cycle.sunGlow);
    node.Read("sunDisc", cycle.sunDisc);
    node.Read("ground", cycle.ground);
    node.Read("ambientSky", cycle.ambientSky);
    node.Read("ambientGround", cycle.ambientGround);
    node.Read("lightColor", cycle.lightColor);
    node.Read("lightIntensity", cycle.lightIntensity);
    node.Read("cloudLight", cycle.cloudLight);
    node.Read("cloudShade", cycle.cloudShade);
    node.Read("stars", cycle.stars);
}

}  // namespace kits
