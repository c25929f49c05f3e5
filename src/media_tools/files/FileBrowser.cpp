/*
 * A dialog for picking files, opened through a hook of FilePicker. A request is stored, its start
 * folder listed and the rows built; picks then change the selection until confirming or cancelling
 * sends the paths back through the request's callback. The rows and the listed entries share their
 * indexes, so they have to be rebuilt and cleared together. The selection holds full paths and
 * outlives a change of folder.
 */
#include "media_tools/files/FileBrowser.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "shell/ui/UIList.h"

namespace KorvelStudios {

using namespace engine;

namespace {

std::string Lower(std::string text) {
    // Taken as unsigned char, because tolower is undefined for the negative values a plain char
    // can have.
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}

std::string Utf8(const std::filesystem::path& path) {
    const std::u8string text = path.u8string();
    return {reinterpret_cast<const char*>(text.data()), text.size()};
}

/// A name that the dialog can write: valid UTF-8 with nothing to draw as a box.
bool Writable(std::string_view text) {
    // The lead byte's top bits give the length of the character, and each byte after it must start
    // with the bits 10. "é" is C3 A9: C3 announces two bytes and A9 fits. A character cut off at
    // the end, a stray continuation byte or a control character such as a tab makes the name
    // unfit.
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at]);
        const int length = lead < 0x80           ? 1
                           : (lead >> 5) == 0x6  ? 2
                           : (lead >> 4) == 0xE  ? 3
                           : (lead >> 3) == 0x1E ? 4
                                                 : 0;
        if (length == 0 || at + length > text.size() || (length == 1 && lead < 0x20)) return false;
        for (int next = 1; next < length; ++next)
            if ((static_cast<unsigned char>(text[at + next]) >> 6) != 0x2) return false;
        at += length;
    }
    return true;
}

// Whole kilobytes are rounded down but never below 1, so 500 bytes read "1 KB". From 1,048,576
// bytes on it is megabytes with a decimal comma: 1,572,864 reads "1,5 MB".
std::string Size(std::uintmax_t bytes) {
    if (bytes < 1024 * 1024) return fmt::format("{} KB", std::max<std::uintmax_t>(1, bytes / 1024));
    const std::string text = fmt::format("{:.1f} MB", double(bytes) / (1024.0 * 1024.0));
    std::string shown = text;
    std::ranges::replace(shown, '.', ',');
    return shown;
}

}  // namespace

// Case does not matter, but the dot does: "Song.MP3" passes for ".mp3" and not for "mp3". An empty
// list lets no file through.
bool FileBrowser::Passes(const std::filesystem::path& file, const std::vector<std::string>& extensions) {
    const std::string extension = Lower(Utf8(file.extension()));
    return std::ranges::any_of(extensions, [&](const std::string& wanted) { return Lower(wanted) == extension; });
}

std::vector<FileBrowser::Entry> FileBrowser::List(const std::filesystem::path& folder,
                                                  const std::vector<std::string>& extensions, std::string* error) {
    std::vector<Entry> found;
    std::error_code failure;
    // With this option a folder that may not be read gives an empty list and no error.
    auto walk = std::filesystem::directory_iterator(folder, std::filesystem::directory_options::skip_permission_denied,
                                                    failure);
    for (; !failure && walk != std::filesystem::directory_iterator(); walk.increment(failure)) {
        const std::filesystem::directory_entry& item = *walk;
        Entry entry{.path = item.path(), .name = Utf8(item.path().filename())};
        if (entry.name.starts_with('.') || !Writable(entry.name)) continue;
        // Separate from the loop's own error code, so one unreadable item is passed over without
        // ending the listing.
        std::error_code unreadable;
        entry.folder = item.is_directory(unreadable);
        // Folders skip the extension filter, since they are needed to move about.
        if (!entry.folder) {
            if (!item.is_regular_file(unreadable) || !Passes(item.path(), extensions)) continue;
            entry.bytes = item.file_size(unreadable);
        }
        found.push_back(std::move(entry));
    }
    // What was found before the failure is still sorted and returned.
    if (failure) {
        Log::Warning("Cannot list {}: {}", Utf8(folder), failure.message());
        if (error) *error = failure.message();
    }
    std::ranges::sort(found, [](const Entry& a, const Entry& b) {
        if (a.folder != b.folder) return a.folder;
        return Lower(a.name) < Lower(b.name);
    });
    return found;
}

void FileBrowser::OnPanelCreate() {
    if (!instance) instance = this;
    FilePicker::OpenBrowser = [](FilePicker::BrowseRequest request) {
        // Answered with no paths, as for a cancel, so the caller is not left waiting.
        if (!instance) return request.done({});
        instance->Show(std::move(request));
    };
    if (entries) entries->onSelect.Connect(this, &FileBrowser::OnPick);
    if (pathField) pathField->onSubmit.Connect(this, &FileBrowser::SubmitPath);
    object().SetActive(false);
}

