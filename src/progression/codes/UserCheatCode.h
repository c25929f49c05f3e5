#pragma once

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/ui/Forward.h"

namespace KorvelStudios {

/// Sends a typed gift code to the code service and runs the command that a valid one answers with, once a profile
/// unless the code is good for all time.
class UserCheatCode : public engine::Component {
public:
    /// The reply, field by field; what is missing keeps these values.
    struct CheatResponse {
        std::string status;
        std::string message;
        std::string id;
        bool requires_permission = false;
        std::string expiration_date;
        std::string code;
    };

    /// The sample codes that the local code service answers.
    static constexpr const char* kLocalCodesFile = "progression/codes.json";

    std::string serverUrl;  ///< empty: the one in the services' settings
    float timeoutSeconds = 10.f;

    /// The redeem button: takes the field's text, empties the field and sends it.
    void ApplyCheat(engine::ui::InputField* field);
    void SendCheatRequest(const std::string& cheatId, const std::string& userId);

    /// Applies one command, or nothing when its value does not read: an integer that a 32-bit counter holds, or a
    /// vehicle of the catalogue. Saves when it applied something.
    static bool RunCode(const std::string& command);
    /// False for a body that is not a JSON object, or whose fields have other types.
    static bool ReadResponse(const std::string& body, CheatResponse& response);
    /// Reads the local code service's file: each reply as the service sends it, and each command one that applies.
    static void CheckLocalCodes();

private:
    void OnReply(const std::string& typed, const std::string& body);
    static void Tell(const std::string& message);
};

}  // namespace KorvelStudios
