#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/Signal.h"

namespace engine {
class Texture;
}

namespace KorvelStudios {

enum class SocialLoginResult { Error, Success, Canceled };

/// Signs the player in and mirrors the profile to the account's cloud storage.
class SocialGame : public engine::Component {
public:
    using Picture = std::shared_ptr<engine::Texture>;

    static constexpr const char* kCloudKey = "Main";

    static inline engine::Ref<SocialGame> Instance;
    /// After every change of the sign-in status.
    static inline engine::Signal<> onSocialAuth;

    /// The first synchronisation has succeeded. Nothing is uploaded before.
    static inline bool syncData = false;
    static inline bool IsAuthnig = false;
    static inline std::string userName, userId;
    static inline Picture userAvatar;

    static bool IsAuth();
    /// A new request replaces the callback of the one before.
    void Authenticate(engine::Owner owner, std::function<void(SocialLoginResult)> callback);
    void OnStartUp() { Authenticate(this, {}); }
    /// Gives the picture, and whether there is one, waiting a little for one that is on its way.
    static void GetUserImage(engine::Owner owner, std::function<void(Picture, bool)> callback);

    /// Uploads the profile when signed in, synchronised, and no choice between two profiles is pending.
    static void SaveGame();

private:
    void OnCreate() override;
    void Start() override;
    void OnAuthStatusChanged();
    void OnSynchronized(bool success);

    engine::Signal<SocialLoginResult> callbackAuth_;
};

}  // namespace KorvelStudios
