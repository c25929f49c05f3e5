#pragma once

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/Signal.h"
#include "engine/data/Json.h"

namespace KorvelStudios {

/// Loads the profile at start-up, saves it when the game is left, and gives the shell's own keys their types.
class GameDataHandle : public engine::Component {
public:
    static constexpr const char* kStarterVehicle = "fe1f99ec-3cae-4cb8-9ee0-b4d4dbbaa244";

    static inline engine::Ref<GameDataHandle> instance;
    /// After the cloud copy replaced the profile.
    static inline engine::Signal<> onGamedataLoad;
    /// Start-up has settled: losing focus, pausing and quitting now save.
    static inline bool Initialized = false;
    /// The last save did not reach the disk; quitting tries once more.
    static inline bool SaveFailing = false;

    static int Money();
    /// Only writes the number. Earning and spending go through GameMain::SetPlayerMoney.
    static void SetMoney(int value);
    static bool HasMoney(int count) { return Money() >= count; }
    static int XP();
    static void SetXP(int value);
    static int RoletaCoins();
    static void SetRoletaCoins(int value);
    static int BonusXp();
    static void SetBonusXp(int value);
    static int BonusMoney();
    static void SetBonusMoney(int value);
    static std::string PlayerName();
    static void SetPlayerName(std::string name);
    static bool PlayerNoName() { return PlayerName().empty(); }
    static std::string UserUID();
    static void SetUserUID(std::string uid);

    /// Stamps the time, uploads and writes the file. False when the file could not be written.
    static bool Save();
    /// Takes over `data`'s "player" and "garage".
    void LoadFromCloud(const engine::Json& data);
    static void Reload();

private:
    void OnCreate() override;
    void Start() override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
};

}  // namespace KorvelStudios
