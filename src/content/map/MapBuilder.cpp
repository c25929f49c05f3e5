/*
 * Builds the maps' part of a game scene and the textures they draw into. RegisterMap works apart
 * from any scene: it registers the full map's texture, the map screen and the pause preview.
 * AddGameMap puts two cameras above the town, with the player's icons, the destination marker and
 * the GPS line, under one root object. The minimap's camera and the HUD share a texture by its
 * asset name through MinimapTexture, so either may ask for it first.
 */
#include "content/map/MapBuilder.h"

#include "characters/walker/CharacterControllerManager.h"
#include "content/map/MapIcons.h"
#include "content/map/MapScreens.h"
#include "content/ui/RootScreens.h"
#include "content/ui/ShellScreens.h"
#include "engine/core/Assets.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "jobs_world/map/GameMap.h"
#include "jobs_world/map/MapMarkerWorld.h"
#include "jobs_world/map/MinimapFollowers.h"
#include "jobs_world/map/MinimapRoute.h"
#include "jobs_world/map/PlayerIcons.h"
#include "jobs_world/map/WorldMapIcon.h"
#include "shell/Layers.h"

using namespace engine;
using namespace KorvelStudios;
using namespace KorvelStudios::Game::Map;

namespace content {
namespace {

using FollowMode = UpdateMinimapCameraTransform::UpdateTransformMode;

constexpr Color kBeyondTheTown = Color::Hex(0x1b2829);
// Places are drawn at orders 1 and 2, over the GPS line.
constexpr int kCarOrder = 3, kMarkerOrder = 4, kPlayerOrder = 5;

// Looks straight down from kCameraHeight, so the far plane lies 20 units below height zero and
// ground a little under street level is still drawn. The mask lets through only the icons and the
// flat street picture; where neither covers the view, the background colour shows.
Camera& AddMapCamera(SceneObject& object) {
    object.transform().SetPose(AtHeight(kZero, kCameraHeight), FacingDown(0.f));
    Camera& camera = object.Add<Camera>();
    camera.orthographic = true;
    camera.orthographicSize = MinimapCamera::defaultCameraSize;
    camera.farClip = kCameraHeight + 20.f;
    camera.cullingMask = MaskOf(Layers::kMapIcons, Layers::kStreetMap);
    camera.background = Background::Color;
    camera.backgroundColor = kBeyondTheTown;
    return camera;
}

SpriteRenderer& AddSprite(SceneObject& parent, std::string name, TexturePtr picture, float size, int order) {
    auto& sprite = parent.AddChild(std::move(name)).Add<SpriteRenderer>(std::move(picture));
    sprite.size = Vec2(size);
    sprite.sortingOrder = order;
    return sprite;
}

void AddPlayerIcons(SceneObject& map) {
    auto& icons = map.Add<MinimapPlayerIcon>();
    icons.playerIcon = AddSprite(map, "Player", MapPictures::PlayerArrow(), 1.25f, kPlayerOrder).transform();
    icons.carIndicatorIcon =
        AddSprite(map, "Car", MapPictures::Disc("directions_car", Colors().info), 0.85f, kCarOrder).transform();

    // The minimap stays over the player's arrow, and up on it is where he drives, or on foot where he looks.
    icons.playerIcon->object().Add<UpdateMinimapCameraTransform>().mode = FollowMode::Position;
    // A follower has a single mode, so position and rotation take two of them: the first sits on
    // the arrow, this one on an object of its own beside MinimapHeading.
    SceneObject& heading = map.AddChild("Heading");
    heading.Add<MinimapHeading>();
    heading.Add<UpdateMinimapCameraTransform>().mode = FollowMode::Rotation;
}

void AddMarker(SceneObject& map) {
    SpriteRenderer& pin = AddSprite(map, "Marker", MapPictures::Pin(), 1.15f, kMarkerOrder);
    // The pivot is at the bottom middle, where the painted pin has its point, so that the point
    // and not the pin's centre stands on the marked place.
    pin.pivot = {0.5f, 0.f};
    map.Add<MapMarkerWorld>().markerIcon = pin.object().Add<WorldMapIcon>();
}

void AddGps(SceneObject& map) {
    auto& line = map.AddChild("Route").Add<LineRenderer>();
    line.width = 7.5f;
    line.minViewShare = 0.009f;
    line.tint = Colors().accent;
    line.outline = Colors().onAccent;

    // It runs at street level, under the street map, and a copy of it may be left unturned.
    SpriteRenderer& runner = AddSprite(map, "Route Point", MapPictures::Dot(), 22.f, kCarOrder);
    runner.depthTest = false;
    runner.faceCamera = true;

    auto& gps = map.Add<MinimapRoute>();
    gps.lineRenderer = line;
    gps.lineAnimationPoint = runner.transform();
}

}  // namespace

void RegisterMap() {
    // Only its depth and format are used: the camera makes one like it of the screen's size.
    Assets::Register<RenderTexture>(MapCamera::kTextureAsset,
                                    [] { return std::make_shared<RenderTexture>(Int2(1), 24); });
    AddRootScreen(Sheet::Menus, BuildMapScreen);
    AddPauseMapPreview.Connect([](Widget frame, float cornerRadius) { AddMapPreview(frame, cornerRadius); });
}

// Side 0 accepts a texture of any size; another side must match exactly. With a 200-pixel texture
// in place, 200 returns it and 600 registers a new one under the same name. With none yet, 0 is
// raised to 1, which gives a one-pixel texture until the HUD asks for its real size.
RenderTexturePtr MinimapTexture(int side) {
    constexpr std::string_view kName = "Minimap/RenderTextures/Minimap_Render_Texture";
    RenderTexturePtr texture = Assets::Find<RenderTexture>(kName);
    if (texture && (side == 0 || texture->Size() == Int2(side))) return texture;
    Assets::Register<RenderTexture>(
        std::string(kName), [side = std::max(side, 1)] { return std::make_shared<RenderTexture>(Int2(side), 24); });
    texture = Assets::Find<RenderTexture>(kName);
    // A running camera would otherwise go on drawing into the old texture, and the HUD's new one
    // would stay without a map. Before the camera exists there is nothing to hand over, as
    // AddGameMap fetches the texture itself.
    if (MinimapCamera::Instance) MinimapCamera::Instance->m_camera->targetTexture = texture;
    return texture;
}

void AddGameMap() {
    Assemble([] {
        SceneObject& map = SceneObject::Create("Game Map");
        map.SetLayer(Layers::kMapIcons);
        Camera& minimap = AddMapCamera(map.AddChild("Minimap Camera"));
        minimap.targetTexture = MinimapTexture();
        minimap.object().Add<MinimapCamera>();
        Camera& fullMap = AddMapCamera(map.AddChild("Map Camera"));
        fullMap.smoothTarget = true;
        fullMap.object().Add<MapCamera>();
        map.Add<GameMap>();
        map.Add<MinimapCarManager>();
        AddPlayerIcons(map);
        AddMarker(map);
        AddGps(map);
        // Only a scene with a walker manager gets the helper, so the manager has to be in the
        // scene before this runs.
        if (const auto walkers = Scenes::Find<CharacterControllerManager>())
            walkers->InitializeObjects.emplace_back(map.AddChild("Walker Follower").Add<CharacterMapHelper>());
    });
}

}  // namespace content
