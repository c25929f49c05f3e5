#pragma once

#include <string>
#include <vector>

namespace pilot {

/// What is wrong with the foremost screen, a line each: text that is small or cut short, a control too small for a
/// finger, and texts, controls or plates that leave the screen or lie on one another.
std::vector<std::string> LayoutFaults();

}  // namespace pilot
