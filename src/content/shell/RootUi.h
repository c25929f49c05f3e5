#pragma once

#include "engine/core/SceneObject.h"

namespace KorvelStudios {
class GameUI;
}

namespace content {

/// What a builder of a screen in the "GAME UI" scene is given. The screens are listed, back to front, in RootUi.cpp.
struct RootUi {
    engine::SceneObject& canvas;  ///< add the screen as its last child
    KorvelStudios::GameUI& ui;    ///< register the screen here if the root UI has a field for it
};

void BuildRootUi();

}  // namespace content
