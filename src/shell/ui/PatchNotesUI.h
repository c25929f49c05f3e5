#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/data/Json.h"
#include "engine/ui/Forward.h"

namespace KorvelStudios {

/// The data asset "Patch Notes Data".
class PatchNotesData {
public:
    struct PatchNoteInfo {
        std::string version;
        std::string note;  ///< "[game_version]" stands for the version
    };

    std::vector<PatchNoteInfo> patchNoteInfos;  ///< oldest first

    static const PatchNotesData& Instance();
    /// Null when there are no notes.
    const PatchNoteInfo* GetLastNote() const;
    std::string GetNoteVersion(std::string_view version) const;
    bool HasNote(std::string_view version) const { return !GetNoteVersion(version).empty(); }
};

/// Shows the newest note in the main menu until the player has closed it once.
class PatchNotesUI : public engine::Component {
public:
    static inline engine::Ref<PatchNotesUI> instance;

    engine::Json PatchNotesSaveData;
    engine::Ref<engine::SceneObject> panel;
    engine::Ref<engine::ui::Text> noteText;

    void Load();
    void CheckShow();
    void Open();
    void Close();

private:
    void OnCreate() override;
    void Start() override;

    bool loaded_ = false;
};

}  // namespace KorvelStudios
