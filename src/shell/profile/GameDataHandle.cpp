/*
 * Brings the profile up at start-up, gives typed access to its keys and saves it when the game
 * loses focus, pauses or quits. OnCreate loads, completes and levels the profile; Start opens the
 * automatic saves a few seconds later. LoadFromCloud does much the same with a downloaded copy and
 * then tells the listeners. The accessors work straight on GameData::player, so a setter changes
 * memory only and the value reaches the disk with the next save.
 */
#include "shell/profile/GameDataHandle.h"

#include "engine/core/Log.h"
#include "engine/data/DateTime.h"
#include "engine/platform/Device.h"
#include "shell/Hooks.h"
#include "shell/Persistent.h"
#include "shell/flow/SequenceEvent.h"
#include "shell/profile/GameData.h"
#include "shell/profile/GameMain.h"
#include "shell/profile/LevelManager.h"
#include "shell/social/SocialGame.h"
#include "shell/ui/NotificationBannerManager.h"

using namespace engine;

namespace KorvelStudios {

namespace {

constexpr int kStartingMoney = 800;
constexpr int kStartingCoins = 3;
constexpr float kSettleSeconds = 3.f;

void OnNewGameData() {
    GameDataHandle::SetMoney(kStartingMoney);
    GameDataHandle::SetRoletaCoins(kStartingCoins);
    // GetXpToNextLevel(1) is 1^2.3 * 100 = 100, and CalculateLevel(100) is 1, so a new player
    // starts at level 1, not 0.
    GameDataHandle::SetXP(LevelManager::GetXpToNextLevel(1));
    ShellHooks::AddVehicleToGarage(GameDataHandle::kStarterVehicle);
    GameData::SaveData();
}

/// A garage that lost every car the game knows leaves the player on foot for good: give him the starter car, as a new
/// game does. The damaged file was kept aside by the save file.
void EnsureAVehicle() {
    // With nothing connected there is no answer to go by, so the garage is left as it is.
    if (!ShellHooks::GarageHoldsKnownVehicle.Connected() || ShellHooks::GarageHoldsKnownVehicle()) return;
    Log::Warning("The garage holds none of the catalogue's vehicles; adding the starter vehicle");
    ShellHooks::AddVehicleToGarage(GameDataHandle::kStarterVehicle);
}

/// Once for each run of failed saves, since the player would otherwise trust money that never reached the disk.
void NoteSaveResult(bool saved) {
    static int failures = 0;
    GameDataHandle::SaveFailing = !saved;
    // The exchange reads the count and resets it, which rearms the warning. Three failures and
    // then a success give one banner, and a log line that says 3.
    if (saved && failures > 0)
        Log::Info("Saved the progress again after {} failed attempts", std::exchange(failures, 0));
    if (!saved && failures++ == 0)
        NotificationBannerManager::Notificate("Não foi possível salvar o progresso. Verifique o espaço em disco.", {},
                                              "warning");
}

void EnsureUserUID() {
    if (GameDataHandle::UserUID().empty()) GameDataHandle::SetUserUID(NewGuid());
}

void SaveIfSettled() {
    if (GameDataHandle::Initialized) GameMain::Save();
}

}  // namespace

int GameDataHandle::Money() {
    return GameData::player["money"].AsInt();
}

void GameDataHandle::SetMoney(int value) {
    GameData::player.Set("money", value);
}

int GameDataHandle::XP() {
    return GameData::player["xp"].AsInt();
}

void GameDataHandle::SetXP(int value) {
    GameData::player.Set("xp", value);
}

int GameDataHandle::RoletaCoins() {
    return GameData::player["roleta_coins"].AsInt();
}

void GameDataHandle::SetRoletaCoins(int value) {
    GameData::player.Set("roleta_coins", value);
}

int GameDataHandle::BonusXp() {
    return GameData::player["bonusXp"].AsInt();
}

void GameDataHandle::SetBonusXp(int value) {
    GameData::player.Set("bonusXp", value);
}

int GameDataHandle::BonusMoney() {
    return GameData::player["bonusMoney"].AsInt();
}

void GameDataHandle::SetBonusMoney(int value) {
    GameData::player.Set("bonusMoney", value);
}

std::string GameDataHandle::PlayerName() {
    return GameData::player["player_name"].AsText();
}

void GameDataHandle::SetPlayerName(std::string name) {
    GameData::player.Set("player_name", std::move(name));
}

std::string GameDataHandle::UserUID() {
    return GameData::player["user_uid"].AsText();
}

void GameDataHandle::SetUserUID(std::string uid) {
    GameData::player.Set("user_uid", std::move(uid));
}

void GameDataHandle::OnCreate() {
    if (!KeepFirstInstance(instance, *this)) return;
    // The flag is static and outlives the component, so a new instance has to hold back the
    // automatic saves again.
    Initialized = false;
    GameData::LoadData();
    // Comes before the new-game branch, whose SaveData then writes the id too.
    EnsureUserUID();
    if (GameData::IsNewData)
        OnNewGameData();
    else
        EnsureAVehicle();
    LevelManager::UpdateLevel();
}

void GameDataHandle::Start() {
    SequenceEvent::CallDelay(
        this, [] { Initialized = true; }, kSettleSeconds);
}

void GameDataHandle::OnApplicationFocus(bool focused) {
    if (!focused) SaveIfSettled();
}

void GameDataHandle::OnApplicationPause(bool paused) {
    if (paused) SaveIfSettled();
}

void GameDataHandle::OnApplicationQuit() {
    // A save that failed is tried once more, settled or not.
    if (Initialized || SaveFailing) GameMain::Save();
}

bool GameDataHandle::Save() {
    // Stamped first so that the file carries the time of this save. SocialGame is called before
    // the write, so a full disk does not keep it from its turn.
    GameData::player.Set("saved_time", DateTime::Now().ToText());
    SocialGame::SaveGame();
    const bool saved = GameData::SaveData();
    NoteSaveResult(saved);
    return saved;
}

void GameDataHandle::LoadFromCloud(const Json& data) {
    GameData::player = data["player"].AsObject();
    GameData::garage = data["garage"].AsObject();
    // Judged afresh, because LoadData set the flag for the profile that was just replaced.
    GameData::IsNewData = PlayerNoName();
    if (GameData::IsNewData)
        OnNewGameData();
    else
        EnsureAVehicle();
    EnsureUserUID();
    Reload();
}

void GameDataHandle::Reload() {
    // The level is taken first, so that listeners of onGamedataLoad can already read the new one.
    LevelManager::UpdateLevel();
    onGamedataLoad();
}

}  // namespace KorvelStudios
