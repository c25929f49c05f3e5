#pragma once

#include <optional>
#include <stdexcept>
#include <string>

namespace engine {

/// A file that the program came with is missing or damaged. Shaders and fonts are read when first needed, so this may
/// be thrown in play; it is the one fault that play cannot go on from, and catching it asks the application to quit.
class AssetError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;

    /// The message of the first one that Faults caught.
    static inline std::optional<std::string> caught;
};

}  // namespace engine
