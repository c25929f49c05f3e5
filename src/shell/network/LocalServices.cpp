#include "shell/network/LocalServices.h"

#include "engine/data/DateTime.h"
#include "engine/data/Json.h"
#include "engine/platform/Http.h"

using namespace engine;

namespace KorvelStudios {

void ServeLocalServices() {
    constexpr int kOk = 200;
    Http::Serve("time", [](const std::string&, const Http::Request&) {
        return Http::Response{kOk, Json::Object({{"dateTime", DateTime::Now().ToText("O")}}).ToText()};
    });
    Http::Serve("probe", [](const std::string&, const Http::Request&) { return Http::Response{kOk}; });
}

}  // namespace KorvelStudios
