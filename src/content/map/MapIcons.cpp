/*
 * Paints the small pictures the maps show and puts the discs on icon objects. Pictures are shared
 * by name, so icons of the same symbol and colour use one texture. An icon may be a new child, a
 * component already in place or a registered template; all three ways end in MakeMapIcon, which
 * sets the layer, the sprite, the name and whether it can hide.
 */
#include "content/map/MapIcons.h"

#include "art/paint/Painter.h"
#include "content/ui/Theme.h"
#include "engine/core/Assets.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "jobs_world/map/WorldMapIcon.h"
#include "shell/Layers.h"

using namespace engine;
using KorvelStudios::Game::Map::WorldMapIcon;

namespace content {
namespace {

constexpr int kSide = 128;
constexpr Vec2 kMiddle{kSide / 2, kSide / 2};
constexpr Color kInk = Color::Hex(0x10151d);

/// Painted on clear ink, so that smaller copies get a dark rim rather than a pale one; and only once the map shows it.
TexturePtr Painted(const std::string& name, const std::function<void(art::Painter&)>& paint) {
    // The name is the whole key, so pictures that differ need different names, or the first one
    // made would serve for both.
    return Assets::Shared<Texture>("Minimap/Pictures/" + name, [paint] {
        return art::PaintWhenDrawn(kSide, kSide, kInk.WithAlpha(0.f), paint, Sampling{.wrap = Wrap::Clamp});
    });
}

WorldMapIcon& MakeIcon(SceneObject& object, const MapIconLook& look) {
    return MakeMapIcon(object, look, object.Add<WorldMapIcon>());
}

}  // namespace

WorldMapIcon& MakeMapIcon(SceneObject& object, const MapIconLook& look, WorldMapIcon& icon) {
    object.SetLayer(KorvelStudios::Layers::kMapIcons);
    // Where two icons overlap, one that cannot hide is drawn over one that can.
    object.Add<SpriteRenderer>(MapPictures::Disc(look.symbol, look.color)).sortingOrder = look.canHide ? 1 : 2;
    icon.IconName = look.name;
    icon.canHide = look.canHide;
    return icon;
}

WorldMapIcon& AddMapIcon(SceneObject& place, const MapIconLook& look) {
    return MakeIcon(place.AddChild("Map Icon"), look);
}

void RegisterMapIcon(const std::string& name, const MapIconLook& look) {
    Assets::Register<Template>("Minimap/Icons/" + name, [=] {
        return Template{name, [=](SceneObject& root) { MakeIcon(root, look); }};
    });
}

TexturePtr MapPictures::Disc(const std::string& symbol, Color color) {
    return Painted(symbol + color.ToHtmlRgb(), [=](art::Painter& painter) {
        // Weighted brightness picks the symbol's colour. Yellow gives 0.3 + 0.6 = 0.9, so its
        // symbol is dark; pure green gives 0.6, under the limit, so its symbol is white.
        const bool light = color.r * 0.3f + color.g * 0.6f + color.b * 0.1f > 0.65f;
        painter.Disc(kMiddle, 62.f, kInk.WithAlpha(0.7f));
        painter.Disc(kMiddle, 57.f, kWhite);
        painter.Disc(kMiddle, 51.f, color);
        painter.Icon(kMiddle, 74.f, symbol, light ? kInk : kWhite);
    });
}

TexturePtr MapPictures::PlayerArrow() {
    return Painted("player", [](art::Painter& painter) {
        const Vec2 tip(64, 112), right(102, 22), notch(64, 42), left(26, 22);
        painter.Polyline({tip, right, notch, left, tip}, 22.f, kInk);
        painter.Polyline({tip, right, notch, left, tip}, 5.f, kWhite);
        painter.Polygon({tip, right, notch, left}, kWhite);
        painter.Polygon({tip, right, notch}, Color::Hex(0xc9dcf2));
    });
}

TexturePtr MapPictures::Pin() {
    return Painted("pin", [](art::Painter& painter) {
        const Vec2 head(64, 82);
        // The factors 0.84 and 0.54 put the triangle's upper corners where its sides just touch
        // the disc, so that head and point join without a kink. At radius 44 the corners are about
        // 37 to each side of the head's centre and 24 below it.
        const auto drop = [&](float radius, float point, Color color) {
            painter.Disc(head, radius, color);
            painter.Polygon({{64, point}, head + Vec2(0.84f, -0.54f) * radius, head + Vec2(-0.84f, -0.54f) * radius},
                            color);
        };
        drop(44.f, 1.f, kWhite);
        drop(37.f, 13.f, Colors().danger);
        painter.Disc(head, 15.f, kWhite);
    });
}

TexturePtr MapPictures::Dot() {
    return Painted("dot", [](art::Painter& painter) {
        painter.Disc(kMiddle, 62.f, kInk);
        painter.Disc(kMiddle, 46.f, kWhite);
    });
}

}  // namespace content
