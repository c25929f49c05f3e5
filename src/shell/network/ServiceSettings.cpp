/*
 * Builds the settings once from the shipped file and an optional one in the data folder. Load
 * merges the two as JSON before Read turns them into fields, so both pass through the same
 * conversion.
 */
#include "shell/network/ServiceSettings.h"

#include "engine/core/Log.h"
#include "engine/data/DataFile.h"
#include "engine/platform/Files.h"
#include "engine/platform/OpenUrl.h"
#include "engine/platform/Paths.h"

using namespace engine;

namespace KorvelStudios {

namespace {

constexpr const char* kFileName = "services.json";

/// An address as it stands; anything else is a file below the assets folder.
std::string PageUrl(const std::string& page) {
    // "pages/terms.html" has no "://" and becomes a file URL below the assets folder.
    return page.find("://") != page.npos ? page : FileUrl(Paths::Assets() / page);
}

ServiceSettings Read(const DataNode& file) {
    // Hosts and paths are joined as they stand, with no slash added, so the file must supply it.
    return {
        .worldTimeHost = file["worldTimeHost"].Text(),
        .primaryProbeUrl = file["primaryProbeUrl"].Text(),
        .secondaryProbeUrl = file["secondaryProbeUrl"].Text(),
        .privacyPolicyUrl = PageUrl(file["privacyPolicyUrl"].Text()),
        .eulaUrl = PageUrl(file["eulaUrl"].Text()),
        .accountFolder = file["accountFolder"].Text(),
        .adverts = file["adverts"].Bool(),
        .rewardedAdUnit = file["rewardedAdUnit"].Text(),
        .interstitialAdUnit = file["interstitialAdUnit"].Text(),
        .photosPageUrl = PageUrl(file["photosPageUrl"].Text()),
        .videosPageUrl = PageUrl(file["videosPageUrl"].Text()),
        .communityPageUrl = PageUrl(file["communityPageUrl"].Text()),
        .codeServiceUrl = file["codeServiceHost"].Text() + file["codeServicePath"].Text(),
        .deviceListUrl = file["deviceListHost"].Text() + file["deviceListPath"].Text(),
        .developerMoneyCode = file["developerMoneyCode"].Text(),
        .developerLevelCode = file["developerLevelCode"].Text(),
    };
}

ServiceSettings Load() {
    const DataNode shipped = DataFile::Load(kFileName);
    // Read outside the try, so that an error in the shipped file reaches the caller instead of
    // being blamed on the player's.
    const ServiceSettings defaults = Read(shipped);

    const std::filesystem::path path = Paths::Data() / kFileName;
    const Files::ReadResult own = Files::Read(path);
    // Having no file of one's own is normal and is not logged.
    if (!own.Ok()) return defaults;
    try {
        Json merged = shipped.Raw();
        // Replaces whole top-level entries: a file with just "adverts" changes that one and keeps
        // the rest.
        for (const auto& [key, value] : DataFile::Parse(own.bytes, path).Members()) merged.Set(key, value.Raw());
        // Still inside the try: one entry that raises a DataError here discards the whole file,
        // not that entry alone.
        return Read(DataNode(merged, path));
    } catch (const DataError& error) {
        Log::Error("{}; the file is ignored", error.what());
        return defaults;
    }
}

}  // namespace

ServiceSettings& ServiceSettings::Current() {
    // Initialised by the first call; if Load throws, the next call tries again. Callers share this
    // one object, so a change through the reference is seen by later readers.
    static ServiceSettings settings = Load();
    return settings;
}

}  // namespace KorvelStudios
