#pragma once

#include <functional>
#include <string>

#include "engine/render/Texture.h"

/// The player's own files.
namespace KorvelStudios::FilePicker {

/// Reads a PNG or JPEG file in the background. `callback` gets no texture when the file cannot be read or decoded, or
/// is too large. It is not called when there is no such file, nor once the owner is gone. Every failure is logged.
void GetTextureFromFile(engine::Owner owner, const std::string& filePath,
                        std::function<void(engine::TexturePtr)> callback);

}  // namespace KorvelStudios::FilePicker
