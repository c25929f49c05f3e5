#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"

/// The net under game code: an exception that escapes a hook, routine or callback is logged and play goes on. The net
/// is for players; tests and scenarios fail on anything it catches.
namespace engine::Faults {

/// Records the exception being handled. Call it inside a catch block.
void ReportCurrent(std::string_view during, Owner culprit);
/// How many were caught since the last Take.
std::size_t Count();
/// Their descriptions (the first hundred), which are then forgotten.
std::vector<std::string> Take();

/// A class's name as it is written in the code.
std::string TypeName(const std::type_info& type);

template <class Action>
void Guard(std::string_view during, Owner culprit, Action&& action) {
    try {
        action();
    } catch (...) {
        ReportCurrent(during, culprit);
    }
}

}  // namespace engine::Faults
