#pragma once

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"

/// The phone's storage permission: the panel that asks for it, and the one that points to the settings once it was
/// refused for good.
class AndroidPermissionsUI : public engine::Component {
public:
    static inline engine::Ref<AndroidPermissionsUI> instance;

    /// The sheet that holds the panels; shown while one of them is.
    engine::Ref<engine::SceneObject> panels;
    engine::Ref<engine::SceneObject> RequestFiles, DenedFiles, BlockedFiles;

    void Show_PermissionFilesPanel();
    /// The request panel's button.
    void AndroidDialog_PermissionFiles();
    /// The blocked panel's button.
    void OpenAppSettings();
    void Cancel();

private:
    void OnCreate() override;
    void Start() override;
    void HideAll();
    void Show(const engine::Ref<engine::SceneObject>& panel);
};
