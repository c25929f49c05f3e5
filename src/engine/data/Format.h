#pragma once

#include <string>
#include <string_view>

namespace engine {

/// How a country writes numbers and dates. The device description holds the one in use.
struct Culture {
    std::string decimalSeparator = ",";
    std::string groupSeparator = ".";
    std::string date = "dd/MM/yyyy";
    std::string longTime = "HH:mm:ss";
    std::string shortTime = "HH:mm";

    static Culture Brazilian() { return {}; }
    static Culture American() { return {".", ",", "M/d/yyyy", "h:mm:ss tt", "h:mm tt"}; }
};

/// A number in the device's culture, with halves rounded away from zero:
/// "N0" gives 1.234.568, "F2" and "0.00" give 1234567,89, "00" pads to two digits, "0.##" drops trailing zeros, and
/// no format gives as many digits as the number needs.
std::string FormatNumber(double value, std::string_view format = {});
std::string FormatNumber(float value, std::string_view format = {});
inline std::string FormatNumber(int value, std::string_view format = {}) {
    return FormatNumber(double(value), format);
}

}  // namespace engine
