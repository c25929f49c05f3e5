#pragma once

#include <compare>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct Culture;

/// A length of time in ticks of 100 ns.
struct TimeSpan {
    static constexpr std::int64_t kTicksPerSecond = 10'000'000;
    static constexpr std::int64_t kTicksPerMinute = 60 * kTicksPerSecond;
    static constexpr std::int64_t kTicksPerHour = 60 * kTicksPerMinute;
    static constexpr std::int64_t kTicksPerDay = 24 * kTicksPerHour;

    std::int64_t ticks = 0;

    /// Held within ten thousand years either way; NaN gives zero.
    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60); }
    static TimeSpan FromHours(double hours) { return FromSeconds(hours * 3600); }
    static TimeSpan FromDays(double days) { return FromSeconds(days * 86400); }
    /// The form that ToText writes.
    static std::optional<TimeSpan> Parse(std::string_view text);

    double TotalSeconds() const { return double(ticks) / kTicksPerSecond; }
    double TotalMinutes() const { return double(ticks) / kTicksPerMinute; }
    double TotalHours() const { return double(ticks) / kTicksPerHour; }
    double TotalDays() const { return double(ticks) / kTicksPerDay; }
    // The parts, each with the sign of the whole.
    int Days() const { return int(ticks / kTicksPerDay); }
    int Hours() const { return int(ticks / kTicksPerHour % 24); }
    int Minutes() const { return int(ticks / kTicksPerMinute % 60); }
    int Seconds() const { return int(ticks / kTicksPerSecond % 60); }

    /// "[-][d.]hh:mm:ss[.fffffff]"
    std::string ToText() const;
    /// A pattern of d (days), hh, mm and ss (h, m and s unpadded), 'quoted' text and \-escaped characters, such as
    /// "d' Days 'hh\\:mm\\:ss". The parts are those of the length without its sign. Empty for a pattern with another
    /// letter, or an open quote.
    std::string Format(std::string_view pattern) const;

    TimeSpan operator+(TimeSpan other) const { return {ticks + other.ticks}; }
    TimeSpan operator-(TimeSpan other) const { return {ticks - other.ticks}; }
    TimeSpan operator-() const { return {-ticks}; }
    auto operator<=>(const TimeSpan&) const = default;
};

/// What a calendar and a clock on the wall show, in ticks of 100 ns from the start of year 1, and optionally the zone
/// that the wall stands in. Comparing and subtracting look at the ticks alone. Sums stay within the years 1 to 9999.
struct DateTime {
    std::int64_t ticks = 0;
    std::optional<int> zoneMinutes;  ///< east of Greenwich

    /// Empty for a date or time that does not exist.
    static std::optional<DateTime> From(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    /// ISO 8601 extended text, with or without fraction and zone, or the general form of the device's culture.
    static std::optional<DateTime> Parse(std::string_view text);
    static std::optional<DateTime> Parse(std::string_view text, const Culture& culture);

    /// The wall clock in the device's zone.
    static DateTime Now();
    static DateTime UtcNow() { return Now().ToUtc(); }
    /// Replaces the system's clock. `now` gives local time with its zone.
    static void SetWallClock(std::function<DateTime()> now);
    /// Makes the wall clock read `start` now and follow the engine's real time, so that a run repeats exactly.
    static void SimulateWallClock(DateTime start);

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return TimeOfDay().Hours(); }
    int Minute() const { return TimeOfDay().Minutes(); }
    int Second() const { return TimeOfDay().Seconds(); }
    TimeSpan TimeOfDay() const { return {ticks % TimeSpan::kTicksPerDay}; }
    /// Midnight of the same day.
    DateTime Date() const { return *this - TimeOfDay(); }

    /// The same moment in another zone. A time without a zone counts as the device's.
    DateTime ToZone(int minutes) const;
    DateTime ToUtc() const { return ToZone(0); }
    DateTime ToLocal() const;

    /// "O" is ISO 8601 with seven fractional digits and the zone, if any; "G" and "g" are the culture's date with a
    /// long and a short time. Anything else is a pattern of yyyy, yy, MM, M, dd, d, HH, hh, h, mm, ss, tt and plain
    /// text.
    std::string ToText(std::string_view format = "G") const;

    DateTime operator+(TimeSpan span) const;
    DateTime operator-(TimeSpan span) const { return *this + -span; }
    TimeSpan operator-(const DateTime& other) const { return {ticks - other.ticks}; }
    bool operator==(const DateTime& other) const { return ticks == other.ticks; }
    auto operator<=>(const DateTime& other) const { return ticks <=> other.ticks; }
};

}  // namespace engine
