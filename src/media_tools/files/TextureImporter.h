#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/render/Texture.h"

namespace KorvelStudios {

/// The player's own pictures, kept as copies in the data folder so that they outlast the files they came from.
class TextureImporter : public engine::Component {
public:
    /// Where pictures are loaded while it is set: the workshop registers one.
    static inline engine::Ref<TextureImporter> instance;
    /// A copy is being written.
    static inline bool updatingFile = false;

    using PathCallback = std::function<void(std::string)>;
    using TextureCallback = std::function<void(engine::TexturePtr)>;

    /// Copies the file, byte for byte, into the subfolder of "Textures" under its own name, replacing one of that
    /// name. Only a PNG or JPEG picture that the game can show is copied. `done` gets the copy's path; `failed` a
    /// sentence for the player. Neither is called once `owner` is gone, and every failure is logged.
    static void SaveTexture(engine::Owner owner, const std::string& origin_path, const std::string& subFolder,
                            PathCallback done, PathCallback failed = {});
    /// Nothing happens where there is no such file.
    static void DeleteTexture(const std::string& texture_path);
    /// "Textures", or a subfolder of it, in the data folder; made when missing.
    static std::filesystem::path GetTexturesFolder(const std::string& subFolder);
    /// Reads a picture on `instance`, which must be set. `callback` gets no texture when the file is missing,
    /// unreadable, not a picture or too large; it is not called once `owner` or `instance` is gone.
    static void ImportTexture(engine::Owner owner, const std::string& path, TextureCallback callback);
    void _ImportTexture(engine::Owner owner, const std::string& path, TextureCallback callback);

private:
    void OnCreate() override;
};

}  // namespace KorvelStudios
