/*
 * Grants money or experience for a typed code once a downloaded list names this device. ApplyCheat
 * stores the code and Check requests the list; the answer comes through a callback, and Grant then
 * reads whatever code currentCheat holds at that moment.
 */
#include "progression/codes/CheatTest.h"

#include "engine/core/Log.h"
#include "engine/platform/Device.h"
#include "engine/platform/Http.h"
#include "shell/network/ServiceSettings.h"
#include "shell/profile/GameMain.h"
#include "shell/profile/LevelManager.h"

using namespace engine;

namespace KorvelStudios {
namespace {

constexpr int kMoney = 100000, kLevels = 10;
/// A list longer than this is no list of devices.
constexpr std::size_t kLongestList = 64 * 1024;

}  // namespace

void CheatTest::OnCreate() {
    if (!Instance) Instance = this;
}

void CheatTest::ApplyCheat(std::string cheat) {
    if (!Instance) {
        // With no object to send the request, the code is dropped instead of waiting for a later
        // one.
        currentCheat.clear();
        return;
    }
    currentCheat = std::move(cheat);
    Instance->Check();
}

bool CheatTest::Listed(std::string_view list, std::string_view identifier) {
    if (identifier.empty()) return false;
    for (std::size_t start = 0; start <= list.size();) {
        // The min turns a missing line break into the list's end. For "ab\ncd" the lines start at
        // 0 and 3, then start becomes 6, past the size of 5, and the loop ends.
        const std::size_t end = std::min(list.find('\n', start), list.size());
        if (list.substr(start, end - start).find(identifier) != std::string_view::npos) return true;
        start = end + 1;
    }
    return false;
}

void CheatTest::Check() {
    const std::string url = deviceListUrl.empty() ? ServiceSettings::Current().deviceListUrl : deviceListUrl;
    ++checking_;
    Http::Send(this, {.url = url, .maxBytes = kLongestList}, [this](const Http::Response& answer) {
        // Lowered before any of the returns below, so failed and ignored answers count as answered
        // too.
        --checking_;
        if (!answer.Ok()) return Log::Info("No list of developers' devices: {}", answer.error);
        if (answer.body.find('\0') != std::string::npos) {
            Log::Warning("The developers' device list is not text; it is ignored");
            return;
        }
        const std::string device = deviceIdentifier.empty() ? Device::UniqueIdentifier() : deviceIdentifier;
        if (!Listed(answer.body, device)) return;
        Grant();
        // Spent: a later answer grants nothing.
        currentCheat.clear();
    });
}

void CheatTest::Grant() {
    const ServiceSettings& settings = ServiceSettings::Current();
    // An empty code stops here, or it would match a developer code left empty in the settings.
    if (currentCheat.empty()) return;
    if (currentCheat == settings.developerMoneyCode) GameMain::AddPlayerMoney(kMoney);
    if (currentCheat == settings.developerLevelCode)
        LevelManager::AddExperience(LevelManager::GetXpToNextLevel(LevelManager::currentLevel() + kLevels));
}

}  // namespace KorvelStudios
