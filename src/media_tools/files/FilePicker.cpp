#include "media_tools/files/FilePicker.h"

#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/core/Workers.h"
#include "engine/platform/Device.h"
#include "engine/platform/Files.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Preferences.h"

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

struct Filter {
    const char* name;
    std::vector<std::string> extensions;
};

Filter DesktopFilter(FileType type) {
    if (type == FileType::Image) return {"Images", {".jpg", ".png", ".jpeg"}};
    return {"Musics", {".mp3", ".wav"}};
}

/// What the native picker's types would let through.
std::vector<std::string> MimeExtensions(FileType type) {
    if (type == FileType::Image) return {".png", ".jpg", ".jpeg"};  // image/png, image/jpg, image/jpeg
    return {".mp3", ".m4a", ".mp4"};                                // audio/mpeg, audio/mp4
}

std::filesystem::path Home() {
    const char* home = std::getenv("HOME");
    return home && *home ? std::filesystem::path(home) : Paths::Data();
}

void Browse(BrowseRequest request) {
    if (!OpenBrowser) {
        Log::Warning("There is no file browser to pick {} with", request.filterName);
        return request.done({});
    }
    OpenBrowser(std::move(request));
}

/// Hands the chosen paths to the receiver of the current mode; a cancel gives it nothing.
void Deliver(const std::vector<std::string>& paths) {
    if (multipleFiles) {
        if (callbackPickFiles) callbackPickFiles(paths);
    } else if (callbackPickFile) {
        callbackPickFile(paths.empty() ? std::string() : paths.front());
    }
}

}  // namespace

void PickMusic(PathsCallback callback) {
    callbackPickFiles = std::move(callback);
    multipleFiles = true;
    fileType = FileType::Sound;
    if (!Device::IsMobile()) return OpenFilePicker_PC();
    if (Device::IsAndroid()) return PickFilesAndroidWithPermission();
    OpenFilePicker_MOBILE();
}

Permission FilesPermission() {
    if (!Device::IsAndroid()) return Permission::Granted;
    if (!Preferences::HasKey(kPermissionKey)) return Permission::ShouldAsk;
    return Preferences::GetInt(kPermissionKey) == 1 ? Permission::Granted : Permission::Denied;
}

void RequestPermission(std::function<void(Permission)> answer) {
    answer(Permission::Granted);
}

BrowseRequest CurrentRequest() {
    const Filter filter = DesktopFilter(fileType);
    BrowseRequest request;
    request.filterName = filter.name;
    request.extensions = Device::IsMobile() ? MimeExtensions(fileType) : filter.extensions;
    request.fileIcon = fileType == FileType::Sound ? "audio_file" : "image";
    request.multiple = multipleFiles;
    request.startFolder = fileType == FileType::Sound ? MusicFolder() : Home();
    request.done = Deliver;
    return request;
}

void OpenFilePicker_PC() {
    Browse(CurrentRequest());
}

void OpenFilePicker_MOBILE() {
    Browse(CurrentRequest());
}

void PickFilesAndroidWithPermission() {
    if (FilesPermission() == Permission::Granted) return OpenFilePicker_MOBILE();
    OnUpdatePermission = [](Permission answer) {
        if (answer == Permission::Granted) OpenFilePicker_MOBILE();
    };
    if (ShowPermissionPanel) ShowPermissionPanel();
}

std::filesystem::path MusicFolder() {
    const std::filesystem::path home = Home();
    std::error_code error;
    if (const char* music = std::getenv("XDG_MUSIC_DIR"); music && std::filesystem::is_directory(music, error))
        return music;
    for (const char* name : {"Music", "Música", "Músicas"})
        if (std::filesystem::is_directory(home / name, error)) return home / name;
    return home;
}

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
