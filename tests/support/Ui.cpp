/*
 * Finds widgets among those the UI lists as visible and sends mouse events to them. Clicking by
 * name goes through WidgetRect, so a missing widget throws before any event is sent. Each input is
 * followed by played frames, because the UI handles it as the game runs.
 */
#include "support/Ui.h"

#include <ranges>

#include "engine/input/InputEvents.h"
#include "engine/ui/EventSystem.h"
#include "support/Play.h"

namespace test {

using namespace engine;

namespace {

std::optional<Rect> Find(std::string_view name) {
    const auto widgets = ui::ListVisibleWidgets();
    // Walked from the end, so the last listed of several matches wins. The added slash keeps
    // "cancel" from matching a widget called "xcancel".
    for (const ui::VisibleWidget& widget : std::views::reverse(widgets))
        if (widget.text == name || widget.path.ends_with(fmt::format("/{}", name))) return widget.screenRect;
    return {};
}

}  // namespace

Rect WidgetRect(std::string_view name) {
    const auto rect = Find(name);
    if (!rect) throw std::runtime_error(fmt::format("no widget \"{}\" is visible", name));
    return *rect;
}

bool WidgetVisible(std::string_view name) {
    return Find(name).has_value();
}

bool TextVisible(std::string_view text) {
    // Part of a text is enough here, whereas Find wants the whole of it.
    return std::ranges::any_of(ui::ListVisibleWidgets(),
                               [&](const auto& widget) { return widget.text.find(text) != text.npos; });
}

bool TextAppears(std::string_view text, float withinSeconds) {
    return PlayUntil([&] { return TextVisible(text); }, withinSeconds);
}

void Click(Vec2 screenPoint) {
    InputEvents::Click(screenPoint);
    PlayFrames(2);
}

void Click(std::string_view name) {
    Click(WidgetRect(name).Center());
}

void Drag(Vec2 from, Vec2 to, int frames) {
    InputEvents::MouseMove(from);
    InputEvents::MouseDown();
    PlayFrames(1);
    // With 6 frames the pointer moves by sixths and is on the target for a frame before the button
    // is released.
    for (int frame = 1; frame <= frames; ++frame) {
        InputEvents::MouseMove(Lerp(from, to, float(frame) / float(frames)));
        PlayFrames(1);
    }
    InputEvents::MouseUp();
    PlayFrames(1);
}

}  // namespace test
