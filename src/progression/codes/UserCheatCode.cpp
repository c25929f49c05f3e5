/*
 * Redeems a typed code in two stages: the text goes by HTTP to a code service, and a successful
 * reply carries a command that is run on the player's profile. OnReply reads the body, turns away
 * refusals and codes already spent, runs the command and only then marks the code as used. Parse
 * is the one reader of commands: RunCode acts on its result and CheckLocalCodes applies it to the
 * sample file, so both accept the same commands. The marks live in the profile under "game_codes",
 * keyed by the typed text.
 */
#include "progression/codes/UserCheatCode.h"

#include <charconv>

#include "engine/core/Log.h"
#include "engine/data/DataFile.h"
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

// Shown both for a body that does not read and for a command that RunCode turns down, so the
// dialog alone does not tell the two apart.
constexpr const char* kUnreadable = "Erro ao conectar com o servidor";

std::optional<int> ReadInt(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    int value = 0;
    // from_chars takes a minus sign but no plus, and stops at the first character that is no
    // digit. The end test therefore refuses "12a", and the error test refuses 3000000000, which is
    // past the 32-bit range, instead of wrapping it.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

std::string After(const std::string& command, std::string_view word) {
    std::string rest = command;
    // Only the first occurrence of the word is cut, and what stands before it stays: "money= 50"
    // leaves "50", but "x money=50" leaves "x 50", which fails as a number. The word must be
    // present, as Parse makes sure with Contains, because erase throws for a position of npos.
    rest.erase(rest.find(word), word.size());
    while (!rest.empty() && rest.front() == ' ') rest.erase(rest.begin());
    while (!rest.empty() && rest.back() == ' ') rest.pop_back();
    return rest;
}

bool Contains(const std::string& command, std::string_view word) {
    return command.find(word) != std::string::npos;
}

/// A command whose value reads: an integer that a 32-bit counter holds, or a vehicle of the catalogue.
struct Command {
    enum class Kind { SetMoney, AddMoney, Level, AddXp, UnlockAll, UnlockVehicle, GetVehicle, AddCoins, DeleteStats };
    Kind kind;
    // Stays 0 for the kinds that take no integer. A vehicle's uid is not kept here either, so
    // RunCode has to cut it out of the command text again.
    int number = 0;
};

// The first word in this order that occurs anywhere in the text decides, and no later one is tried
// when its value fails: "money=5 xp+3" is taken as money= with the value "5 xp+3", which is no
// integer, so the result is empty. A new word that contains an earlier one would never be reached
// below it.
std::optional<Command> Parse(const std::string& command) {
    using enum Command::Kind;
    const auto number = [&](std::string_view word, Command::Kind kind) -> std::optional<Command> {
        const std::optional<int> value = ReadInt(After(command, word));
        if (!value) return std::nullopt;
        return Command{kind, *value};
    };
    const auto vehicle = [&](std::string_view word, Command::Kind kind) -> std::optional<Command> {
        if (!VehicleDatabase::Find(After(command, word))) return std::nullopt;
        return Command{kind};
    };
    if (Contains(command, "money=")) return number("money=", SetMoney);
    if (Contains(command, "money+")) return number("money+", AddMoney);
    if (Contains(command, "level=")) return number("level=", Level);
    if (Contains(command, "xp+")) return number("xp+", AddXp);
    if (Contains(command, "unlock_all")) return Command{UnlockAll};
    if (Contains(command, "unlock_vehicle_now=")) return vehicle("unlock_vehicle_now=", UnlockVehicle);
    if (Contains(command, "get_vehicle=")) return vehicle("get_vehicle=", GetVehicle);
    if (Contains(command, "roleta_giros+")) return number("roleta_giros+", AddCoins);
    if (Contains(command, "deletestats")) return Command{DeleteStats};
    return std::nullopt;
}

}  // namespace

