/*
 * Shows the stored pictures as rows and lets the player add, choose or delete them. The folder on
 * disk decides what is listed: UpdateUI drops the rows and rebuilds them from StoredFiles along
 * with files_Cache, in the same order, so that a tapped index finds its path. Adding goes from
 * FilePicker through the checks in Add to TextureImporter::SaveTexture, which leads back to a
 * rebuilt list and then OnImportTexture. Choosing closes the screen before it calls
 * OnSelectTexture.
 */
#include "media_tools/files/TextureImporterUI.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/Workers.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "media_tools/files/FilePicker.h"
#include "media_tools/files/TextureImporter.h"
#include "shell/ui/UIDialog.h"

namespace KorvelStudios {

using namespace engine;

namespace {

// u8string gives UTF-8 on each platform, whereas string() may use the system's own encoding; the
// cast is needed because char8_t text does not convert to std::string.
std::string Utf8(const std::filesystem::path& path) {
    const std::u8string text = path.u8string();
    return {reinterpret_cast<const char*>(text.data()), text.size()};
}

/// The stored pictures, by name.
std::vector<std::filesystem::path> StoredFiles() {
    std::vector<std::filesystem::path> files;
    std::error_code error;
    const std::filesystem::path folder = TextureImporter::GetTexturesFolder(TextureImporterUI::kSubFolder);
    for (auto walk = std::filesystem::directory_iterator(folder, error);
         !error && walk != std::filesystem::directory_iterator(); walk.increment(error)) {
        // Kept apart from `error`, so that one unreadable entry is skipped without ending the
        // walk. A failure of the walk itself ends it, and the files found so far are still
        // returned.
        std::error_code unreadable;
        if (walk->is_regular_file(unreadable)) files.push_back(walk->path());
    }
    if (error) Log::Warning("Cannot list {}: {}", folder.string(), error.message());
    // A directory is walked in no set order. Path comparison minds case, so on POSIX systems B.png
    // comes before a.png.
    std::ranges::sort(files);
    return files;
}

/// Such as "PNG · 24 KB".
std::string Describe(const std::filesystem::path& file) {
    std::string kind = Utf8(file.extension());
    if (!kind.empty()) kind.erase(0, 1);
    // The unsigned char parameter matters, since toupper is undefined for the negative values that
    // a plain char may hold.
    std::ranges::transform(kind, kind.begin(), [](unsigned char c) { return char(std::toupper(c)); });
    std::error_code error;
    const std::uintmax_t bytes = std::filesystem::file_size(file, error);
    if (error) return kind;
    // Kilobytes are rounded down but never below 1: 25000 bytes show as 24 KB and 300 bytes as 1
    // KB.
    if (bytes < 1024 * 1024) return fmt::format("{} · {} KB", kind, std::max<std::uintmax_t>(1, bytes / 1024));
    std::string size = fmt::format("{:.1f} MB", double(bytes) / (1024.0 * 1024.0));
    // Puts in the decimal comma: 1572864 bytes give "1.5 MB", then "1,5 MB".
    std::ranges::replace(size, '.', ',');
    return fmt::format("{} · {}", kind, size);
}

/// Every so many pixels of the picture, so that a row never holds a whole skin.
Image Shrink(const Image& picture, int side) {
    const float scale = float(side) / float(std::max(picture.width, picture.height));
    // A picture whose longer side already fits is returned as it is, never enlarged.
    if (scale >= 1.f) return picture;
    // A very flat picture would otherwise lose a side: at 2048 × 4 with side 128 the scale is
    // 0.0625, so the height comes to 0.25, is cut to 0 and is raised to 1.
    Image small(std::max(1, int(picture.width * scale)), std::max(1, int(picture.height * scale)));
    // Takes the source pixel under the centre of each small one. From 1024 pixels to 128 the scale
    // is 0.125, so x = 0 reads column 4 and x = 127 reads column 1020; the min calls keep rounding
    // from stepping past the edge.
    for (int y = 0; y < small.height; ++y)
        for (int x = 0; x < small.width; ++x)
            small.At(x, y) = picture.At(std::min(picture.width - 1, int((x + 0.5f) / scale)),
                                        std::min(picture.height - 1, int((y + 0.5f) / scale)));
    return small;
}

}  // namespace

void TextureImporterUI::OnPanelCreate() {
    if (!instance) instance = this;
    object().SetActive(false);
    if (!cg) cg = object().Get<ui::CanvasGroup>();
    if (cg) cg->SetShown(false);
    if (itemRef) itemRef->object().SetActive(false);
    onSelect.Connect(this, &TextureImporterUI::OnSelectTextureItem);
    files_Cache.clear();
}

void TextureImporterUI::Open() {
    EnsureCreated();
    UIList::Open();
    if (cg) cg->SetShown(true);
    UpdateUI();
}

void TextureImporterUI::Close() {
    UIList::Close();
    if (cg) cg->SetShown(false);
    OnImportTexture = nullptr;
    OnSelectTexture = nullptr;
    // While isOpen is false this only clears the rows and the cache.
    UpdateUI();
}

void TextureImporterUI::Update() {
    // The flag is a plain static that announces no change, so it is polled here.
    if (updatingFiles) updatingFiles->SetActive(TextureImporter::updatingFile);
}

void TextureImporterUI::UpdateUI() {
    DestroyItems();
    files_Cache.clear();
    if (!isOpen) return;
    for (const std::filesystem::path& file : StoredFiles()) {
        UIListItem& row = AddItemList("image", Utf8(file.stem()), Describe(file));
        // Named before the path is added to the cache, so the numbers start at skin_0 and match
        // the row's index.
        row.object().SetName(fmt::format("skin_{}", files_Cache.size()));
        if (const Ref<TextureListItem> stored = row.object().Get<TextureListItem>()) {
            stored->file_name = Utf8(file.filename());
            stored->file_path = Utf8(file);
            // Needs file_path, so it comes after the assignments.
            stored->ShowThumbnail();
        }
        files_Cache.push_back(Utf8(file));
    }
    if (emptyState) emptyState->SetActive(files_Cache.empty());
    if (countLabel) countLabel->SetText(fmt::format("{} de {}", files_Cache.size(), kMaxFiles));
}

void TextureImporterUI::AddTexture() {
    // Passing `this` as the owner keeps the lambda from running once the screen is gone.
    FilePicker::PickTexture(this, [this](std::string path) { Add(path); });
}

void TextureImporterUI::Add(const std::string& path) {
    // An empty path is a cancelled pick and passes without a message.
    if (path.empty()) return;
    // Counts the files on disk rather than files_Cache, which is empty while the screen is closed.
    // With 64 stored, even a picture that would replace one of the same name is refused.
    if (StoredFiles().size() >= kMaxFiles)
        return UIDialog::RequestShowDialog("Aviso",
                                           "Você atingiu o limite de arquivos, remova alguns e tente novamente");
    std::error_code error;
    const std::uintmax_t bytes = std::filesystem::file_size(path, error);
    if (error) {
        Log::Error("Cannot read {}: {}", path, error.message());
        return UIDialog::RequestShowDialog("Aviso", "Não foi possível ler o arquivo.");
    }
    // Checked ahead of SaveTexture, which loads the whole file into memory. A file of exactly the
    // limit is refused too.
    if (float(bytes) >= kLargestFile) {
        Log::Error("File is big");
        return UIDialog::RequestShowDialog("Aviso", "O arquivo é muito grande.");
    }
    TextureImporter::SaveTexture(
        this, path, kSubFolder,
        [this](std::string copy) {
            UpdateUI();
            // A copy, since the callback may close the screen, which drops it.
            if (const std::function<void(std::string)> imported = OnImportTexture) imported(std::move(copy));
        },
        [](std::string problem) { UIDialog::RequestShowDialog("Aviso", std::move(problem)); });
}

void TextureImporterUI::OnSelectTextureItem(int index) {
    if (index < 0 || index >= int(files_Cache.size())) return;
    // Closing drops the callback, which may itself open another screen.
    const std::function<void(std::string)> chosen = OnSelectTexture;
    // A copy, not a reference, because Close empties files_Cache.
    const std::string path = files_Cache[index];
    Close();
    if (chosen) chosen(path);
}

void TextureListItem::OnCreate() {
    if (deleteButton) deleteButton->onClick.Connect(this, &TextureListItem::Delete);
}

void TextureListItem::Delete() {
    TextureImporter::DeleteTexture(file_path);
    // Rebuilding the list destroys its rows, this one among them, so no member may be used after
    // this call.
    if (TextureImporterUI::instance) TextureImporterUI::instance->UpdateUI();
}

void TextureListItem::ShowThumbnail() {
    if (!thumbnail) return;
    // Hidden until the read succeeds, so a picture that cannot be read leaves the row without a
    // thumbnail.
    thumbnail->object().SetActive(false);
    auto small = std::make_shared<std::optional<Image>>();
    // The row may be gone before the picture is read, and then nothing is shown.
    Workers::Post(
        this,
        [small, path = file_path] {
            // Works on a copy of the path and not on the row, which may vanish meanwhile.
            // Shrinking here means that only the small picture is kept for the completion.
            if (const auto picture = FilePicker::ReadPicture(path)) *small = Shrink(*picture, kThumbnailSide);
        },
        [this, small] {
            if (!*small) return;
            // Clamping keeps the opposite edge's colours from bleeding in at the border when the
            // thumbnail is filtered.
            thumbnail->SetTexture(std::make_shared<Texture>(std::move(**small), Sampling{.wrap = Wrap::Clamp}));
            thumbnail->object().SetActive(true);
        });
}

}  // namespace KorvelStudios
