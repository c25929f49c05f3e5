/*
 * Turns a request for music or a picture into a BrowseRequest for whichever browser has set
 * OpenBrowser, and hands the chosen paths back. PickMusic and PickTexture store the callback, the
 * mode and the file type in the header's shared variables, then OpenPicker takes the platform's
 * route, where Android may first need the player's permission. CurrentRequest reads those
 * variables as the browser opens and Deliver reads them again as it finishes, so a later pick
 * replaces an earlier one's settings. The remaining code finds a starting folder and decodes
 * pictures.
 */
#include "media_tools/files/FilePicker.h"

#include <cstdlib>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/core/Workers.h"
#include "engine/platform/Device.h"
#include "engine/platform/Files.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Preferences.h"
#include "shell/localisation/TranslatorHandler.h"

namespace KorvelStudios::FilePicker {

using namespace engine;

// Runs inside worker functions as well as directly, so it keeps to its argument and its locals.
std::optional<Image> ReadPicture(const std::string& filePath) {
    const Files::ReadResult file = Files::Read(filePath);
    if (!file.Ok()) {
        Log::Error("Error reading file: {} ({})", file.error, filePath);
        return {};
    }
    auto image = Image::Decode({reinterpret_cast<const std::uint8_t*>(file.bytes.data()), file.bytes.size()});
    // The limit itself passes: a side of 4096 pixels is accepted and one of 4097 is refused.
    if (!image || image->width > kLargestPictureSide || image->height > kLargestPictureSide) {
        Log::Error("{} is not a PNG or JPEG picture of at most {} pixels a side", filePath, kLargestPictureSide);
        return {};
    }
    return image;
}

namespace {

struct Filter {
    const char* name;
    const char* phrase;  ///< the name's path in the translation table
    std::vector<std::string> extensions;
};

// Any type other than Image gets the music filter.
Filter DesktopFilter(FileType type) {
    if (type == FileType::Image) return {"Images", "files/images", {".jpg", ".png", ".jpeg"}};
    return {"Musics", "files/musics", {".mp3", ".wav"}};
}

/// The player's language's phrase for `path`, or `text` where the table has none.
std::string Phrase(const std::string& path, std::string text) {
    const auto phrase = TranslatorHandler::phrasesByPath.find(path);
    return phrase == TranslatorHandler::phrasesByPath.end() ? std::move(text) : phrase->second;
}

/// What the native picker's types would let through.
std::vector<std::string> MimeExtensions(FileType type) {
    if (type == FileType::Image) return {".png", ".jpg", ".jpeg"};  // image/png, image/jpg, image/jpeg
    // Differs from the desktop filter in both directions: .m4a and .mp4 pass here but not there,
    // .wav there but not here.
    return {".mp3", ".m4a", ".mp4"};                                // audio/mpeg, audio/mp4
}

std::filesystem::path Home() {
    const char* home = std::getenv("HOME");
    // An empty HOME counts as unset, since joining names to an empty path would make them relative
    // to the working directory.
    return home && *home ? std::filesystem::path(home) : Paths::Data();
}

/// The folder that the desktop's own settings name for `key`, such as XDG_PICTURES_DIR, when it is there.
std::optional<std::filesystem::path> UserFolder(const std::string& key) {
    std::error_code error;
    // The environment wins over the settings file, but only when it names an existing folder;
    // otherwise the search goes on.
    if (const char* set = std::getenv(key.c_str()); set && std::filesystem::is_directory(set, error)) return set;
    const char* config = std::getenv("XDG_CONFIG_HOME");
    const std::filesystem::path settings =
        (config && *config ? std::filesystem::path(config) : Home() / ".config") / "user-dirs.dirs";
    std::ifstream lines(settings);
    // Lines such as XDG_PICTURES_DIR="$HOME/Imagens".
    for (std::string line; std::getline(lines, line);) {
        // The equals sign and the opening quote belong to the match, so a commented-out line or a
        // longer key that starts alike is passed over.
        if (!line.starts_with(key + "=\"")) continue;
        std::string value = line.substr(key.size() + 2);
        // With HOME=/home/player, the rest of the line is $HOME/Imagens" at first; cutting at the
        // last quote leaves $HOME/Imagens, and dropping the five characters of $HOME gives
        // /home/player/Imagens.
        if (const auto end = value.rfind('"'); end != std::string::npos) value.resize(end);
        if (value.starts_with("$HOME")) value = Home().string() + value.substr(5);
        // A folder that does not exist does not end the search, so a later line for the same key
        // can still supply one.
        if (!value.empty() && std::filesystem::is_directory(value, error)) return value;
    }
    return {};
}

std::filesystem::path KnownFolder(const std::string& key, std::initializer_list<const char*> names) {
    if (auto set = UserFolder(key)) return *set;
    const std::filesystem::path home = Home();
    std::error_code error;
    // The order of the names matters: the first that exists wins, and the home folder itself
    // serves when none does.
    for (const char* name : names)
        if (std::filesystem::is_directory(home / name, error)) return home / name;
    return home;
}

void Browse(BrowseRequest request) {
    // With no browser the pick ends like a cancel, so the receiver still gets its answer. `done`
    // is called unchecked and must be set.
    if (!OpenBrowser) {
        Log::Warning("There is no file browser to pick {} with", request.filterName);
        return request.done({});
    }
    OpenBrowser(std::move(request));
}

/// Hands the chosen paths to the receiver of the current mode; a cancel gives it nothing.
void Deliver(const std::vector<std::string>& paths) {
    // Copies, since a receiver may start the next pick, which replaces it.
    if (multipleFiles) {
        if (const PathsCallback receiver = callbackPickFiles) receiver(paths);
    } else if (const PathCallback receiver = callbackPickFile) {
        receiver(paths.empty() ? std::string() : paths.front());
    }
}

void OpenPicker() {
    if (!Device::IsMobile()) return OpenFilePicker_PC();
    if (Device::IsAndroid()) return PickFilesAndroidWithPermission();
    OpenFilePicker_MOBILE();
}

}  // namespace

// Takes no owner, unlike PickTexture, so the callback itself has to cope with its screen having
// closed.
void PickMusic(PathsCallback callback) {
    callbackPickFiles = std::move(callback);
    multipleFiles = true;
    fileType = FileType::Sound;
    // Comes last because the browser may open, or Deliver may run, within this call, and both
    // depend on the three variables above.
    OpenPicker();
}

void PickTexture(Owner owner, PathCallback callback) {
    // A screen that closed while the player chose gets nothing.
    callbackPickFile = [owner, callback = std::move(callback)](std::string path) {
        if (owner.Alive() && callback) callback(std::move(path));
    };
    multipleFiles = false;
    fileType = FileType::Image;
    OpenPicker();
}

Permission FilesPermission() {
    if (!Device::IsAndroid()) return Permission::Granted;
    if (!Preferences::HasKey(kPermissionKey)) return Permission::ShouldAsk;
    // Any stored value other than 1 counts as a refusal; only a missing entry means the player has
    // yet to be asked.
    return Preferences::GetInt(kPermissionKey) == 1 ? Permission::Granted : Permission::Denied;
}

void RequestPermission(std::function<void(Permission)> answer) {
    // The answer arrives before this returns, and kPermissionKey is left as it was.
    answer(Permission::Granted);
}

BrowseRequest CurrentRequest() {
    const Filter filter = DesktopFilter(fileType);
    BrowseRequest request;
    // The request's own default text doubles as the fallback, so a table without this phrase
    // leaves "Select File".
    request.title = Phrase("files/select_file", request.title);
    request.confirmText = Phrase("files/select", request.confirmText);
    request.filterName = Phrase(filter.phrase, filter.name);
    request.extensions = Device::IsMobile() ? MimeExtensions(fileType) : filter.extensions;
    request.fileIcon = fileType == FileType::Sound ? "audio_file" : "image";
    request.multiple = multipleFiles;
    request.startFolder = fileType == FileType::Sound ? MusicFolder() : PicturesFolder();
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
    // Set before the panel is shown, so that it is in place whenever the answer comes. A stored
    // refusal leads to the panel just as an unanswered question does.
    OnUpdatePermission = [](Permission answer) {
        if (answer == Permission::Granted) OpenFilePicker_MOBILE();
    };
    if (ShowPermissionPanel) ShowPermissionPanel();
}

std::filesystem::path MusicFolder() {
    return KnownFolder("XDG_MUSIC_DIR", {"Music", "Música", "Músicas"});
}

std::filesystem::path PicturesFolder() {
    return KnownFolder("XDG_PICTURES_DIR", {"Pictures", "Imagens", "Fotos"});
}

void GetTextureFromFile(Owner owner, const std::string& filePath, std::function<void(TexturePtr)> callback) {
    if (filePath.empty()) return Log::Error("Please specify a file path!");
    if (std::error_code error; !std::filesystem::exists(filePath, error))
        return Log::Warning("There is no picture at {}", filePath);
    // A shared slot links the two functions below: the worker fills it and the completion empties
    // it. It stays empty when the picture cannot be used.
    auto image = std::make_shared<std::optional<Image>>();
    Workers::Post(
        owner, [image, filePath] { *image = ReadPicture(filePath); },
        [image, callback = std::move(callback)] {
            // `callback` is called unchecked, so it must not be an empty function.
            callback(*image ? std::make_shared<Texture>(std::move(**image)) : nullptr);
        });
}

}  // namespace KorvelStudios::FilePicker
