/*
 * Writes a number as text in the culture of the current device. The format is first read into a
 * Pattern; the value is then split into decimal digits, rounded as text, stripped of needless
 * zeros and padded again to the pattern's minimums. Separators and the sign go on last, so
 * rounding and padding see nothing but digits.
 */
#include "engine/data/Format.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/platform/Device.h"

namespace engine {

namespace {

struct Pattern {
    std::size_t wholeDigits = 1;  ///< at least
    std::size_t fewestDecimals = 0;
    std::size_t mostDecimals = std::string::npos;
    bool grouped = false;
};

Pattern ReadPattern(std::string_view format) {
    if (format.empty()) return {};
    if (format[0] == 'N' || format[0] == 'F') {
        std::size_t decimals = 2;
        // Without digits after the letter, from_chars leaves the default alone, so "N" means the
        // same as "N2".
        std::from_chars(format.data() + 1, format.data() + format.size(), decimals);
        return {1, decimals, decimals, format[0] == 'N'};
    }
    const std::string_view whole = format.substr(0, format.find('.'));
    // The min keeps substr in range when the format has no point. "#,##0.0#" gives at least one
    // whole digit, one or two decimals, and grouping.
    const std::string_view decimals = format.substr(std::min(whole.size() + 1, format.size()));
    return {std::size_t(std::ranges::count(whole, '0')), std::size_t(std::ranges::count(decimals, '0')),
            decimals.size(), whole.find(',') != whole.npos};
}

/// A number without its sign, as decimal digits. Rounding these rather than the binary value turns 2.675 into 2.68.
struct Digits {
    std::string whole, decimals;

    template <class Number>
    static Digits Of(Number value) {
        char buffer[400];  // the longest double in plain notation has 326 characters
        char* end = std::to_chars(buffer, std::end(buffer), std::abs(value), std::chars_format::fixed).ptr;
        char* point = std::find(buffer, end, '.');
        return {{buffer, point}, {std::min(point + 1, end), end}};
    }

    // 9.996 to two places drops the 6, turns 99 into 00, carries 9 into 0 and puts a 1 in front:
    // 10.00. With no places left the decimals are empty, and CarriesOver passes the carry straight
    // on to the whole part.
    void RoundTo(std::size_t places) {
        if (decimals.size() <= places) return;
        const bool up = decimals[places] >= '5';
        decimals.resize(places);
        if (up && CarriesOver(decimals) && CarriesOver(whole)) whole.insert(0, 1, '1');
    }

    /// Adds one to the last digit.
    static bool CarriesOver(std::string& digits) {
        for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit) {
            if (++*digit <= '9') return false;
            *digit = '0';
        }
        return true;
    }
};

template <class Number>
std::string Format(Number value, std::string_view format) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-∞" : "∞";

    const Pattern pattern = ReadPattern(format);
    Digits digits = Digits::Of(value);
    digits.RoundTo(pattern.mostDecimals);
    auto& [whole, decimals] = digits;
    // A zero leaves both strings empty: npos erases all of the first, and npos + 1 wraps to 0 for
    // the second.
    whole.erase(0, whole.find_first_not_of('0'));
    decimals.erase(decimals.find_last_not_of('0') + 1);
    // Judged after rounding, so that -0.001 as "F2" gets no minus sign.
    const bool negative = value < 0 && !(whole.empty() && decimals.empty());

    if (whole.size() < pattern.wholeDigits) whole.insert(0, pattern.wholeDigits - whole.size(), '0');
    if (decimals.size() < pattern.fewestDecimals) decimals.resize(pattern.fewestDecimals, '0');
    const Culture& culture = Device::Current().culture;
    if (pattern.grouped) {
        // Goes from right to left, so an insertion does not shift the places still to come:
        // 1234567 is cut at 4, then at 1. The index is signed because it ends at or below zero.
        for (int at = int(whole.size()) - 3; at > 0; at -= 3) whole.insert(at, culture.groupSeparator);
    }
    return (negative ? "-" : "") + whole + (decimals.empty() ? "" : culture.decimalSeparator + decimals);
}

}  // namespace

std::string FormatNumber(double value, std::string_view format) {
    return Format(value, format);
}

std::string FormatNumber(float value, std::string_view format) {
    return Format(value, format);
}

}  // namespace engine
