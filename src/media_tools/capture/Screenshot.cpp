/*
 * Takes pictures of the game and writes them as PNG files; failures go to the log and not to the
 * caller. Photo mode and the picture without the interface queue a callback for the next frame and
 * write from there, while the camera pictures render and write before they return. Photo mode
 * writes to the data folder first, and on Android a permission answer and a delay then lead to the
 * move into the gallery folder. The other pictures go straight to GetScreenshotDirectory.
 */
#include "media_tools/capture/Screenshot.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/data/DateTime.h"
#include "engine/platform/Device.h"
#include "engine/platform/OpenUrl.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Screen.h"
#include "engine/render/Graphics.h"
#include "engine/render/Texture.h"
#include "media_tools/files/FilePicker.h"
#include "shell/flow/SequenceEvent.h"

namespace KorvelStudios::Tools {

using namespace engine;

namespace {

bool CreateFolder(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) Log::Error("Cannot create the folder {}: {}", folder.string(), error.message());
    // create_directories returns false for a folder that exists already, so success is read from
    // the error code and not from its result.
    return !error;
}

void Write(const Image& image, const std::filesystem::path& file) {
    if (image.pixels.empty()) return Log::Warning("No picture was drawn for {}", file.string());
    if (!image.SavePng(file.string())) return Log::Error("The capture {} could not be written", file.string());
    Log::Info("Saved the capture {}", file.string());
}

/// The file browser shows the folder that holds the pictures; never on a phone.
void ShowFolder(const std::filesystem::path& folder) {
    if (!Device::IsMobile()) OpenUrl(FileUrl(folder));
}

// Runs a frame after the states were recorded, so an empty Ref is skipped.
void Restore(const Screenshot::CanvasStates& states) {
    for (const auto& [canvas, enabled] : states)
        if (canvas) canvas->SetEnabled(enabled);
}

}  // namespace

std::filesystem::path Screenshot::PersistentScreenshotPath() {
    return Paths::Data() / "screenshots";
}

std::filesystem::path Screenshot::GetAndroidExternalStoragePath() {
    // Nothing leaves the data folder: its "Pictures" stands in for the phone's.
    return Device::IsAndroid() ? Paths::Data() / "Pictures" : Paths::Data();
}

std::filesystem::path Screenshot::GetScreenshotDirectory() {
    return Device::IsAndroid() ? GetAndroidExternalStoragePath() / "Tarvane" : Paths::Data() / "Screenshots";
}

std::string Screenshot::time_now() {
    // Hyphens stand between hours, minutes and seconds because Windows allows no colon in a file
    // name: 14:05:09 reads (14-05-09).
    return DateTime::Now().ToLocal().ToText("MM-dd-yy (HH-mm-ss)");
}

std::string Screenshot::GenerateScreenshotFileName() {
    return "game_screenshot_" + time_now() + ".png";
}

void Screenshot::SaveScreenshot() {
    const std::filesystem::path folder = PersistentScreenshotPath();
    // A folder that cannot be made loses this picture, but photo mode carries on.
    const bool ready = CreateFolder(folder);
    const std::filesystem::path file = folder / GenerateScreenshotFileName();
    // The callback runs after this method has returned, so it holds its own copies of the path and
    // of the folder's result.
    Graphics::CaptureNextFrame(kPhotoFactor, [ready, file](Image image) {
        if (ready) Write(image, file);
    });
    // Started before the picture is on disk; the delay ahead of the move covers the gap.
    AndroidScreenshot();
    if (!OnTakeScreenshot.Empty())
        SequenceEvent::CallDelay(
            Owner::Forever(), [] { OnTakeScreenshot(); }, kAnnounceDelay);
    ShowFolder(folder);
}

