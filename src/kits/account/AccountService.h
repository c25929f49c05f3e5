#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Hook.h"
#include "engine/core/Signal.h"

namespace engine {
class Texture;
}

namespace kits {

/// Sign-in, cloud storage and leaderboards. Answers come on the main thread, never before the request has returned.
/// The base class is the service of a device that has none: every request fails.
class AccountService : public engine::Tracked {
public:
    enum class TimeScope { Today, Week, AllTime };

    struct Score {
        std::int64_t value = 0;
        std::string date;  ///< ISO 8601
    };

    /// With the reason when the player is not signed in afterwards.
    engine::Signal<const std::string&> OnAuthStatusChanged;
    engine::Signal<bool> OnSynchronized;
    /// The game supplies the look of the leaderboards screen, which calls the function when it closes.
    static inline engine::Hook<void(TimeScope, std::function<void()>)> LeaderboardScreen;

    static AccountService& Current();
    static void Use(std::unique_ptr<AccountService> service);

    virtual bool IsAvailable() const { return false; }
    virtual void SignIn();
    virtual bool IsAuthenticated() const { return false; }
    virtual std::string PlayerName() const { return {}; }
    virtual std::string PlayerId() const { return {}; }
    /// Null when there is none.
    virtual void LoadPicture(engine::Owner owner, std::function<void(std::shared_ptr<engine::Texture>)> done);

    virtual void Synchronize();
    virtual bool HasKey(const std::string& /*key*/) const { return false; }
    virtual std::string GetString(const std::string& /*key*/) const { return {}; }
    virtual void SetString(const std::string& /*key*/, const std::string& /*value*/) {}

    /// `done` gets an empty text, or why it failed.
    virtual void ReportScore(const std::string& leaderboard, std::int64_t score,
                             std::function<void(const std::string&)> done);
    /// The player's own, oldest first.
    virtual std::vector<Score> Scores(const std::string& /*leaderboard*/, TimeScope) const { return {}; }
    void ShowLeaderboards(TimeScope scope, std::function<void()> closed) {
        LeaderboardScreen(scope, std::move(closed));
    }

protected:
    /// Runs `answer` in the next frame.
    void Answer(std::function<void()> answer);
};

}  // namespace kits
