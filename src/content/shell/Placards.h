#pragma once

#include <memory>

namespace kits {
class AdvertService;
}

namespace content {

/// The game's own adverts, from assets/shell/adverts.json.
std::unique_ptr<kits::AdvertService> MakePlacardAdverts();

}  // namespace content
