/*
 * Converts between tick counts, calendar fields and text, and supplies the current time. Parsing
 * runs a Scanner over the text, gathers the fields and leaves it to DateTime::From to refuse dates
 * that don't exist; writing splits a pattern into runs of equal characters and renders each one.
 * Both directions build the general form from the same culture patterns. Now asks the replaceable
 * wallClock and falls back to the system's clock, and zone conversions of times without a zone
 * depend on it in turn.
 */
#include "engine/data/DateTime.h"

#include <fmt/format.h>

#include <chrono>
#include <cmath>
#include <ctime>

#include "engine/core/Time.h"
#include "engine/platform/Device.h"

namespace engine {

namespace {

using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, TimeSpan::kTicksPerSecond>>;

constexpr std::chrono::sys_days kFirstDay = std::chrono::year(1) / 1 / 1;
constexpr std::chrono::sys_days kDayAfterLast = std::chrono::year(10000) / 1 / 1;
// The last tick of 31 December 9999, 3,155,378,975,999,999,999. It is about a third of what 64
// bits hold, which leaves room for the sums below.
constexpr std::int64_t kLastTick = (kDayAfterLast - kFirstDay).count() * TimeSpan::kTicksPerDay - 1;
// kFirstDay lies 719,162 days before 1970, so its count is negative and the minus makes this the
// ticks from year 1 to 1970.
constexpr std::int64_t kUnixEpoch = -kFirstDay.time_since_epoch().count() * TimeSpan::kTicksPerDay;
// One tick is the seventh decimal of a second; this must change together with kTicksPerSecond.
constexpr int kFractionDigits = 7;

// Empty means the system's clock.
std::function<DateTime()> wallClock;

DateTime SystemNow() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    // The zone 0 must be given here. Without it ToZone would ask Now for the device's zone, and
    // Now would call this function again without end.
    const DateTime utc{kUnixEpoch + std::chrono::duration_cast<Ticks>(now.time_since_epoch()).count(), 0};
    // tm_gmtoff is in seconds east of Greenwich, while zones here are in minutes.
    return utc.ToZone(int(local.tm_gmtoff / 60));
}

std::chrono::year_month_day Calendar(const DateTime& time) {
    // The division drops the time of day. It rounds towards zero, so ticks must not be negative.
    return kFirstDay + std::chrono::days(time.ticks / TimeSpan::kTicksPerDay);
}

/// Reads text from the left. After the first mismatch it stays failed.
class Scanner {
public:
    // Only a view is kept, so the text must outlive the scanner.
    explicit Scanner(std::string_view text) : rest_(text) {}

    // Needs both no mismatch and nothing left over. Reading goes on after a mismatch and still
    // returns values, so callers must ask this before they use them.
    bool Finished() const { return ok_ && rest_.empty(); }

    // For optional parts: a miss changes nothing and is no failure. Expect is the form for
    // required parts.
    bool Skip(std::string_view word) {
        if (!rest_.starts_with(word)) return false;
        rest_.remove_prefix(word.size());
        return true;
    }
    void Expect(std::string_view word) { ok_ &= Skip(word); }

    int Number(int fewestDigits, int mostDigits, int highest = 99'999'999) {
        int value = 0, digits = 0;
        // Stops at mostDigits even if more digits follow: with a limit of two, "123" gives 12 and
        // leaves "3" for the next step to trip over. The limit also keeps the int from
        // overflowing.
        for (; digits < mostDigits && AtDigit(); ++digits) value = value * 10 + TakeDigit();
        ok_ &= digits >= fewestDigits && value <= highest;
        return value;
    }

    /// An optional ".5" as ticks. Digits finer than a tick are dropped.
    std::int64_t Fraction() {
        if (!Skip(".")) return 0;
        // A point without a digit after it is a mismatch.
        ok_ &= AtDigit();
        std::int64_t ticks = 0;
        // ".25" gives 2 * 1,000,000 + 5 * 100,000 = 2,500,000 ticks. After seven digits the weight
        // is zero, but the loop goes on to consume the rest, or Finished would fail.
        for (std::int64_t weight = TimeSpan::kTicksPerSecond / 10; AtDigit(); weight /= 10)
            ticks += weight * TakeDigit();
        return ticks;
    }