void FileBrowser::Show(FilePicker::BrowseRequest request) {
    EnsureCreated();
    // A dialog that was still open answers its caller first, as a cancel.
    if (isOpen) Finish({});
    // Stored after the old dialog has finished, since Finish still needs the old request's
    // callback.
    request_ = std::move(request);
    selected_.clear();
    if (titleLabel) titleLabel->SetText(request_.title);
    if (confirmLabel) confirmLabel->SetText(request_.confirmText);
    if (filterLabel)
        filterLabel->SetText(fmt::format("{} ({})", request_.filterName, fmt::join(request_.extensions, ", ")));
    UIPanel::Open();
    folder_.clear();
    std::error_code error;
    const std::filesystem::path start = request_.startFolder.empty() ? FilePicker::MusicFolder() : request_.startFolder;
    // A start folder that is missing or is a file gives way to the music folder.
    Navigate(std::filesystem::is_directory(start, error) ? start : FilePicker::MusicFolder());
}

void FileBrowser::Close() {
    UIPanel::Close();
    if (entries) entries->DestroyItems();
    // Cleared along with the rows, so a pick that arrives late fails the range check in OnPick.
    shown_.clear();
}

void FileBrowser::Navigate(const std::filesystem::path& folder) {
    std::error_code error;
    // Resolves links and ".." but accepts a path that does not exist, so the folder check below is
    // still needed. On failure the folder and its rows stay and the path field returns to them.
    std::filesystem::path target = std::filesystem::weakly_canonical(folder, error);
    if (error || !std::filesystem::is_directory(target, error)) {
        Log::Warning("There is no folder {}", Utf8(folder));
        if (pathField) pathField->SetTextWithoutNotify(Utf8(folder_));
        return;
    }
    folder_ = target;
    // The parameter can refer to a path inside shown_, which is replaced here; from this point on
    // only folder_ may be read.
    shown_ = List(folder_, request_.extensions);
    if (pathField) pathField->SetTextWithoutNotify(Utf8(folder_));
    // A root such as "/" is its own parent, so the button is off there, while "/home" can still go
    // up.
    if (upButton) upButton->SetInteractable(folder_.has_parent_path() && folder_.parent_path() != folder_);
    Rebuild();
}

void FileBrowser::GoUp() {
    if (folder_.has_parent_path() && folder_.parent_path() != folder_) Navigate(folder_.parent_path());
}

void FileBrowser::SubmitPath(const std::string& typed) {
    std::string path = typed;
    while (path.size() > 1 && path.back() == ' ') path.pop_back();
    // With HOME set to "/home/user", "~/Music" becomes "/home/user/Music". Without HOME the text
    // is used as typed.
    if (path.starts_with("~/") || path == "~") {
        if (const char* home = std::getenv("HOME")) path = std::string(home) + path.substr(1);
    }
    Navigate(std::filesystem::path(path));
}

void FileBrowser::Rebuild() {
    if (!entries) return;
    entries->DestroyItems();
    for (const Entry& entry : shown_) {
        UIListItem& row = entries->AddItemList(entry.folder ? "folder" : request_.fileIcon.c_str(), entry.name,
                                               entry.folder ? "Pasta" : Size(entry.bytes));
        row.SetSelected(false);
    }
    if (emptyState) emptyState->SetActive(shown_.empty());
    // Marks files picked earlier when their folder is opened again.
    MarkRows();
}

void FileBrowser::OnPick(int index) {
    if (index < 0 || index >= int(shown_.size())) return;
    const Entry& entry = shown_[index];
    if (entry.folder) return Navigate(entry.path);
    // A second pick of the same file takes it out. With single choice a new file replaces the old
    // one; with multiple choice files from several folders can add up.
    const auto at = std::ranges::find(selected_, entry.path);
    if (at != selected_.end()) {
        selected_.erase(at);
    } else {
        if (!request_.multiple) selected_.clear();
        selected_.push_back(entry.path);
    }
    MarkRows();
}

void FileBrowser::MarkRows() {
    if (!entries) return;
    for (std::size_t row = 0; row < entries->items.size() && row < shown_.size(); ++row) {
        const Ref<UIListItem>& item = entries->items[row];
        // Folder rows cannot be chosen and keep their own icon.
        if (!item || shown_[row].folder) continue;
        const bool chosen = std::ranges::find(selected_, shown_[row].path) != selected_.end();
        item->SetSelected(chosen);
        if (item->icon) item->icon->SetSprite(chosen ? "check_circle" : request_.fileIcon);
    }
    if (selectionLabel) {
        const std::size_t count = selected_.size();
        selectionLabel->SetText(count == 0   ? std::string("Nenhum arquivo selecionado")
                                : count == 1 ? std::string("1 arquivo selecionado")
                                             : fmt::format("{} arquivos selecionados", count));
    }
    if (confirmButton) confirmButton->SetInteractable(!selected_.empty());
}

void FileBrowser::Confirm() {
    if (selected_.empty()) return;
    std::vector<std::string> paths;
    for (const std::filesystem::path& path : selected_) paths.push_back(Utf8(path));
    Finish(std::move(paths));
}

void FileBrowser::Cancel() {
    // A closed dialog has already answered, so a second cancel must not call back again.
    if (isOpen) Finish({});
}

void FileBrowser::Finish(std::vector<std::string> paths) {
    // Closed first: the answer may open a dialog of its own.
    FilePicker::PathsCallback done = std::move(request_.done);
    // The callback was moved out beforehand because a dialog opened by the answer overwrites
    // request_.
    Close();
    if (done) done(std::move(paths));
}

}  // namespace KorvelStudios
