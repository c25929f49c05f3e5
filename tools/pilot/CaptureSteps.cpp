#include <filesystem>

#include "engine/core/Scene.h"
#include "engine/platform/Files.h"
#include "engine/platform/OpenUrl.h"
#include "engine/render/Image.h"
#include "media_tools/capture/Screenshot.h"
#include "media_tools/photo/PhotoModeManager.h"
#include "media_tools/visual/SpeedLines.h"
#include "pilot/Pilot.h"

using namespace engine;
using KorvelStudios::Tools::Screenshot;

// What photo mode did.

namespace pilot {
namespace {

std::vector<std::filesystem::path> Captures() {
    std::vector<std::filesystem::path> found;
    std::error_code error;
    for (auto item = std::filesystem::directory_iterator(Screenshot::PersistentScreenshotPath(), error);
         !error && item != std::filesystem::directory_iterator(); item.increment(error))
        if (item->path().extension() == ".png") found.push_back(item->path());
    return found;
}

const Reading enabled("photo.enabled", [] { return Json(PhotoModeManager::isEnabled); });
/// Metres that the free camera has flown from where photo mode began.
const Reading flown("photo.flown", [] {
    if (!PhotoModeManager::instance || !PhotoModeManager::instance->flyCamera) Fail("this scene has no photo mode");
    const auto& fly = *PhotoModeManager::instance->flyCamera;
    return Json(Length(fly.transform().Position() - fly.initialCameraPos));
});
/// The file browser was last asked to show the folder that holds the captures.
const Reading opened("captures.opened",
                     [] { return Json(Read("url").AsText() == FileUrl(Screenshot::PersistentScreenshotPath())); });
const Reading count("captures.count", [] { return Json(int(Captures().size())); });
/// "WxH" of the newest capture.
const Reading size("captures.size", [] {
    const auto captures = Captures();
    if (captures.empty()) return Json("");
    const auto newest = std::ranges::max(captures, {}, [](const auto& path) {
        std::error_code error;
        return std::filesystem::last_write_time(path, error);
    });
    const Files::ReadResult file = Files::Read(newest);
    const auto image = Image::Decode({reinterpret_cast<const std::uint8_t*>(file.bytes.data()), file.bytes.size()});
    return image ? Json(fmt::format("{}x{}", image->width, image->height)) : Json("damaged");
});

}  // namespace
}  // namespace pilot

namespace pilot {
namespace {

/// How many speed lines are out.
const Reading speedLines("speedlines.count", [] {
    const auto found = Scenes::FindAll<SpeedLines>();
    if (found.empty() || !found.front()->ParticleSystem) Fail("this scene has no speed lines");
    return Json(int(found.front()->ParticleSystem->Particles().size()));
});

}  // namespace
}  // namespace pilot