    std::optional<int> Zone() {
        if (Skip("Z")) return 0;
        const int sign = Skip("+") ? 1 : Skip("-") ? -1 : 0;
        // No zone is a valid outcome and differs from zone 0.
        if (sign == 0) return {};
        const int hours = Number(2, 2, 14);
        // Accepts "+05:30", "+0530" and "+05"; the first two give 330. After a colon the two
        // digits are required.
        const int minutes = Skip(":") || AtDigit() ? Number(2, 2, 59) : 0;
        return sign * (hours * 60 + minutes);
    }

private:
    bool AtDigit() const { return !rest_.empty() && rest_[0] >= '0' && rest_[0] <= '9'; }
    // Call only when AtDigit holds, as it reads the first character unchecked.
    int TakeDigit() {
        const int digit = rest_[0] - '0';
        rest_.remove_prefix(1);
        return digit;
    }

    std::string_view rest_;
    bool ok_ = true;
};

/// Removes and returns the first run of equal characters of a pattern: "yyyy", "/", "HH".
std::string_view TakeField(std::string_view& pattern) {
    // The pattern must not be empty. If the rest is a single run, the search gives npos and substr
    // takes it all.
    const std::string_view field = pattern.substr(0, pattern.find_first_not_of(pattern[0]));
    pattern.remove_prefix(field.size());
    return field;
}

std::optional<DateTime> ParseIso(std::string_view text) {
    Scanner in(text);
    const int year = in.Number(4, 4);
    in.Expect("-");
    const int month = in.Number(2, 2);
    in.Expect("-");
    const int day = in.Number(2, 2);

    int hour = 0, minute = 0, second = 0;
    // The time may be absent, which means midnight, and so may the seconds.
    if (in.Skip("T") || in.Skip(" ")) {
        hour = in.Number(2, 2);
        in.Expect(":");
        minute = in.Number(2, 2);
        if (in.Skip(":")) second = in.Number(2, 2);
    }
    const std::int64_t fraction = in.Fraction();
    const std::optional<int> zone = in.Zone();

    // Number checked only how many digits there are; a month 13 or a 30 February is refused here.
    const std::optional<DateTime> whole = DateTime::From(year, month, day, hour, minute, second);
    if (!in.Finished() || !whole) return {};
    // The ticks stay as written and the zone is stored beside them: "07:08+02:00" remains 07:08
    // with zone 120.
    return DateTime{whole->ticks + fraction, zone};
}

std::optional<DateTime> ParsePattern(std::string_view text, std::string_view pattern) {
    Scanner in(text);
    // A field that the pattern lacks keeps these values, so a time alone falls on 1 January of
    // year 1.
    int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0;
    while (!pattern.empty()) {
        const std::string_view field = TakeField(pattern);
        switch (field[0]) {
            case 'y': year = in.Number(4, 4); break;
            case 'M': month = in.Number(1, 2); break;
            case 'd': day = in.Number(1, 2); break;
            case 'H': hour = in.Number(1, 2); break;
            // 12 becomes 0, so 12 AM is hour 0 and 12 PM is 0 + 12 = 12.
            case 'h': hour = in.Number(1, 2, 12) % 12; break;
            case 'm': minute = in.Number(1, 2); break;
            case 's': second = in.Number(1, 2); break;
            case 't':
                if (in.Skip("AM")) break;
                in.Expect("PM");
                // Adds to the hour already read, so the pattern must have its hour before this
                // field. An hour pushed past 23 is refused by From.
                hour += 12;
                break;
            default: in.Expect(field);
        }
    }
    return in.Finished() ? DateTime::From(year, month, day, hour, minute, second) : std::nullopt;
}

std::string GeneralPattern(const Culture& culture, bool longTime) {
    return culture.date + ' ' + (longTime ? culture.longTime : culture.shortTime);
}

std::string ZoneText(std::optional<int> minutes) {
    if (!minutes) return {};
    if (*minutes == 0) return "Z";
    // The sign is written apart because the division would lose it: -30 / 60 is 0, yet the text
    // must be "-00:30".
    return fmt::format("{}{:02}:{:02}", *minutes < 0 ? '-' : '+', std::abs(*minutes) / 60, std::abs(*minutes) % 60);
}

std::string FieldText(const DateTime& time, std::string_view field) {
    // The length of the run is the least width, so "M" writes 5 and "MM" writes 05.
    const auto padded = [&](int value) { return fmt::format("{:0{}}", value, field.size()); };
    switch (field[0]) {
        case 'y': return padded(field.size() <= 2 ? time.Year() % 100 : time.Year());
        case 'M': return padded(time.Month());
        case 'd': return padded(time.Day());
        case 'H': return padded(time.Hour());
        // Maps hour 0 to 12, 12 to 12 and 13 to 1.
        case 'h': return padded((time.Hour() + 11) % 12 + 1);
        case 'm': return padded(time.Minute());
        case 's': return padded(time.Second());
        case 't': return time.Hour() < 12 ? "AM" : "PM";
        default: return std::string(field);
    }
}

}  // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) {
    // NaN would pass through clamp, and rounding it to an integer has no defined result. The clamp
    // does the same service for huge values.
    if (std::isnan(seconds)) return {};
    return {std::llround(std::clamp(seconds * kTicksPerSecond, -double(kLastTick), double(kLastTick)))};
}

