#pragma once

#include <filesystem>

#include "kits/account/AccountService.h"

namespace kits {

/// An account that lives in a folder, made at the first sign-in. In a synchronised folder it follows the player from
/// machine to machine. Writes go through at once; only the answers wait for the next frame.
///
/// The folder holds "player", "cloud" and "scores", and "picture.png" if the player puts one there.
class LocalAccount final : public AccountService {
public:
    explicit LocalAccount(std::filesystem::path folder) : folder_(std::move(folder)) {}

    bool IsAvailable() const override { return true; }
    void SignIn() override;
    bool IsAuthenticated() const override { return !id_.empty(); }
    std::string PlayerName() const override { return name_; }
    std::string PlayerId() const override { return id_; }
    void LoadPicture(engine::Owner owner, std::function<void(std::shared_ptr<engine::Texture>)> done) override;

    bool HasKey(const std::string& key) const override;
    std::string GetString(const std::string& key) const override;
    void SetString(const std::string& key, const std::string& value) override;

    void ReportScore(const std::string& leaderboard, std::int64_t score,
                     std::function<void(const std::string&)> done) override;
    std::vector<Score> Scores(const std::string& leaderboard, TimeScope scope) const override;

private:
    bool OpenOrCreatePlayer();

    std::filesystem::path folder_;
    std::string name_, id_;
};

}  // namespace kits
