#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/Forward.h"
#include "shell/ui/UIList.h"

namespace KorvelStudios {

/// The player's stored skins: a row for each picture in "Textures/Skins", a way to add one and to delete each.
class TextureImporterUI : public UIList {
public:
    static inline engine::Ref<TextureImporterUI> instance;
    static constexpr const char* kSubFolder = "Skins";
    static constexpr int kMaxFiles = 64;
    static constexpr float kLargestFile = 4'096'000'000.f;  ///< bytes

    /// Shown while a picture is being copied in.
    engine::Ref<engine::SceneObject> updatingFiles;
    /// Shown while there are no stored pictures.
    engine::Ref<engine::SceneObject> emptyState;
    engine::Ref<engine::ui::Text> countLabel;
    /// Set by whoever opens the screen, before each opening: closing drops them.
    std::function<void(std::string)> OnImportTexture, OnSelectTexture;
    std::vector<std::string> files_Cache;
    engine::Ref<engine::ui::CanvasGroup> cg;

    void OnPanelCreate() override;
    void Open() override;
    void Close() override;
    void UpdateUI() override;
    /// The add button.
    void AddTexture();
    void OnSelectTextureItem(int index);

private:
    void Update() override;
    void Add(const std::string& path);
};

/// A row of the list.
class TextureListItem : public engine::Component {
public:
    static constexpr int kThumbnailSide = 128;  ///< pixels, of the longer side

    std::string file_name, file_path;
    /// Connected as each row is made, since a row is a copy of a template.
    engine::Ref<engine::ui::Button> deleteButton;
    /// Optional: a small copy of the picture, shown once it is read.
    engine::Ref<engine::ui::RawImage> thumbnail;

    void Delete();
    /// Reads the picture in the background for the thumbnail.
    void ShowThumbnail();

private:
    void OnCreate() override;
};

}  // namespace KorvelStudios
