#include "engine/core/Scene.h"
#include "engine/render/Graphics.h"
#include "engine/ui/EventSystem.h"
#include "pilot/Inspection.h"
#include "pilot/Pilot.h"
#include "pilot/Widgets.h"
#include "shell/flow/SceneHandler.h"

using namespace engine;

namespace pilot {
namespace {

/// Looking at every widget costs more than a frame of the game, so a waiting pilot blinks.
constexpr int kFramesBetweenLooks = 4;

bool WaitForText(const Line& line, bool visible) {
    int frame = 0;
    return WaitUntil([&] { return frame++ % kFramesBetweenLooks == 0 && IsTextVisible(line.Text(0)) == visible; },
                     line.Number(1, kDefaultPatience));
}

bool LoadingScreenShows() {
    return std::ranges::any_of(ui::ListVisibleWidgets(), [](const ui::VisibleWidget& widget) {
        return widget.path.find("/loading/") != std::string::npos;
    });
}

/// Between pictures the pilot leaves drawing off, to go faster.
void Draw(int frames) {
    Graphics::SetDrawing(true);
    RunFrames(frames);
    Graphics::SetDrawing(false);
}

const Step draw("draw FRAMES", [](const Line& line) { Draw(int(line.Number(0))); });

const Step scene("scene NAME [S]", [](const Line& line) {
    const auto arrived = [&] {
        return Scenes::Active().Name() == line.Text(0) && !KorvelStudios::SceneHandler::isLoadingScene &&
               !LoadingScreenShows();
    };
    if (!WaitUntil(arrived, line.Number(1, kDefaultPatience))) Fail("the scene is \"{}\"", Scenes::Active().Name());
});

const Step see("see TEXT [S]", [](const Line& line) {
    if (!WaitForText(line, true)) Fail("it did not appear");
});

const Step gone("gone TEXT [S]", [](const Line& line) {
    if (!WaitForText(line, false)) Fail("it is still there");
});

const Step tap("tap \"TEXT\"|PATH", [](const Line& line) { Tap(AwaitTarget({line.Text(0), line.Quoted(0)})); });

const Step hold("hold \"TEXT\"|PATH S", [](const Line& line) {
    const Vec2 point = AwaitTarget({line.Text(0), line.Quoted(0)});
    Drag(point, point, line.Number(1));
});

const Step drag("drag \"TEXT\"|PATH DX DY [S]", [](const Line& line) {
    const Vec2 point = AwaitTarget({line.Text(0), line.Quoted(0)});
    Drag(point, point + Vec2(line.Number(1), line.Number(2)), line.Number(3, 0.3f));
});

const Step widgets("widgets", [](const Line&) {
    for (const ui::VisibleWidget& widget : ui::ListVisibleWidgets()) {
        const Rect& r = widget.screenRect;
        fmt::print("{} \"{}\" {:.0f},{:.0f} {:.0f}x{:.0f}\n", widget.path, widget.text, r.x, r.y, r.width, r.height);
    }
});

void Shoot(const Line& line) {
    // Some pictures on the screen, such as the minimap, are drawn only now and then. The frames pass without
    // --render too, so that a run is the same either way.
    Draw(2);
    if (Graphics::Available() && !SavePicture(line.Text(0))) Fail("cannot write it in {}", TheSettings().out.string());
}

const Step shot("shot NAME", Shoot);

/// A shot of a screen that must be legible and in order.
const Step inspect("inspect NAME", [](const Line& line) {
    Shoot(line);
    if (const std::vector<std::string> faults = LayoutFaults(); !faults.empty()) Fail("{}", fmt::join(faults, "; "));
});

const Reading sceneName("scene", [] { return Json(Scenes::Active().Name()); });
const Reading drawCalls("frame.draw_calls", [] { return Json(Graphics::LastFrame().drawCalls); });
const Reading triangles("frame.triangles", [] { return Json(Graphics::LastFrame().triangles); });

}  // namespace
}  // namespace pilot
