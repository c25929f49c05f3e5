/*
 * Keeps a maker and, once made, its asset for each pair of type and name. Registering only stores
 * the maker; the first Find runs it, and later ones share the result until shutdown clears the
 * registry.
 */
#include "engine/core/Assets.h"

#include <map>
#include <stdexcept>

#include "engine/core/Frame.h"

namespace engine::Assets::detail {
namespace {

struct Entry {
    std::function<std::shared_ptr<void>()> make;
    std::shared_ptr<void> asset;
};
using Registry = std::map<std::type_index, std::map<std::string, Entry, std::less<>>>;

Registry& TheRegistry() {
    static Registry& registry = []() -> Registry& {
        // Ahead of the devices, whose buffers the assets may hold.
        Frame::AddSystem(
            Phase::Shutdown, [] { TheRegistry().clear(); }, -1000);
        return *new Registry;
    }();
    return registry;
}

}  // namespace

void Register(std::type_index type, std::string name, std::function<std::shared_ptr<void>()> make) {
    // Replacing an entry also drops its made asset, so the next Find runs the new maker, while
    // holders of the old asset keep theirs.
    TheRegistry()[type][std::move(name)] = {std::move(make), nullptr};
}

std::shared_ptr<void> Find(std::type_index type, std::string_view name) {
    auto& ofType = TheRegistry()[type];
    const auto found = ofType.find(name);
    if (found == ofType.end()) return nullptr;
    Entry& entry = found->second;
    // The maker may register other names meanwhile, since map entries do not move. A null result
    // is not remembered: the next Find tries again.
    if (!entry.asset) entry.asset = entry.make();
    return entry.asset;
}

void ThrowMissing(std::string_view name) {
    throw std::runtime_error("no asset named \"" + std::string(name) + "\"");
}

}  // namespace engine::Assets::detail
