#pragma once

#include "engine/core/Component.h"
#include "engine/platform/OpenUrl.h"

namespace KorvelStudios {

/// For a button that opens a page in the browser.
class OpenWebsiteLink : public engine::Component {
public:
    void OpenLink(std::string_view link) const { engine::OpenUrl(link); }
};

}  // namespace KorvelStudios
