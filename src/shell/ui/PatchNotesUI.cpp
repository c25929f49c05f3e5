/*
 * Shows the newest patch note in the menu and remembers in the preferences that it was closed.
 * Start loads the record and CheckShow opens the panel unless the newest version is marked as
 * finished; Close sets that mark. The record is a JSON object keyed by version, such as {"1.2":
 * {"finish": true}}, so a new version shows its note again.
 */
#include "shell/ui/PatchNotesUI.h"

#include "engine/core/Assets.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Text.h"
#include "shell/flow/GameState.h"

namespace KorvelStudios {

using namespace engine;

namespace {

constexpr const char* kSeenKey = "VerPatchNotes";

std::string WithVersion(const PatchNotesData::PatchNoteInfo& info) {
    constexpr std::string_view kPlaceholder = "[game_version]";
    const std::string version = "[Ver " + info.version + "]";
    std::string text = info.note;
    // For version 1.2 the placeholder becomes "[Ver 1.2]". The search goes on behind the inserted
    // text, so a version that contained the placeholder could not loop forever.
    for (auto at = text.find(kPlaceholder); at != text.npos; at = text.find(kPlaceholder, at + version.size()))
        text.replace(at, kPlaceholder.size(), version);
    return text;
}

}  // namespace

const PatchNotesData& PatchNotesData::Instance() {
    return *Assets::Load<PatchNotesData>("Patch Notes Data");
}

const PatchNotesData::PatchNoteInfo* PatchNotesData::GetLastNote() const {
    return patchNoteInfos.empty() ? nullptr : &patchNoteInfos.back();
}

std::string PatchNotesData::GetNoteVersion(std::string_view version) const {
    const auto found = std::ranges::find(patchNoteInfos, version, &PatchNoteInfo::version);
    // An unknown version gives an empty text, which HasNote treats the same as a note without
    // text.
    return found == patchNoteInfos.end() ? "" : found->note;
}

void PatchNotesUI::OnCreate() {
    panel->SetActive(false);
    if (!instance) instance = this;
}

void PatchNotesUI::Start() {
    if (!GameState::MenuState()) return;
    Load();
    CheckShow();
}

void PatchNotesUI::Load() {
    const Json stored = Json::Parse(Preferences::GetString(kSeenKey));
    // Anything but an object, such as a first start with nothing stored, begins as an empty
    // record.
    PatchNotesSaveData = stored.IsObject() ? stored : Json::Object();
    loaded_ = true;
}

void PatchNotesUI::CheckShow() {
    const auto* newest = PatchNotesData::Instance().GetLastNote();
    if (!newest || PatchNotesSaveData[newest->version]["finish"].AsBool()) return;
    Open();
    noteText->SetText(WithVersion(*newest));
}

void PatchNotesUI::Open() {
    panel->SetActive(true);
}

void PatchNotesUI::Close() {
    panel->SetActive(false);
    const auto* newest = PatchNotesData::Instance().GetLastNote();
    if (!newest) return;
    // Start skips loading outside the menu. Saving without the stored record would wipe the marks
    // of earlier versions.
    if (!loaded_) Load();
    PatchNotesSaveData[newest->version].Set("finish", true);
    Preferences::SetString(kSeenKey, PatchNotesSaveData.ToText());
}

}  // namespace KorvelStudios
