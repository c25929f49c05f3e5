/*
 * Copies the player's pictures into the data folder, deletes them and loads them as textures.
 * SaveTexture starts the Copy routine, which reads and checks the source in one worker job and
 * writes the same bytes in a second, reporting from the routine itself. Loading goes through the
 * component registered in `instance`, so a background read depends on that component as well as on
 * the owner who asked.
 */
#include "media_tools/files/TextureImporter.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/core/Workers.h"
#include "engine/platform/Files.h"
#include "engine/platform/Paths.h"
#include "media_tools/files/FilePicker.h"

namespace KorvelStudios {

using namespace engine;

namespace {

/// Copies under way; the flag stays up until the last of them ends, however it ends.
int copying = 0;

// Ties the count to a scope, so that an early co_return, an exception or the destruction of the
// routine lowers it too. With two copies running the count is 2; when one ends it is 1 and the
// flag stays up, and the last brings it to 0. Copying is deleted because a second object would
// lower the count twice for one rise.
class Busy {
public:
    Busy() { TextureImporter::updatingFile = ++copying > 0; }
    ~Busy() { TextureImporter::updatingFile = --copying > 0; }
    Busy(const Busy&) = delete;
    Busy& operator=(const Busy&) = delete;
};

struct Source {
    std::string bytes;
    std::string problem;  ///< for the player; empty when the file can be copied
};

Source ReadSource(const std::filesystem::path& path) {
    Files::ReadResult file = Files::Read(path);
    if (!file.Ok()) {
        Log::Error("Cannot copy {}: {}", path.string(), file.error);
        return {.problem = "Não foi possível ler o arquivo."};
    }
    // Only what a car can wear is kept, so that the list never offers a file that shows nothing.
    const auto picture = Image::Decode({reinterpret_cast<const std::uint8_t*>(file.bytes.data()), file.bytes.size()});
    // Uses the same limit as ReadPicture, which later loads the stored copy.
    if (!picture || picture->width > FilePicker::kLargestPictureSide ||
        picture->height > FilePicker::kLargestPictureSide) {
        Log::Error("Cannot copy {}: not a PNG or JPEG picture of at most {} pixels a side", path.string(),
                   FilePicker::kLargestPictureSide);
        return {.problem = fmt::format("Use uma imagem PNG ou JPEG de até {0} × {0} pixels.",
                                       FilePicker::kLargestPictureSide)};
    }
    // The decoded picture served only as a test; the raw bytes go on, so nothing is encoded again.
    return {.bytes = std::move(file.bytes)};
}

// The parameters are taken by value because the routine outlives the call that starts it, and
// references could dangle after the first co_await.
Routine Copy(std::filesystem::path source, std::string subFolder, TextureImporter::PathCallback done,
             TextureImporter::PathCallback failed) {
    const Busy busy;
    auto reading = Workers::Run([source] { return ReadSource(source); });
    Source read = co_await reading;
    if (!read.problem.empty()) {
        if (failed) failed(read.problem);
        co_return;
    }
    // Worked out only once the source has passed, so a refused picture creates no folder. A source
    // a/car.png with subfolder Skins goes to Textures/Skins/car.png, and so does b/car.png.
    const std::filesystem::path target = TextureImporter::GetTexturesFolder(subFolder) / source.filename();
    // A frame on either side of the write lets the list show that it is busy.
    co_await NextFrame();
    auto writing = Workers::Run([target, bytes = std::move(read.bytes)] { return Files::Write(target, bytes); });
    const Files::WriteResult written = co_await writing;
    co_await NextFrame();
    if (!written.Ok()) {
        Log::Error("Cannot write {}: {}", target.string(), written.error);
        if (failed) failed("Não foi possível guardar a imagem.");
        co_return;
    }
    Log::Info("Kept a copy of {} as {}", source.string(), target.string());
    // `busy` is still alive here, so updatingFile remains true while `done` runs.
    if (done) done(target.string());
}

}  // namespace

void TextureImporter::OnCreate() {
    if (!instance) instance = this;
}

void TextureImporter::SaveTexture(Owner owner, const std::string& origin_path, const std::string& subFolder,
                                  PathCallback done, PathCallback failed) {
    StartRoutine(owner, Copy(origin_path, subFolder, std::move(done), std::move(failed)));
}

void TextureImporter::DeleteTexture(const std::string& texture_path) {
    std::error_code error;
    // A missing file makes remove return false without setting an error, so nothing is logged for
    // it.
    if (std::filesystem::remove(texture_path, error)) Log::Info("Deleted {}", texture_path);
    if (error) Log::Warning("Cannot delete {}: {}", texture_path, error.message());
}

std::filesystem::path TextureImporter::GetTexturesFolder(const std::string& subFolder) {
    const std::filesystem::path folder =
        subFolder.empty() ? Paths::Data() / "Textures" : Paths::Data() / "Textures" / subFolder;
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    // The path is returned even when the folder could not be made; a later write or listing then
    // meets the failure itself.
    if (error) Log::Warning("Cannot make {}: {}", folder.string(), error.message());
    return folder;
}

void TextureImporter::ImportTexture(Owner owner, const std::string& path, TextureCallback callback) {
    // A missing instance throws rather than calling back with no texture, so callers must make
    // sure of one first.
    if (!instance) throw std::logic_error("pictures are loaded through TextureImporter only where a scene has one");
    instance->_ImportTexture(owner, path, std::move(callback));
}

void TextureImporter::_ImportTexture(Owner owner, const std::string& path, TextureCallback callback) {
    if (std::error_code error; !std::filesystem::is_regular_file(path, error)) {
        Log::Warning("There is no picture at {}", path);
        // This call happens before the function returns, so the caller's state must be ready by
        // then.
        if (callback) callback(nullptr);
        return;
    }
    auto image = std::make_shared<std::optional<Image>>();
    Workers::Post(
        this, [image, path] { *image = FilePicker::ReadPicture(path); },
        [owner, image, callback = std::move(callback)] {
            // The job is posted under the importer, not under the asker, so the asker's life has
            // to be checked by hand here.
            if (owner.Alive() && callback) callback(*image ? std::make_shared<Texture>(std::move(**image)) : nullptr);
        });
}

}  // namespace KorvelStudios