// Parsing comes before the switch, so a command that does not read changes nothing. Each kind that
// parses counts as applied and reaches the save at the end, even UnlockVehicle, which has no
// effect of its own.
bool UserCheatCode::RunCode(const std::string& command) {
    const std::optional<Command> parsed = Parse(command);
    if (!parsed) return false;
    switch (parsed->kind) {
        using enum Command::Kind;
        case SetMoney: GameMain::SetPlayerMoney(parsed->number); break;
        case AddMoney: GameMain::AddPlayerMoney(parsed->number); break;
        case Level:
            // Written straight into the total, as the level system allows, but never lowering it: the cached level
            // is stale after such a write.
            if (LevelManager::currentLevel() < parsed->number)
                GameDataHandle::SetXP(std::max(GameDataHandle::XP(), LevelManager::GetXpToNextLevel(parsed->number)));
            break;
        case AddXp: LevelManager::AddExperience(parsed->number); break;
        case UnlockAll: GameData::player.Set("ulal", true); break;
        // No vehicle of the catalogue is unlocked by a task yet, so a known one has nothing to unlock.
        case UnlockVehicle: break;
        // Parse has already found this uid in the catalogue, using the same cut of the text, so
        // the two calls of After must keep the same word.
        case GetVehicle: VehicleManager::AddNewVehicleToData(After(command, "get_vehicle=")); break;
        case AddCoins:
            GameDataHandle::SetRoletaCoins(SaturatedSum(GameDataHandle::RoletaCoins(), parsed->number));
            break;
        case DeleteStats: PlayerStatsManager::DeleteAll(); break;
    }
    GameMain::Save();
    return true;
}

void UserCheatCode::CheckLocalCodes() {
    const DataNode file = DataFile::Load(kLocalCodesFile);
    // The value is read and dropped: the call is there for the check alone, and an absent key
    // passes.
    const auto text = [](const DataNode& reply, std::string_view key) {
        if (reply.Has(key)) (void)reply[key].Text();
    };
    const auto checkReply = [&](const DataNode& reply) {
        reply.Require(reply.Raw().IsObject(), "a reply of the code service, an object");
        for (const char* key : {"id", "expiration_date", "code"}) text(reply, key);
        if (reply.Has("requires_permission")) (void)reply["requires_permission"].Bool();
        const std::string status = reply["status"].Text();
        // A refusal needs a message but no command, so it leaves before the code is parsed.
        if (status != "success") return (void)reply["message"].Text();
        reply["code"].Require(Parse(reply["code"].Text()).has_value(),
                              "a command whose value reads, such as money+1000 or get_vehicle= and a catalogue uid");
    };
    for (const auto& [typed, reply] : file["codes"].Members()) checkReply(reply);
    const DataNode unknown = file["unknown"];
    checkReply(unknown);
    unknown["status"].Require(unknown["status"].Text() != "success", "a refusal");
}

// The fields are filled one after another, so a false result can leave the response partly
// written. OnReply uses none of it in that case.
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
    // The social id goes out only when both hold, a mobile device and a signed-in player;
    // otherwise the profile's own id is sent.
    const bool service = Device::IsMobile() && SocialGame::IsAuth();
    SendCheatRequest(typed, service ? SocialGame::userId : GameDataHandle::UserUID());
}

void UserCheatCode::SendCheatRequest(const std::string& cheatId, const std::string& userId) {
    Http::Request request{.url = serverUrl.empty() ? ServiceSettings::Current().codeServiceUrl : serverUrl,
                          .form = {{"id", cheatId}, {"id_user", userId}},
                          .timeoutSeconds = timeoutSeconds};
    // The typed text is captured by value because the reply can arrive after this call has
    // returned, when the reference may no longer be valid. OnReply needs it as the key of the used
    // mark.
    Http::Send(this, std::move(request), [this, cheatId](const Http::Response& answer) {
        // A failed request never reaches OnReply, so no command runs and the code is not marked as
        // used.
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
    // Only the exact text "alltime" lifts the limit of one use; another value, or none, keeps it.
    // The mark is looked up by the typed text, so the test has to come before RunCode, which would
    // otherwise apply the command a second time.
    if (used) return Tell("O Limite de Uso já foi excedido");
    // The code is spent only once its command has applied.
    if (!RunCode(response.code)) {
        Log::Error("Erro ao processar a resposta do servidor.");
        return Tell(kUnreadable);
    }
    // Codes good for all time are marked too, though the mark is not consulted while the service
    // answers "alltime" for them. RunCode saved before the mark existed, so the save that follows
    // is the one that stores it.
    GameData::player["game_codes"].AsObject()[typed].AsObject().Set("used", true);
    GameMain::Save();
    Tell("Código Ativado com sucesso");
}

void UserCheatCode::Tell(const std::string& message) {
    UIDialog::RequestShowDialog("Aviso", message);
}

}  // namespace KorvelStudios
