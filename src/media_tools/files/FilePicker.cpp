#include "media_tools/files/FilePicker.h"

#include "engine/core/Log.h"
#include "engine/core/Workers.h"
#include "engine/platform/Files.h"

namespace KorvelStudios::FilePicker {

using namespace engine;

namespace {

std::optional<Image> ReadImage(const std::string& filePath) {
    const Files::ReadResult file = Files::Read(filePath);
    if (!file.Ok()) {
        Log::Error("Error reading file: {}", file.error);
        return {};
    }
    auto image = Image::Decode({reinterpret_cast<const std::uint8_t*>(file.bytes.data()), file.bytes.size()});
    if (!image) Log::Error("{} is not a PNG or JPEG picture of at most {} pixels a side", filePath, Image::kMaxSide);
    return image;
}

}  // namespace

void GetTextureFromFile(Owner owner, const std::string& filePath, std::function<void(TexturePtr)> callback) {
    if (filePath.empty()) return Log::Error("Please specify a file path!");
    if (std::error_code error; !std::filesystem::exists(filePath, error))
        return Log::Warning("There is no picture at {}", filePath);
    auto image = std::make_shared<std::optional<Image>>();
    Workers::Post(
        owner, [image, filePath] { *image = ReadImage(filePath); },
        [image, callback = std::move(callback)] {
            callback(*image ? std::make_shared<Texture>(std::move(**image)) : nullptr);
        });
}

}  // namespace KorvelStudios::FilePicker
