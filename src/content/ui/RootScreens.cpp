/*
 * Collects the builders that features add for the root UI and runs them sheet by sheet. Running
 * them does not empty the lists, so the root UI can be built again.
 */
#include "content/ui/RootScreens.h"

#include <array>

namespace content {
namespace {

constexpr std::array kSheetNames{"hud",      "banners", "menus", "top",    "pause",
                                 "settings", "popups",  "fade",  "dialog", "loading"};
// Catches a sheet without a name. It compares numbers, not order, and relies on Loading staying
// last.
static_assert(kSheetNames.size() == std::size_t(Sheet::Loading) + 1);

std::array<std::vector<std::function<void(Widget)>>, kSheetNames.size()> builders;

}  // namespace

void AddRootScreen(Sheet sheet, std::function<void(Widget sheet)> build) {
    builders[std::size_t(sheet)].push_back(std::move(build));
}

void BuildRootScreens(Widget root) {
    for (std::size_t index = 0; index < builders.size(); ++index) {
        const Widget sheet = root.Group(kSheetNames[index]).Fill();
        for (const auto& build : builders[index]) build(sheet);
    }
}

}  // namespace content