void Screenshot::AndroidScreenshot() {
    if (!Device::IsAndroid()) return;
    FilePicker::RequestPermission([](FilePicker::Permission answer) {
        if (answer == FilePicker::Permission::Denied)
            return Log::Info("Opening the game's page of the system settings");
        // The folder has to exist before the move, since rename creates no missing parents.
        if (!CreateFolder(GetScreenshotDirectory())) return;
        SequenceEvent::CallDelay(Owner::Forever(), MoveScreenshotsToPublicPath, kMoveDelay);
    });
}

// Moves whatever the data folder's captures hold, so pictures left from earlier, refused attempts
// go along with the newest.
void Screenshot::MoveScreenshotsToPublicPath() {
    const std::filesystem::path to = GetScreenshotDirectory();
    std::error_code error;
    for (auto item = std::filesystem::directory_iterator(PersistentScreenshotPath(), error);
         !error && item != std::filesystem::directory_iterator(); item.increment(error)) {
        const std::filesystem::path source = item->path(), destination = to / source.filename();
        Log::Info("MOVENDO O ARQUIVO {} de {} - para {}", source.filename().string(), source.string(),
                  destination.string());
        // On POSIX systems rename replaces an existing file without a word, hence the check. A
        // name already taken ends the whole pass, and entries not yet reached stay where they are.
        if (std::filesystem::exists(destination, error)) {
            return Log::Error("Not moving {}: {} is there already", source.string(), destination.string());
        }
        // rename cannot cross file systems; both folders lie under Paths::Data().
        std::filesystem::rename(source, destination, error);
        if (error) return Log::Error("Cannot move {}: {}", source.string(), error.message());
        // The stand-in for the phone's media scanner, which shows the picture in the gallery.
        Log::Info("Media scanner: {}", destination.string());
    }
    if (error) Log::Error("Cannot list {}: {}", PersistentScreenshotPath().string(), error.message());
}

Screenshot::CanvasStates Screenshot::GetAllCanvas(bool disableall) {
    CanvasStates states;
    if (!disableall) return states;
    for (const Ref<ui::Canvas>& canvas : Scenes::FindAll<ui::Canvas>()) {
        // A canvas that is already off is left out of the list, so Restore cannot switch on
        // something that was hidden before. With three canvases and one of them off, two are
        // returned.
        if (!canvas->Enabled()) continue;
        states.emplace_back(canvas, true);
        canvas->SetEnabled(false);
    }
    return states;
}

void Screenshot::SaveSuperScreenshot() {
    const CanvasStates states = GetAllCanvas(true);
    const std::filesystem::path folder = GetScreenshotDirectory();
    const bool ready = CreateFolder(folder);
    const std::filesystem::path file = folder / GenerateScreenshotFileName();
    // The interface comes back once the picture without it has been drawn.
    Graphics::CaptureNextFrame(1, [ready, file, states](Image image) {
        if (ready) Write(image, file);
        // Outside the check on the folder: the interface has to come back even when nothing can be
        // written.
        Restore(states);
    });
    ShowFolder(folder);
}

void Screenshot::SaveCurrentCameraRendering() {
    Ref<Camera> camera = Camera::Main();
    // Without a main camera the first of the others is used.
    if (!camera && !Camera::All().empty()) camera = Camera::All().front();
    if (!camera) return Log::Warning("There is no camera to render");
    SaveCameraRendering(*camera);
}

void Screenshot::SaveCameraRendering(Camera& camera) {
    // The camera is borrowed: its own target is held here while a texture of twice the screen's
    // size takes its place, 3840 by 2160 for a 1920 by 1080 screen. Capture hands back the image
    // directly, so the target is restored before any file work.
    const std::shared_ptr<RenderTexture> before = camera.targetTexture;
    camera.targetTexture = std::make_shared<RenderTexture>(Screen::Size() * kPhotoFactor, 16);
    const Image image = Graphics::Capture(camera);
    camera.targetTexture = before;
    const std::filesystem::path folder = GetScreenshotDirectory();
    if (CreateFolder(folder)) Write(image, folder / GenerateScreenshotFileName());
    ShowFolder(folder);
}

}  // namespace KorvelStudios::Tools
