#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Signal.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"

namespace KorvelStudios::Tools {

/// Pictures of the game: the photo mode's, at twice the screen's size, and two for developers.
class Screenshot {
public:
    static constexpr int kPhotoFactor = 2;
    /// After a photo-mode capture, on real time.
    static constexpr float kAnnounceDelay = 0.25f;
    /// Gives the capture, which is written after its frame, time to land before it is moved.
    static constexpr float kMoveDelay = 1.f;

    /// Raised a moment after a photo-mode capture, whether or not it could be written.
    static inline engine::Signal<> OnTakeScreenshot;

    /// The data folder's "screenshots/", where every photo-mode capture is written.
    static std::filesystem::path PersistentScreenshotPath();
    /// The phone's public pictures, or the developers' captures elsewhere.
    static std::filesystem::path GetScreenshotDirectory();
    /// On the phone a stand-in for its public pictures folder, inside the data folder; elsewhere the data folder.
    static std::filesystem::path GetAndroidExternalStoragePath();
    static std::string GenerateScreenshotFileName();
    /// "MM-dd-yy (HH-mm-ss)" of the device's local time.
    static std::string time_now();

    static void SaveScreenshot();
    static void AndroidScreenshot();
    static void MoveScreenshotsToPublicPath();
    /// Without the interface.
    static void SaveSuperScreenshot();
    /// With true, switches off every enabled canvas and says which they were.
    using CanvasStates = std::vector<std::pair<engine::Ref<engine::ui::Canvas>, bool>>;
    static CanvasStates GetAllCanvas(bool disableall);
    static void SaveCurrentCameraRendering();
    /// Renders the camera at twice the screen's size into a PNG.
    static void SaveCameraRendering(engine::Camera& camera);
};

}  // namespace KorvelStudios::Tools
