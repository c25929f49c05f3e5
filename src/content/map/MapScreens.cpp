#include "content/map/MapScreens.h"

#include "content/map/MapBuilder.h"
#include "content/map/MapIcons.h"
#include "engine/platform/Device.h"
#include "engine/platform/Screen.h"
#include "engine/render/Texture.h"
#include "engine/ui/Selectable.h"
#include "jobs_world/map/MapControls.h"
#include "jobs_world/map/MapRawImage.h"
#include "jobs_world/map/MapUI.h"
#include "jobs_world/map/MinimapCamera.h"
#include "jobs_world/map/MinimapUI.h"
#include "shell/menu/GameUI.h"

using namespace engine;
using namespace KorvelStudios;
using namespace KorvelStudios::Game::Map;

namespace content {
namespace {

constexpr float kMinimapSize = 200.f, kMinimapRadius = 24.f, kMinimapBorder = 3.f, kMinimapKeyGap = 8.f;

/// Has the minimap drawn at the size it shows, a pixel of the map for each of the screen's: some 200 a side on a
/// 720-line screen, three times that on a 2160-line one. Where the drawing is done in software, each pixel is the
/// processor's work, and one that is shrunk away is wasted.
class MinimapResolution final : public Component {
private:
    void OnCreate() override { image_ = object().Get<ui::RawImage>(); }
    void LateUpdate() override {
        // Only a new screen size moves the HUD's corners.
        if (Screen::Size() == measuredFor_) return;
        const Vec2 shown = image_->rect().ScreenRect().Size();
        const int side = int(std::ceil(std::max(shown.x, shown.y)));
        if (side <= 0) return;
        if (const TexturePtr& texture = image_->GetTexture(); !texture || texture->Size() != Int2(side))
            image_->SetTexture(MinimapTexture(side));
        measuredFor_ = Screen::Size();
    }

    Ref<ui::RawImage> image_;
    Int2 measuredFor_{};
};

void BuildMapButtons(Widget hud, MapUI& map) {
    Widget column = hud.Column("buttons", 8.f).Pin(kBottomRight, {-kMargin, kMargin});
    column.HudButton("zoom_in", "add").Add<MapZoomButton>(1.f);
    column.HudButton("zoom_out", "remove").Add<MapZoomButton>(-1.f);
    column.Spacer(8.f);
    column.HudButton("find_player", "my_location").OnClick([screen = Ref(map)] {
        if (MinimapCamera::Instance) screen->MoveMapTo(MinimapCamera::Instance->transform().Position());
    });
    map.removeMarkButton = hud.Button("remove_mark", "Remover destino", Look::Danger, "wrong_location")
                               .Pin(kBottom, {0.f, kMargin})
                               .OnClick(map, &MapUI::RemoveMark)
                               .Hidden();
}

}  // namespace

void BuildMinimap(Widget hud) {
    Widget corner = hud.Group("minimap").Size(kMinimapSize, kMinimapSize).Pin(kTopLeft, {kMargin, -kMargin});
    auto& minimap = corner.Add<MinimapUI>();
    Widget frame =
        corner.Panel("map", Colors().glass, kMinimapRadius).Fill().Shadow().OnClick(minimap, &MinimapUI::OpenMap);
    Widget picture = frame.Picture("picture", MinimapTexture()).Fill(kMinimapBorder);
    picture.As<ui::RawImage>().SetCornerRadius(kMinimapRadius - kMinimapBorder);
    picture.Add<MinimapResolution>();
    minimap.map = frame.Shortcut(Key::M).KeyCap("M");
    // Beside the map, not on its edge, where the route leaves it when the goal is behind.
    if (frame.object().transform().Find("key")) frame.Child("key").Pin(kBottomRight, {kMinimapKeyGap + 24.f, 0.f});
    minimap.destinationIcon = frame.Picture("destination", MapPictures::Pin()).Size(28.f, 28.f).Hidden();
}

void BuildMapScreen(Widget sheet) {
    Widget screen = sheet.Group("map").Fill();
    auto& map = screen.Add<MapUI>();
    Widget panel = screen.Group("panel").Fill();
    map.panel = panel;

    Widget picture = panel.Picture("picture").Fill().Blocking();
    picture.Add<MapMarkerButton>();
    picture.Add<MapPad>();

    // The open map owns the back action, so here it cannot be a stale one.
    Widget hud = panel.Menu("controls").OnCancel([] { GameUI::Instance->DoBackAction(); });
    Widget hint = hud.Chip("hint").Pin(kBottomLeft, {kMargin, kMargin});
    hint.Icon("touch_app", 24.f).Tint(Colors().accent);
    hint.Label(fmt::format("{} no mapa para marcar um destino", Device::IsMobile() ? "Toque" : "Clique"));
    // A tapped icon comes to the middle of the screen, so its name goes just above that.
    Widget name = panel.Chip("location").Pin(kCenter, {0.f, 72.f});
    name.Label("", Type::Heading);
    map.locationNamePanel = name.Hidden();
    BuildMapButtons(hud, map);
    // The arrows and the stick move the map rather than a selection.
    for (const auto& control : hud.object().GetAllInChildren<ui::Selectable>(Inactive::Include))
        control->navigable = false;
}

void AddMapPreview(Widget frame, float cornerRadius, float magnification) {
    const Widget picture = frame.Clip(cornerRadius).Picture("map");
    picture.Add<MapRawImage>().reference = frame.rect();
    picture.object().transform().SetLocalScale(Vec3(magnification));
}

}  // namespace content
