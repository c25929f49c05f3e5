#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

/// Data assets, templates and generated resources by type and name. Each is made on first use and then shared.
namespace engine::Assets {

namespace detail {
void Register(std::type_index type, std::string name, std::function<std::shared_ptr<void>()> make);
std::shared_ptr<void> Find(std::type_index type, std::string_view name);
[[noreturn]] void ThrowMissing(std::string_view name);
}  // namespace detail

/// `make` returns a T or a shared_ptr to one. A later registration replaces an earlier one.
template <class T, class Make>
void Register(std::string name, Make make) {
    detail::Register(typeid(T), std::move(name), [make]() -> std::shared_ptr<void> {
        if constexpr (std::is_convertible_v<decltype(make()), std::shared_ptr<T>>) {
            return std::shared_ptr<T>(make());
        } else {
            return std::make_shared<T>(make());
        }
    });
}

/// Null when nothing of that type has the name.
template <class T>
std::shared_ptr<T> Find(std::string_view name) {
    return std::static_pointer_cast<T>(detail::Find(typeid(T), name));
}

/// Throws when nothing of that type has the name.
template <class T>
std::shared_ptr<T> Load(std::string_view name) {
    auto asset = Find<T>(name);
    if (!asset) detail::ThrowMissing(name);
    return asset;
}

/// The asset of that name, registered on the spot with `make` if it is new: how generators share what they make.
template <class T, class Make>
std::shared_ptr<T> Shared(const std::string& name, Make make) {
    if (auto asset = Find<T>(name)) return asset;
    Register<T>(name, std::move(make));
    return Find<T>(name);
}

}  // namespace engine::Assets
