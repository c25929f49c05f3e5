#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/SceneObject.h"

namespace KorvelStudios {

/// Gives the label on its object the phrase of `path`. Without one, the label keeps its text.
class TranslateText : public engine::Component {
public:
    std::string path;

    /// Every path that can be chosen, as (caption, value), after ("None", "").
    static std::vector<std::pair<std::string, std::string>> ItemsPath();

private:
    void Start() override;
};

}  // namespace KorvelStudios
