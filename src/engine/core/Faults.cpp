#include "engine/core/Faults.h"

#include <cxxabi.h>

#include <cstdlib>

#include "engine/core/AssetError.h"
#include "engine/core/Frame.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace engine::Faults {
namespace {

/// A fault that repeats every frame must fill neither the memory nor the log.
constexpr std::size_t kMostKept = 100;

std::vector<std::string> descriptions;
std::size_t count = 0;

std::string Describe(const Tracked* culprit) {
    if (!culprit) return "a destroyed object";
    if (const auto* object = dynamic_cast<const SceneObject*>(culprit)) return fmt::format("\"{}\"", object->Path());
    const std::string type = TypeName(typeid(*culprit));
    const auto* component = dynamic_cast<const Component*>(culprit);
    return component ? fmt::format("{} on \"{}\"", type, component->object().Path()) : type;
}

/// Deals with the exception being handled as its kind asks, and gives its message.
std::string HandleCurrent() {
    try {
        throw;
    } catch (const AssetError& error) {
        if (!AssetError::caught) AssetError::caught = error.what();
        Application::Quit();
        return error.what();
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
        return "unknown exception";
    }
}

}  // namespace

void ReportCurrent(std::string_view during, Owner culprit) {
    ++count;
    std::string text = fmt::format("exception in {} of {}: {}", during, Describe(culprit.Get()), HandleCurrent());
    const bool full = descriptions.size() == kMostKept;
    const bool news = !full || std::ranges::find(descriptions, text) == descriptions.end();
    // What a broken asset brings down with it would only bury the line that the program ends with.
    if (news && !AssetError::caught) Log::Write(Log::Level::Error, text);
    if (!full) descriptions.push_back(std::move(text));
}

std::size_t Count() {
    return count;
}

std::vector<std::string> Take() {
    count = 0;
    return std::exchange(descriptions, {});
}

std::string TypeName(const std::type_info& type) {
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      std::free);
    return name ? name.get() : type.name();
}

}  // namespace engine::Faults
