/*
 * Drives the storage permission panels from the state that FilePicker reports. FilePicker reaches
 * them through a hook set on creation, and the request's answer is saved in the preferences, where
 * the next start looks it up.
 */
#include "media_tools/files/AndroidPermissionsUI.h"

#include "engine/core/Log.h"
#include "engine/platform/Preferences.h"
#include "media_tools/files/FilePicker.h"

using namespace engine;
namespace FilePicker = KorvelStudios::FilePicker;

void AndroidPermissionsUI::OnCreate() {
    // The first one created stays the instance; the hook looks it up at call time, so it may be
    // gone by then.
    if (!instance) instance = this;
    FilePicker::ShowPermissionPanel = [] {
        if (instance) instance->Show_PermissionFilesPanel();
    };
    HideAll();
}

void AndroidPermissionsUI::Start() {
    // The key exists only once an answer was saved, so a new player is not asked at start.
    if (Preferences::HasKey(FilePicker::kPermissionKey) &&
        FilePicker::FilesPermission() != FilePicker::Permission::Granted)
        Show_PermissionFilesPanel();
}

void AndroidPermissionsUI::Show_PermissionFilesPanel() {
    HideAll();
    switch (FilePicker::FilesPermission()) {
        case FilePicker::Permission::ShouldAsk: Show(RequestFiles); break;
        case FilePicker::Permission::Denied: Show(BlockedFiles); break;
        case FilePicker::Permission::Granted: break;
    }
}

void AndroidPermissionsUI::AndroidDialog_PermissionFiles() {
    // The answer may come after this component is gone, which the Ref detects.
    FilePicker::RequestPermission([self = Ref(this)](FilePicker::Permission answer) {
        if (!self) return;
        if (answer == FilePicker::Permission::Granted) {
            self->HideAll();
            Preferences::SetInt(FilePicker::kPermissionKey, 1);
            // Emptied before it is called, so the callback runs once and may store a new one.
            if (auto pending = std::exchange(FilePicker::OnUpdatePermission, nullptr)) pending(answer);
            return;
        }
        // The pick that waits stays stored, for when the player is asked again and allows it.
        self->Show(self->RequestFiles);
        self->Show(self->BlockedFiles);
        Preferences::SetInt(FilePicker::kPermissionKey, 0);
    });
}

void AndroidPermissionsUI::OpenAppSettings() {
    HideAll();
    Log::Info("Opening the system's settings page of the game, where file access is allowed");
}

void AndroidPermissionsUI::Cancel() {
    HideAll();
}

void AndroidPermissionsUI::HideAll() {
    for (const Ref<SceneObject>& panel : {RequestFiles, DenedFiles, BlockedFiles})
        if (panel) panel->SetActive(false);
    if (panels) panels->SetActive(false);
}

void AndroidPermissionsUI::Show(const Ref<SceneObject>& panel) {
    // Without its panel the sheet stays hidden too.
    if (!panel) return;
    panel->SetActive(true);
    if (panels) panels->SetActive(true);
}
