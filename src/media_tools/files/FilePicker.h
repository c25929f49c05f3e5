#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/render/Texture.h"

/// The player's own files.
namespace KorvelStudios::FilePicker {

enum class FileType { Image = 0, Sound = 1 };
/// The storage permission, as the phone's system answers it.
enum class Permission { Denied = 0, Granted = 1, ShouldAsk = 2 };

using PathsCallback = std::function<void(std::vector<std::string>)>;
using PathCallback = std::function<void(std::string)>;

/// What the in-game file browser shows and lets the player choose.
struct BrowseRequest {
    std::string title = "Select File";
    std::string confirmText = "Select";
    std::string filterName;               ///< as the dialog shows it
    std::vector<std::string> extensions;  ///< with their point, compared without regard to case
    /// Of the files' rows.
    std::string fileIcon = "description";
    bool multiple = false;
    std::filesystem::path startFolder;
    /// The chosen full paths; none when the player cancelled.
    PathsCallback done;
};

/// Where the file browser lives; set by the browser itself.
inline std::function<void(BrowseRequest)> OpenBrowser;

inline PathsCallback callbackPickFiles;
inline PathCallback callbackPickFile;
inline bool multipleFiles = false;
inline FileType fileType = FileType::Sound;
/// Shows the storage permission's panels; set by them.
inline std::function<void()> ShowPermissionPanel;
/// Run once the player allows the storage permission through the request panel.
inline std::function<void(Permission)> OnUpdatePermission;

/// Of a picture that the game shows on a car, in pixels: larger ones cost more memory than a phone has to spare.
inline constexpr int kLargestPictureSide = 4096;

/// The preference that says the player has answered the request panel: 1 allowed, 0 refused.
inline constexpr const char* kPermissionKey = "files_permission";

/// Several audio files. A cancelled pick calls back with no paths.
void PickMusic(PathsCallback callback);
/// One picture. Only the latest pick's callback is kept, and it is called only while `owner` lives: with the chosen
/// path, or an empty one when the player cancelled.
void PickTexture(engine::Owner owner, PathCallback callback);

/// On the phone platform a stand-in for the system's answer, remembered in kPermissionKey; granted elsewhere.
Permission FilesPermission();
/// The stand-in for the system's own question: the player has just tapped "Permitir", so it is granted.
void RequestPermission(std::function<void(Permission)> answer);

/// The phone platform's native picker, which the in-game browser stands in for.
void OpenFilePicker_MOBILE();
void OpenFilePicker_PC();
void PickFilesAndroidWithPermission();

/// The request of the current pick, as the browser gets it.
BrowseRequest CurrentRequest();
/// The user's music folder where there is one, or else the home folder, or else the data folder.
std::filesystem::path MusicFolder();
/// The user's pictures folder in the same way.
std::filesystem::path PicturesFolder();

/// A PNG or JPEG picture of at most kLargestPictureSide pixels a side, or nothing, with the reason logged.
std::optional<engine::Image> ReadPicture(const std::string& filePath);

/// Reads a PNG or JPEG file in the background. `callback` gets no texture when the file cannot be read or decoded, or
/// is too large or has a side above kLargestPictureSide. It is not called when there is no such file, nor once the
/// owner is gone. Every failure is logged.
void GetTextureFromFile(engine::Owner owner, const std::string& filePath,
                        std::function<void(engine::TexturePtr)> callback);

}  // namespace KorvelStudios::FilePicker
