/*
 * Formats times and distances for display.
 */
#include "shell/ui/UIFormatStringHelper.h"

#include "engine/data/Format.h"
#include "engine/math/Math.h"

namespace KorvelStudios {

using namespace engine;

std::string UIFormatStringHelper::FormatTimer(float timerValue) {
    const auto whole = [](float value, std::string_view format) {
        // Cutting off the fraction keeps a part from rounding up into the next one: 59.5 s gives
        // 00:59:500, where rounding would make the minutes 01 and the seconds 60. Adding zero
        // turns a negative zero into a plain one.
        return FormatNumber(std::trunc(value) + 0.f, format);
    };
    return fmt::format("{}:{}:{}", whole(timerValue / 60.f, "00"), whole(std::fmod(timerValue, 60.f), "00"),
                       whole(std::fmod(timerValue * 1000.f, 1000.f), "000"));
}

std::string UIFormatStringHelper::FormatDistance(float distance) {
    return distance < 100.f ? FormatNumber(distance, "0.00") + " Mt" : FormatNumber(distance / 1000.f, "0.00") + " Km";
}

}  // namespace KorvelStudios
