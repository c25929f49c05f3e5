#pragma once

#include <string>

namespace KorvelStudios {

class UIFormatStringHelper {
public:
    /// Seconds as "01:15:500".
    static std::string FormatTimer(float timerValue);
    /// Metres as "99,50 Mt" or, from 100 on, "0,10 Km".
    static std::string FormatDistance(float distance);
};

}  // namespace KorvelStudios
