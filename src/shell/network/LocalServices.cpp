/*
 * Registers in-process handlers that stand in for the time, probe, code and device services. Each
 * answers with status 200, and just the code handler looks at its request.
 */
#include "shell/network/LocalServices.h"

#include "engine/data/DataFile.h"
#include "engine/data/DateTime.h"
#include "engine/data/Json.h"
#include "engine/platform/Http.h"

using namespace engine;

namespace KorvelStudios {
namespace {

constexpr int kOk = 200;

// The first field of that name wins; a missing one gives an empty text.
std::string FormField(const Http::Request& request, std::string_view name) {
    for (const auto& [key, value] : request.form)
        if (key == name) return value;
    return {};
}

/// The gift codes of progression/codes.json, read when the first code is typed. Codes are told apart by case.
Http::Response AnswerCode(const Http::Request& request) {
    // Static, so the file is loaded once and later edits to it need a restart.
    static const Json codes = DataFile::Load("progression/codes.json").Raw();
    const std::string typed = FormField(request, "id");
    const Json known = codes["codes"][typed];
    // An unknown code is still a successful request: the refusal is in the body, taken from the
    // file's "unknown" entry.
    return {kOk, (known.IsObject() ? known : codes["unknown"]).ToText()};
}

}  // namespace

void ServeLocalServices() {
    Http::Serve("time", [](const std::string&, const Http::Request&) {
        // "dateTime" is the property that CloudClock reads by default.
        return Http::Response{kOk, Json::Object({{"dateTime", DateTime::Now().ToText("O")}}).ToText()};
    });
    // A bare status is enough, as InternetStatus looks at nothing else.
    Http::Serve("probe", [](const std::string&, const Http::Request&) { return Http::Response{kOk}; });
    Http::Serve("codes", [](const std::string&, const Http::Request& request) { return AnswerCode(request); });
    Http::Serve("devices", [](const std::string&, const Http::Request&) { return Http::Response{kOk}; });
}

}  // namespace KorvelStudios
