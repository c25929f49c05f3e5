#pragma once

#include <memory>

namespace kits {
class AdvertService;
}

namespace content {

/// The game's own adverts, from assets/shell/adverts.json.
std::unique_ptr<kits::AdvertService> MakePlacardAdverts();
/// Reads their file, which the game checks at start-up even where it shows no adverts.
void CheckPlacards();

}  // namespace content