std::optional<TimeSpan> TimeSpan::Parse(std::string_view text) {
    Scanner in(text);
    const int sign = in.Skip("-") ? -1 : 1;
    std::int64_t hours = in.Number(1, 7, kLastTick / kTicksPerDay);
    // The first number turns out to be days if a point follows: "1.02:03:04" gives 1 * 24 + 2 = 26
    // hours. Without the point it is hours and may exceed 23, so "26:03:04" is the same length.
    if (in.Skip(".")) hours = hours * 24 + in.Number(1, 2, 23);
    in.Expect(":");
    const int minutes = in.Number(1, 2, 59);
    in.Expect(":");
    const int seconds = in.Number(1, 2, 59);
    const std::int64_t fraction = in.Fraction();
    if (!in.Finished()) return {};
    return TimeSpan{sign * (hours * kTicksPerHour + minutes * kTicksPerMinute + seconds * kTicksPerSecond + fraction)};
}

std::string TimeSpan::ToText() const {
    // The parts carry the sign of the whole, so the minus is written once and the rest comes from
    // the positive length.
    if (ticks < 0) return '-' + (-*this).ToText();
    std::string text = Days() ? fmt::format("{}.", Days()) : "";
    text += fmt::format("{:02}:{:02}:{:02}", Hours(), Minutes(), Seconds());
    // Written only when not zero, and then with all seven digits: one and a half seconds end in
    // "01.5000000".
    if (ticks % kTicksPerSecond) text += fmt::format(".{:0{}}", ticks % kTicksPerSecond, kFractionDigits);
    return text;
}

std::string TimeSpan::Format(std::string_view pattern) const {
    const TimeSpan length = ticks < 0 ? -*this : *this;
    std::string text;
    for (std::size_t at = 0; at < pattern.size();) {
        const char letter = pattern[at];
        if (letter == '\\') {
            // A backslash at the very end has nothing to escape, so the whole pattern is refused.
            if (at + 1 >= pattern.size()) return {};
            text += pattern[at + 1];
            at += 2;
            continue;
        }
        if (letter == '\'' || letter == '"') {
            const std::size_t end = pattern.find(letter, at + 1);
            if (end == std::string_view::npos) return {};
            text += pattern.substr(at + 1, end - at - 1);
            at = end + 1;
            continue;
        }
        std::size_t run = 1;
        while (at + run < pattern.size() && pattern[at + run] == letter) ++run;
        int part = 0;
        switch (letter) {
            case 'd': part = length.Days(); break;
            case 'h': part = length.Hours(); break;
            case 'm': part = length.Minutes(); break;
            case 's': part = length.Seconds(); break;
            // Separators count too: a bare ':' or space empties the result, so they have to be
            // quoted or escaped.
            default: return {};
        }
        // Days may be padded to any width, the other parts to two digits at most.
        if (letter != 'd' && run > 2) return {};
        text += fmt::format("{:0{}}", part, run);
        at += run;
    }
    return text;
}

