#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/ui/Forward.h"
#include "media_tools/files/FilePicker.h"
#include "shell/ui/UIPanel.h"

namespace engine::ui {
class Selectable;
}

namespace KorvelStudios {

class UIList;

/// The in-game file dialog: a folder, the one above it, its folders and then the files that pass the filter, one or
/// several chosen by a tap.
class FileBrowser : public UIPanel {
public:
    static inline engine::Ref<FileBrowser> instance;

    engine::Ref<engine::ui::Text> titleLabel, filterLabel, selectionLabel;
    engine::Ref<engine::ui::InputField> pathField;
    engine::Ref<UIList> entries;
    engine::Ref<engine::ui::Selectable> upButton, confirmButton;
    engine::Ref<engine::ui::Text> confirmLabel;
    /// Shown when the folder holds nothing to show.
    engine::Ref<engine::SceneObject> emptyState;

    struct Entry {
        std::filesystem::path path;
        std::string name;
        bool folder = false;
        std::uintmax_t bytes = 0;
    };

    /// Whatever a folder holds that the dialog can show: folders first, then files that pass, each by name.
    static std::vector<Entry> List(const std::filesystem::path& folder, const std::vector<std::string>& extensions,
                                   std::string* error = nullptr);
    static bool Passes(const std::filesystem::path& file, const std::vector<std::string>& extensions);

    void OnPanelCreate() override;
    void Show(FilePicker::BrowseRequest request);
    void Close() override;
    /// Keeps the current folder when there is no such folder.
    void Navigate(const std::filesystem::path& folder);
    void GoUp();
    void Confirm();
    void Cancel();
    void SubmitPath(const std::string& typed);

    const std::filesystem::path& Folder() const { return folder_; }
    const std::vector<std::filesystem::path>& Selected() const { return selected_; }

private:
    void OnPick(int index);
    void Rebuild();
    void MarkRows();
    void Finish(std::vector<std::string> paths);

    FilePicker::BrowseRequest request_;
    std::filesystem::path folder_;
    std::vector<Entry> shown_;
    std::vector<std::filesystem::path> selected_;
};

}  // namespace KorvelStudios
