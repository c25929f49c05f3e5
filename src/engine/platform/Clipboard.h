#pragma once

#include <string>
#include <string_view>

/// The system's clipboard while there is a window; without one, a clipboard of the process's own.
namespace engine::Clipboard {

std::string Text();
void SetText(std::string_view text);

}  // namespace engine::Clipboard
