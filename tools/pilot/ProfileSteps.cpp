/*
 * Lets a script read and change the profile in memory, its copy in the cloud and the preferences.
 * Both profile steps go through Write and then store the result in their own way: one reloads and
 * saves the game, the other puts the whole copy back as text. The readings are functions, so a key
 * gives the values of the moment it is read.
 */
#include "engine/platform/Preferences.h"
#include "kits/account/AccountService.h"
#include "pilot/Pilot.h"
#include "shell/profile/DataLoader.h"
#include "shell/profile/GameData.h"
#include "shell/profile/GameDataHandle.h"
#include "shell/profile/GameMain.h"
#include "shell/settings/GameSettings.h"
#include "shell/social/SocialGame.h"

using namespace engine;
using namespace KorvelStudios;

namespace pilot {
namespace {

Json Profile() {
    return Json::Object({{"player", GameData::player}, {"garage", GameData::garage}});
}

Json CloudCopy() {
    return Json::Parse(kits::AccountService::Current().GetString(SocialGame::kCloudKey));
}

/// Writes the line's value at its dotted path.
void Write(Json tree, const Line& line) {
    // Relies on copies of a Json sharing their nodes: the tree comes by value, yet the callers go
    // on to use their own copy with the change in it. For "player.a.b" the loop descends through
    // "player" and "a", and leaves "b" as the key to set.
    std::string_view path = line.Text(0);
    if (!path.starts_with("player.") && !path.starts_with("garage.")) Fail("the path starts with player or garage");
    for (std::size_t dot; (dot = path.find('.')) != path.npos; path.remove_prefix(dot + 1))
        tree = tree[path.substr(0, dot)];

    // Quotes decide the type: a quoted 5 is stored as text, a bare 5 as a number.
    const Json value = line.Quoted(1) ? Json(line.Text(1)) : Json::Parse(line.Text(1));
    if (!value.Exists()) Fail("the value is a number, true, false or a quoted text");
    tree.Set(path, value);
}

const Step seedProfile("seed-profile PATH VALUE", [](const Line& line) {
    if (!WaitUntil([] { return bool(GameDataHandle::instance); }, 1.f)) Fail("no profile is loaded");
    Write(Profile(), line);
    GameDataHandle::Reload();
    GameMain::Save();
});

/// As if the player had played on elsewhere. Use it straight after a relaunch, before the game has asked the cloud.
const Step seedCloud("seed-cloud PATH VALUE", [](const Line& line) {
    const Json copy = CloudCopy();
    if (!copy.IsObject()) Fail("the account has no copy of a profile yet");
    Write(copy, line);
    kits::AccountService::Current().SetString(SocialGame::kCloudKey, copy.ToText());
});

const Step seedPreference("seed-preference KEY TEXT",
                          [](const Line& line) { Preferences::SetString(line.Text(0), line.Text(1)); });

const Reading player("player.PATH", [] { return GameData::player; });
const Reading garage("garage.PATH", [] { return GameData::garage; });
const Reading cloud("cloud.PATH", CloudCopy);
// Goes through DataLoader and not the live GameData, so a script can compare the two.
const Reading saved("saved.PATH", [] {
    return Json::Object({{"player", DataLoader::Read("player")}, {"garage", DataLoader::Read("garage")}});
});
const Reading settings("settings.PATH", [] { return KorvelStudios::Settings::GameSettings::settingsData; });

}  // namespace
}  // namespace pilot
