#pragma once

#include <string>

#include "kits/character/InputHandler.h"

namespace test {

/// A walker's input as a test sets it: the stick's deflection, and the one action that is held.
struct ScriptedInput : kits::InputHandler {
    engine::Vec2 movement{0.f};
    std::string held;

    bool GetBool(std::string_view action) override { return action == held; }
    float GetFloat(std::string_view) override { return 0.f; }
    engine::Vec2 GetVector2(std::string_view) override { return movement; }
};

}  // namespace test
