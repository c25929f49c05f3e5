#pragma once

#include "engine/data/Json.h"
#include "shell/ui/UIPanel.h"

namespace KorvelStudios {

/// Lets the player choose when the cloud copy and the local profile disagree.
class ConflictSaveGameUI : public UIPanel {
public:
    static inline engine::Ref<ConflictSaveGameUI> Instance;

    engine::Ref<engine::SceneObject> panel;
    /// Each has the texts "perfil_name", "level", "money", "car_count" and "saved_time" as children.
    engine::Ref<engine::SceneObject> localSaveItem, cloudSaveItem;

    /// Whether the two disagree. The choice is offered over the welcome screen, and waits for that to open; once it has
    /// closed, the local profile wins unasked.
    static bool CheckConflicAndShow(const engine::Json& cloudSaveGame);
    /// From the finding of a conflict until its answer. The cloud copy must not be overwritten meanwhile.
    static bool IsChoicePending() { return cloudData_.Exists(); }
    static void ShowPendingChoice();

    void OnPanelCreate() override;
    void Open() override;
    void Close() override;
    void ShowConflict(engine::Json cloudSaveGame);
    void SelectLocalData();
    void SelectCloudData();

private:
    static inline engine::Json cloudData_;
};

}  // namespace KorvelStudios
