/*
 * Signs in at start, then synchronises the account's storage and compares its copy of the profile
 * with the local one. The first successful synchronisation sets syncData, which opens the way for
 * SaveGame. A copy that conflicts goes to ConflictSaveGameUI, and one that agrees may be loaded
 * directly. The sign-in state, user name and picture are static, so other screens can read them
 * without the component.
 */
#include "shell/social/SocialGame.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/platform/Device.h"
#include "engine/platform/Preferences.h"
#include "kits/account/AccountService.h"
#include "shell/flow/GameState.h"
#include "shell/flow/SequenceEvent.h"
#include "shell/profile/GameData.h"
#include "shell/profile/GameDataHandle.h"
#include "shell/social/ConflictSaveGameUI.h"

using namespace engine;

namespace KorvelStudios {

namespace {

constexpr int kMostFramesForPicture = 101;

kits::AccountService& Account() {
    return kits::AccountService::Current();
}

// Ends as soon as there is a picture, the player is not signed in, or the frames run out. The
// callback runs in each case, with null and false when no picture came.
Routine DeliverPicture(std::function<void(SocialGame::Picture, bool)> callback) {
    if (SocialGame::IsAuthnig) co_await NextFrame();
    for (int frame = 0; frame < kMostFramesForPicture && !SocialGame::userAvatar && SocialGame::IsAuth(); ++frame) {
        co_await NextFrame();
    }
    callback(SocialGame::userAvatar, SocialGame::userAvatar != nullptr);
}

}  // namespace

void SocialGame::OnCreate() {
    if (!Instance) {
        Instance = this;
        Scenes::MakePersistent(object());
    }
    IsAuthnig = false;
    Account().OnSynchronized.Connect(this, &SocialGame::OnSynchronized);
    // A failure goes on to OnAuthStatusChanged too, so that whoever asked for the sign-in gets an
    // Error and IsAuthnig is cleared.
    Account().OnAuthStatusChanged.Connect(this, [this](const std::string& error) {
        if (!error.empty()) Log::Warning("Not signed in: {}", error);
        OnAuthStatusChanged();
    });
}

void SocialGame::Start() {
    OnStartUp();
    SequenceEvent::CallDelay(
        this, [] { Account().Synchronize(); }, 0.1f);
}

bool SocialGame::IsAuth() {
    return Instance && Account().IsAuthenticated();
}

void SocialGame::Authenticate(Owner owner, std::function<void(SocialLoginResult)> callback) {
    // Set before SignIn, so that an answer arriving during that call still leaves the flag false
    // at the end.
    IsAuthnig = true;
    callbackAuth_.Clear();
    if (callback) callbackAuth_.Connect(owner, std::move(callback));
    Account().SignIn();
}

void SocialGame::OnAuthStatusChanged() {
    Preferences::SetInt("SocialLogin", 1);
    const bool signedIn = Account().IsAuthenticated();
    if (signedIn) {
        userName = Account().PlayerName();
        userId = Account().PlayerId();
        // The picture comes through a callback of its own and may not be there yet when the
        // signals below fire; GetUserImage waits for it.
        if (!Device::IsEditor()) Account().LoadPicture(this, [](Picture picture) { userAvatar = std::move(picture); });
    }
    // Listeners run while IsAuthnig is still true, so one that checks it sees the sign-in as still
    // under way.
    callbackAuth_(signedIn ? SocialLoginResult::Success : SocialLoginResult::Error);
    onSocialAuth();
    IsAuthnig = false;
}

void SocialGame::GetUserImage(Owner owner, std::function<void(Picture, bool)> callback) {
    StartRoutine(owner, DeliverPicture(std::move(callback)));
}

void SocialGame::OnSynchronized(bool success) {
    // Later synchronisations, such as those SaveGame asks for, stop here; the copy is compared
    // once a run.
    if (syncData || !success) return;
    // Set before looking for a copy: an account that has none yet must still be allowed its first
    // upload.
    syncData = true;
    if (!Account().HasKey(kCloudKey)) return;

    const Json copy = Json::Parse(Account().GetString(kCloudKey));
    // The name is tested first, so a copy without one is neither offered as a choice nor loaded.
    if (copy["player"]["player_name"].AsText().empty() || ConflictSaveGameUI::CheckConflicAndShow(copy)) return;
    // Out in the world the car holds its entry of the garage, and would go on writing to one that is never saved.
    if (GameState::GameplayState()) return;
    // A copy that has lost its garage must not take the player's cars unasked.
    if (copy["garage"].IsObject()) GameDataHandle::instance->LoadFromCloud(copy);
}

void SocialGame::SaveGame() {
    if (!syncData || !IsAuth() || ConflictSaveGameUI::IsChoicePending()) return;
    Account().Synchronize();
    Account().SetString(kCloudKey, Json::Object({{"player", GameData::player}, {"garage", GameData::garage}}).ToText());
}

}  // namespace KorvelStudios
