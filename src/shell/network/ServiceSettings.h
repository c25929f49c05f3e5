#pragma once

#include <filesystem>
#include <string>

namespace KorvelStudios {

/// Where the outside services are: assets/services.json, which documents each entry, overridden key by key by a
/// "services.json" in the data folder.
struct ServiceSettings {
    std::string worldTimeHost;
    std::string primaryProbeUrl;
    std::string secondaryProbeUrl;
    std::string privacyPolicyUrl;  ///< ready for engine::OpenUrl
    std::string eulaUrl;
    std::filesystem::path accountFolder;
    bool adverts = true;
    std::string rewardedAdUnit;
    std::string interstitialAdUnit;
    /// The game's three pages that the rewards hub pays for visiting, ready for engine::OpenUrl.
    std::string photosPageUrl, videosPageUrl, communityPageUrl;
    /// Where typed gift codes are checked: a host and the path of its form.
    std::string codeServiceUrl;
    /// The developers' devices, one identifier a line, and their two codes. The codes are never logged.
    std::string deviceListUrl;
    std::string developerMoneyCode, developerLevelCode;

    /// Read on first use. A bad file among the assets throws; one in the data folder is logged and ignored.
    static ServiceSettings& Current();
};

}  // namespace KorvelStudios
