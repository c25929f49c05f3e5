#include "progression/codes/UserCheatCode.h"

#include <charconv>

#include "engine/core/Log.h"
#include "engine/data/Json.h"
#include "engine/platform/Device.h"
#include "engine/platform/Http.h"
#include "engine/ui/InputField.h"
#include "player_vehicles/garage/VehicleDatabase.h"
#include "player_vehicles/garage/VehicleManager.h"
#include "progression/stats/PlayerStatsManager.h"
#include "shell/network/ServiceSettings.h"
#include "shell/profile/GameData.h"
#include "shell/profile/GameDataHandle.h"
#include "shell/profile/GameMain.h"
#include "shell/profile/LevelManager.h"
#include "shell/profile/Saturated.h"
#include "shell/social/SocialGame.h"
#include "shell/ui/UIDialog.h"

using namespace engine;

namespace KorvelStudios {
namespace {

constexpr const char* kUnreadable = "Erro ao conectar com o servidor";

std::optional<int> ReadInt(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

std::string After(const std::string& command, std::string_view word) {
    std::string rest = command;
    rest.erase(rest.find(word), word.size());
    while (!rest.empty() && rest.front() == ' ') rest.erase(rest.begin());
    while (!rest.empty() && rest.back() == ' ') rest.pop_back();
    return rest;
}

bool Contains(const std::string& command, std::string_view word) {
    return command.find(word) != std::string::npos;
}

/// A command that takes a number: applied only when the number reads.
template <class Apply>
bool WithNumber(const std::string& command, std::string_view word, Apply apply) {
    const std::optional<int> value = ReadInt(After(command, word));
    if (!value) return false;
    apply(*value);
    return true;
}

}  // namespace

bool UserCheatCode::RunCode(const std::string& command) {
    bool applied = false;
    if (Contains(command, "money=")) {
        applied = WithNumber(command, "money=", GameMain::SetPlayerMoney);
    } else if (Contains(command, "money+")) {
        applied = WithNumber(command, "money+", GameMain::AddPlayerMoney);
    } else if (Contains(command, "level=")) {
        applied = WithNumber(command, "level=", [](int level) {
            // Written straight into the total, as the level system allows, but never lowering it: the cached level
            // is stale after such a write.
            if (LevelManager::currentLevel() < level)
                GameDataHandle::SetXP(std::max(GameDataHandle::XP(), LevelManager::GetXpToNextLevel(level)));
        });
    } else if (Contains(command, "xp+")) {
        applied = WithNumber(command, "xp+", LevelManager::AddExperience);
    } else if (Contains(command, "unlock_all")) {
        GameData::player.Set("ulal", true);
        applied = true;
    } else if (Contains(command, "unlock_vehicle_now=")) {
        // No vehicle of the catalogue is unlocked by a task yet, so a known one has nothing to unlock.
        applied = VehicleDatabase::Find(After(command, "unlock_vehicle_now=")) != nullptr;
    } else if (Contains(command, "get_vehicle=")) {
        const std::string uid = After(command, "get_vehicle=");
        applied = VehicleDatabase::Find(uid) != nullptr;
        if (applied) VehicleManager::AddNewVehicleToData(uid);
    } else if (Contains(command, "roleta_giros+")) {
        applied = WithNumber(command, "roleta_giros+", [](int coins) {
            GameDataHandle::SetRoletaCoins(SaturatedSum(GameDataHandle::RoletaCoins(), coins));
        });
    } else if (Contains(command, "deletestats")) {
        PlayerStatsManager::DeleteAll();
        applied = true;
    }
    if (applied) GameMain::Save();
    return applied;
}

bool UserCheatCode::ReadResponse(const std::string& body, CheatResponse& response) {
    const Json reply = Json::Parse(body);
    if (!reply.IsObject()) return false;
    const auto text = [&](std::string_view key, std::string& field) {
        const Json value = reply[key];
        if (!value.Exists()) return true;
        if (!value.IsText()) return false;
        field = value.AsText();
        return true;
    };
    const Json permission = reply["requires_permission"];
    if (permission.Exists() && !permission.IsBool()) return false;
    response.requires_permission = permission.AsBool();
    return text("status", response.status) && text("message", response.message) && text("id", response.id) &&
           text("expiration_date", response.expiration_date) && text("code", response.code);
}

void UserCheatCode::ApplyCheat(ui::InputField* field) {
    if (!field) return;
    const std::string typed = field->GetText();
    field->SetText("");
    const bool service = Device::IsMobile() && SocialGame::IsAuth();
    SendCheatRequest(typed, service ? SocialGame::userId : GameDataHandle::UserUID());
}

void UserCheatCode::SendCheatRequest(const std::string& cheatId, const std::string& userId) {
    Http::Request request{.url = serverUrl.empty() ? ServiceSettings::Current().codeServiceUrl : serverUrl,
                          .form = {{"id", cheatId}, {"id_user", userId}},
                          .timeoutSeconds = timeoutSeconds};
    Http::Send(this, std::move(request), [this, cheatId](const Http::Response& answer) {
        if (!answer.Ok()) {
            Log::Warning("Erro na requisição: {}", answer.error);
            return;
        }
        OnReply(cheatId, answer.body);
    });
}

void UserCheatCode::OnReply(const std::string& typed, const std::string& body) {
    Log::Info("Resposta do servidor: {}", body);
    CheatResponse response;
    if (!ReadResponse(body, response)) {
        Log::Error("Erro ao processar a resposta do servidor.");
        return Tell(kUnreadable);
    }
    if (response.status != "success") {
        Log::Error("Erro: {}", response.message);
        return Tell(response.message);
    }
    Log::Info("Cheat válido! ID: {}, Permissão requerida: {}, Expiração: {}, Code: {}", response.id,
              response.requires_permission, response.expiration_date, response.code);
    // An entry of another type than an object counts as not used.
    const bool used = response.expiration_date != "alltime" && GameData::player["game_codes"][typed].IsObject();
    if (used) return Tell("O Limite de Uso já foi excedido");
    // The code is spent only once its command has applied.
    if (!RunCode(response.code)) {
        Log::Error("Erro ao processar a resposta do servidor.");
        return Tell(kUnreadable);
    }
    GameData::player["game_codes"].AsObject()[typed].AsObject().Set("used", true);
    GameMain::Save();
    Tell("Código Ativado com sucesso");
}

void UserCheatCode::Tell(const std::string& message) {
    UIDialog::RequestShowDialog("Aviso", message);
}

}  // namespace KorvelStudios