std::optional<DateTime> DateTime::From(int year, int month, int day, int hour, int minute, int second) {
    const auto within = [](int value, int lowest, int highest) { return value >= lowest && value <= highest; };
    // Ranges come first because chrono's year, month and day types don't promise to keep values
    // far outside their own.
    if (!within(year, 1, 9999) || !within(month, 1, 12) || !within(day, 1, 31)) return {};
    if (!within(hour, 0, 23) || !within(minute, 0, 59) || !within(second, 0, 59)) return {};
    const std::chrono::year_month_day date = std::chrono::year(year) / month / day;
    // Catches days that the month lacks, such as 30 February or 29 February outside a leap year.
    if (!date.ok()) return {};
    const std::int64_t days = (std::chrono::sys_days(date) - kFirstDay).count();
    return DateTime{days * TimeSpan::kTicksPerDay + (hour * 3600 + minute * 60 + second) * TimeSpan::kTicksPerSecond};
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    return Parse(text, Device::Current().culture);
}

std::optional<DateTime> DateTime::Parse(std::string_view text, const Culture& culture) {
    // ISO goes first so that its texts read alike under every culture. Each attempt must use up
    // the whole text, so one with seconds can't match the short form by its beginning.
    if (const auto iso = ParseIso(text)) return iso;
    if (const auto general = ParsePattern(text, GeneralPattern(culture, true))) return general;
    return ParsePattern(text, GeneralPattern(culture, false));
}

DateTime DateTime::Now() {
    return wallClock ? wallClock() : SystemNow();
}

void DateTime::SetWallClock(std::function<DateTime()> now) {
    // An empty function brings the system's clock back.
    wallClock = std::move(now);
}

void DateTime::SimulateWallClock(DateTime start) {
    // The origin is taken once, at this call, and the sum keeps the zone of `start`, which Now
    // then reports as the device's.
    SetWallClock([start, origin = Time::RealNow()] { return start + TimeSpan::FromSeconds(Time::RealNow() - origin); });
}

int DateTime::Year() const {
    return int(Calendar(*this).year());
}

int DateTime::Month() const {
    return int(unsigned(Calendar(*this).month()));
}

int DateTime::Day() const {
    return int(unsigned(Calendar(*this).day()));
}

DateTime DateTime::ToZone(int minutes) const {
    // A time without a zone takes the device's offset of this moment, whatever its own date, or 0
    // if the clock gives none.
    const int own = zoneMinutes ? *zoneMinutes : Now().zoneMinutes.value_or(0);
    // From zone 120 to 330 adds 210 minutes, so 12:00 becomes 15:30.
    return {(*this + TimeSpan::FromMinutes(minutes - own)).ticks, minutes};
}

DateTime DateTime::ToLocal() const {
    return ToZone(Now().zoneMinutes.value_or(0));
}

std::string DateTime::ToText(std::string_view format) const {
    // The one-letter formats must be caught before the pattern loop, which would copy them as
    // plain text.
    if (format == "G" || format == "g") return ToText(GeneralPattern(Device::Current().culture, format == "G"));
    if (format == "O") {
        return fmt::format("{}.{:0{}}{}", ToText("yyyy-MM-ddTHH:mm:ss"), ticks % TimeSpan::kTicksPerSecond,
                           kFractionDigits, ZoneText(zoneMinutes));
    }
    std::string text;
    while (!format.empty()) text += FieldText(*this, TakeField(format));
    return text;
}

DateTime DateTime::operator+(TimeSpan span) const {
    // The span is clamped, not the sum, so the addition can't overflow. Five ticks minus eight
    // clamps the span to -5 and ends at 0, the start of year 1.
    return {ticks + std::clamp(span.ticks, -ticks, kLastTick - ticks), zoneMinutes};
}

}  // namespace engine
