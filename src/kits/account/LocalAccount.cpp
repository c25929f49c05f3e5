/*
 * Keeps a player's identity, key-value storage and scores as save files in one folder. Only the
 * name and id stay in memory; storage and score calls load their file afresh each time, and none
 * of them checks for a sign-in first. Signing in fills the id, which is what makes the account
 * count as authenticated.
 */
#include "kits/account/LocalAccount.h"

#include "engine/data/DateTime.h"
#include "engine/data/Json.h"
#include "engine/platform/Device.h"
#include "engine/platform/Files.h"
#include "engine/platform/Paths.h"
#include "engine/platform/SaveFile.h"
#include "engine/render/Texture.h"

using namespace engine;

namespace kits {

namespace {

constexpr const char* kPlayerFile = "player";
constexpr const char* kCloudFile = "cloud";
constexpr const char* kScoresFile = "scores";

std::string ReadEntry(const std::filesystem::path& path, const std::string& key) {
    return SaveFile(path).Load().entries[key];
}

bool WriteEntry(const std::filesystem::path& path, const std::string& key, const std::string& value) {
    const SaveFile file(path);
    // The file is stored whole, so the other entries have to be loaded first or they would be
    // lost.
    SaveFile::Entries entries = file.Load().entries;
    entries[key] = value;
    return file.Store(entries);
}

/// A head and shoulders against a dusk.
Image DefaultPicture() {
    constexpr int kSide = 96;
    constexpr Color kHorizon = Color::Hex(0xFFB347), kSky = Color::Hex(0xD9486B), kFigure = Color::Hex(0x2A1838);
    Image picture(kSide, kSide);
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            const Vec2 at = (Vec2(x, y) + 0.5f) / float(kSide);
            const float head = Distance(at, {0.5f, 0.59f}) - 0.18f, shoulders = Distance(at, {0.5f, 0.f}) - 0.37f;
            // Each distance is below zero inside its circle, so the smaller of the two joins head
            // and shoulders into one shape. Times kSide it is in pixels: coverage is 0.5 on the
            // outline, 1 half a pixel inside and 0 half a pixel outside, which softens the edge.
            const float coverage = 0.5f - std::min(head, shoulders) * kSide;
            picture.Set(x, y, Lerp(Lerp(kHorizon, kSky, at.y), kFigure, coverage));
        }
    }
    return picture;
}

DateTime StartOf(AccountService::TimeScope scope) {
    if (scope == AccountService::TimeScope::AllTime) return {};
    // Today is one of the week's seven days: on the 10th, the week starts with the 4th.
    return DateTime::Now().Date() - TimeSpan::FromDays(scope == AccountService::TimeScope::Week ? 6 : 0);
}

}  // namespace

void LocalAccount::SignIn() {
    // The player file is opened inside the answer, so after a first SignIn returns the id is still
    // empty until the next frame.
    Answer([this] { OnAuthStatusChanged(OpenOrCreatePlayer() ? "" : "the account's folder cannot be written"); });
}

bool LocalAccount::OpenOrCreatePlayer() {
    const SaveFile file(folder_ / kPlayerFile);
    SaveFile::Entries player = file.Load().entries;
    if (player["id"].empty()) {
        player = {{"id", NewGuid()}, {"name", "Conta local"}};
        // Leaves before the id is set, so a first sign-in that cannot store its player stays
        // unauthenticated.
        if (!file.Store(player)) return false;
    }
    id_ = player["id"];
    name_ = player["name"];
    return true;
}

void LocalAccount::LoadPicture(Owner owner, std::function<void(std::shared_ptr<Texture>)> done) {
    Files::ReadAsync(
        owner, Paths::Data() / folder_ / "picture.png", [done = std::move(done)](const Files::ReadResult& file) {
            const std::span bytes(reinterpret_cast<const std::uint8_t*>(file.bytes.data()), file.bytes.size());
            // A file that cannot be read gives the default picture; one that is read but does not
            // decode gives null.
            std::optional<Image> picture = file.Ok() ? Image::Decode(bytes) : DefaultPicture();
            done(picture ? std::make_shared<Texture>(std::move(*picture), Sampling{Wrap::Clamp}) : nullptr);
        });
}

bool LocalAccount::HasKey(const std::string& key) const {
    // GetString cannot tell a missing key from one stored with empty text; this can.
    return SaveFile(folder_ / kCloudFile).Load().entries.contains(key);
}

std::string LocalAccount::GetString(const std::string& key) const {
    return ReadEntry(folder_ / kCloudFile, key);
}

void LocalAccount::SetString(const std::string& key, const std::string& value) {
    WriteEntry(folder_ / kCloudFile, key, value);
}

void LocalAccount::ReportScore(const std::string& leaderboard, std::int64_t score,
                               std::function<void(const std::string&)> done) {
    Json scores = Json::Parse(ReadEntry(folder_ / kScoresFile, leaderboard));
    // Scores returns entries in file order, so a new one has to go on the end to keep them oldest
    // first.
    scores.Append(Json::Object({{"value", score}, {"date", DateTime::Now().ToText("O")}}));
    const bool stored = WriteEntry(folder_ / kScoresFile, leaderboard, scores.ToText());
    Answer([stored, done = std::move(done)] { done(stored ? "" : "the score could not be stored"); });
}

std::vector<AccountService::Score> LocalAccount::Scores(const std::string& leaderboard, TimeScope scope) const {
    std::vector<Score> scores;
    for (const Json& entry : Json::Parse(ReadEntry(folder_ / kScoresFile, leaderboard)).Items()) {
        const std::string date = entry["date"].AsText();
        if (DateTime::Parse(date) >= StartOf(scope)) scores.push_back({entry["value"].AsInt64(), date});
    }
    return scores;
}

}  // namespace kits
