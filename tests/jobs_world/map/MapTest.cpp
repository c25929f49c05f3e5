/*
 * Tests the minimap, the full-screen map, the destination marker and the route line in a small
 * scene of two streets and one shop. Each test loads that scene through the fixture and begins on
 * foot next to the car; those that need the car call GetIn. Input goes through clicks, drags and
 * taps on the screen, and results are read from the cameras, the icons and the points of the route
 * line. Marker, route and zoom are reached through static members, so the tests also check that
 * the state is given back when the map closes or the scene changes.
 */
#include "content/characters/PlayerSetup.h"
#include "content/map/MapBuilder.h"
#include "content/map/MapIcons.h"
#include "content/map/MapScreens.h"
#include "content/shell/ShellScenes.h"
#include "engine/core/Scene.h"
#include "engine/input/InputEvents.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "jobs_world/map/GameMap.h"
#include "jobs_world/map/MapMarkerWorld.h"
#include "jobs_world/map/MapUI.h"
#include "jobs_world/map/MinimapRoute.h"
#include "jobs_world/map/MinimapUI.h"
#include "jobs_world/map/PlayerIcons.h"
#include "jobs_world/map/WorldMapIcon.h"
#include "player_vehicles/player_car/PlayerCarManager.h"
#include "shell/flow/PauseGameManager.h"
#include "shell/menu/GameUI.h"
#include "shell/ui/PauseGameScreen.h"
#include "shell/ui/UITopBar.h"
#include "support/PhysicsScene.h"
#include "support/Play.h"
#include "support/Shell.h"
#include "support/Ui.h"
#include "vehicle/body/VehicleController.h"

using namespace engine;
using namespace KorvelStudios;
using namespace KorvelStudios::Game::Map;
using test::Near;

namespace {

// From the origin the far end is about 400 m away by street, 200 north and 200 east. The shop lies
// off both streets.
constexpr Vec3 kCar{0, 0.5f, 20}, kCorner{0, 0, 200}, kFarEnd{200, 0, 200}, kShop{-300, 0, -100};

/// One street north from the origin that turns east at the corner.
void BuildTwoStreets() {
    content::AddGameplayBasics();
    test::AddFloor();
    NavGeometry streets;
    // The streets are 12 m wide and touch along x = 6 between z = 194 and 206. Without that shared
    // edge no route would lead round the corner.
    streets.AddQuad({-6, 0, -6}, {-6, 0, 206}, {6, 0, 206}, {6, 0, -6});
    streets.AddQuad({6, 0, 194}, {6, 0, 206}, {206, 0, 206}, {206, 0, 194});
    SceneObject::Create("streets").Add<NavMeshSurface>().Build(streets);
    content::AddMapIcon(SceneObject::Create("world").AddChild("shop", kShop), {"store", kWhite, "Padaria"});
    content::PlacePlayer({kCar});
    content::AddGameMap();
}

struct MapTest : testing::Test {
    MapTest() {
        test::StartGameIn(test::kEmptyLot);
        // The scene has to be registered before Load can find it by name.
        Scenes::Register("TwoStreets", BuildTwoStreets);
        Scenes::Load("TwoStreets");
        test::Play(3.f);
    }

    static void GetIn() {
        PlayerCarManager::EnterVehicle(*PlayerCarManager::playerOwnVehicle.controller);
        test::PlayFrames(2);
    }
    static const std::vector<Vec3>& Line() { return MinimapRoute::instance->lineRenderer->points; }
    // An empty line counts as infinitely far, so that a check for a small distance fails instead
    // of reading the last point of an empty list.
    static float LineEndFrom(Vec3 point) { return Line().empty() ? kInfinity : FlatDistance(Line().back(), point); }
    static Camera& FullMap() { return *GameMap::MapCamera()->m_camera; }
    // The point is converted with the map's camera at the moment of the tap, so it hits the same
    // place after the map was panned or zoomed. The map must be open.
    static void TapMapAt(Vec3 world) { test::Click(Vec2(FullMap().WorldToScreenPoint(world))); }
    // Looks among inactive objects too, because the icon may be hidden when a test asks for it.
    static WorldMapIcon& Shop() { return *Scenes::FindByName("shop")->GetInChildren<WorldMapIcon>(Inactive::Include); }
};

TEST_F(MapTest, TheMinimapFollowsTheWalkerAndThenTheCar) {
    const Ref<MinimapPlayerIcon> icons = Scenes::Find<MinimapPlayerIcon>();
    const Transform& minimap = MinimapCamera::Instance->transform();
    // Icons lie at a height of 100 and the camera hangs at 180, so the flat position is what tells
    // them apart. The walker stands more than 2 m from the car, which shows whom the minimap
    // follows.
    EXPECT_TRUE(Near(icons->carIndicatorIcon->Position(), {0, 100, 20}, 0.3f));
    EXPECT_GT(FlatDistance(icons->playerIcon->Position(), kCar), 2.f);
    EXPECT_TRUE(Near(minimap.Position(), AtHeight(icons->playerIcon->Position(), 180)));

    GetIn();
    // A turn of 90 degrees makes the car face east. Seen from above, the icon's up direction must
    // then be kRight, and the minimap turns with it.
    PlayerCarManager::SetVehiclePosition(PlayerCarManager::player_targetVehicle, {5, 0.5f, 30}, Euler(0, 90, 0));
    test::Play(3.f);
    EXPECT_FALSE(icons->carIndicatorIcon->object().ActiveSelf());
    EXPECT_TRUE(Near(minimap.Position(), {5, 180, 30}, 0.5f));
    EXPECT_TRUE(Near(icons->playerIcon->Up(), kRight, 0.05f));
    EXPECT_TRUE(Near(minimap.Up(), kRight, 0.2f)) << "ahead is up";
    EXPECT_TRUE(Near(Shop().transform().Up(), minimap.Up(), 0.05f)) << "places stay upright";
    Camera::Main()->transform().SetRotation(Euler(0, -90, 0));
    test::PlayFrames(1);
    EXPECT_TRUE(Near(minimap.Up(), kRight, 0.2f)) << "a camera that looks back turns nothing";

    // The key stays down, so the car gathers speed and the minimap has to widen with it.
    InputEvents::KeyDown(Key::W);
    EXPECT_TRUE(test::PlayUntil([] { return MinimapCamera::currentCameraSize > 110.f; }, 10.f));
}

TEST_F(MapTest, IconsAreSizedByTheZoomAndHideDuringAPreview) {
    WorldMapIcon& shop = Shop();
    // A frame is played before the size is read, because the icon takes its new scale during an
    // update.
    const auto size = [&] { return test::PlayFrames(1), shop.transform().LocalScale().x; };
    EXPECT_NEAR(size(), 30.f, 0.01f);
    shop.scaleFactor = 0.f;
    EXPECT_EQ(size(), 10.f);
    MapUI::OnPreviewMap(true);
    shop.focused = true;
    EXPECT_FLOAT_EQ(size(), 24.f);

    shop.scaleFactor = 1.f;
    // A disabled icon keeps its 24 while the range changes and catches up once it is enabled
    // again.
    shop.SetEnabled(false);
    // A range of a million is far beyond the map's zoom. The final size of 1200 shows that it is
    // limited on the way and not passed on in full.
    GameMap::MapCamera()->SetCameraRange(1e6f);
    EXPECT_FLOAT_EQ(size(), 24.f);
    shop.SetEnabled(true);
    EXPECT_FLOAT_EQ(size(), 1200.f);

    const Ref<SpriteRenderer> sprite = shop.object().Get<SpriteRenderer>();
    // Hiding comes first, so the loop also ends with the static flag back at false for the tests
    // that follow.
    for (bool hidden : {true, false}) {
        MapParameters::hideOthers = hidden;
        test::PlayFrames(1);
        EXPECT_EQ(sprite->Enabled(), !hidden);
    }
}

TEST_F(MapTest, TheMapPausesPansUnderTheFingerZoomsAndGivesTheBackButtonBack) {
    // The map borrows the one shared back button. The counter shows later whether the earlier
    // action was put back.
    int earlierAction = 0;
    GameUI::OnBackButtonPress = [&] { ++earlierAction; };
    test::Click("minimap/map");
    test::Play(1.f);
    EXPECT_EQ(Time::Scale(), 0.f);

    // The world point under the finger when the drag starts must still be under it at the end,
    // whatever the zoom.
    const Vec3 grabbed = FullMap().ScreenToWorldPoint({600, 300, 0});
    test::Drag({600, 300}, {800, 400});
    EXPECT_TRUE(Near(FullMap().ScreenToWorldPoint({800, 400, 0}), grabbed, 1.f));
    // Letting go after a drag must not count as a tap, which would set a destination.
    EXPECT_FALSE(MapMarkerWorld::markerEnabled);

    const Vec2 zoomIn = test::WidgetRect("zoom_in").Center(), zoomOut = test::WidgetRect("zoom_out").Center();
    // A drag from a point to itself keeps the button pressed. Both holds last longer than needed,
    // so they end at the limits of 200 and 800.
    test::Drag(zoomIn, zoomIn, 50);
    EXPECT_EQ(FullMap().orthographicSize, 200.f);
    test::Drag(zoomOut, zoomOut, 80);
    EXPECT_EQ(FullMap().orthographicSize, 800.f);
    EXPECT_EQ(MapCamera::currentCameraSize, 500.f);

    test::Click("back");
    test::Play(1.f);
    EXPECT_EQ(Time::Scale(), 1.f);
    EXPECT_FALSE(MapParameters::MapEnabled());
    EXPECT_FALSE(test::WidgetVisible("back"));
    GameUI::OnBackButtonPress();
    // Exactly 1 means that the action was restored and that the map's own back press did not run
    // it as well.
    EXPECT_EQ(earlierAction, 1);
}

TEST_F(MapTest, ATapMarksADestinationAndOneNearAPlaceNamesIt) {
    GetIn();
    test::Click("minimap/map");
    test::Play(1.f);
    const SceneObject& pin = MapMarkerWorld::Instance->markerIcon->object();
    // The second tap lands on the marker that the first one set, and the destination must stay
    // where it is.
    for (int taps = 0; taps < 2; ++taps) TapMapAt(kFarEnd);
    EXPECT_TRUE(Near(MapMarkerWorld::destination, kFarEnd, 2.f));
    EXPECT_TRUE(pin.ActiveSelf()) << "a tap on the marker itself does not pick it";
    EXPECT_LT(LineEndFrom(kFarEnd), 5.f);

    // 60 m beside the shop is still close enough to pick it. The marker then moves to the shop
    // itself, and the pin stays hidden because the place has its own icon.
    TapMapAt(kShop + kRight * 60.f);
    test::Play(0.6f);
    EXPECT_TRUE(test::TextVisible("Padaria"));
    EXPECT_TRUE(Near(FullMap().transform().Position(), AtHeight(kShop, 180)));
    EXPECT_TRUE(MapMarkerWorld::markerEnabled && !pin.ActiveSelf());

    test::Click("Remover destino");
    test::PlayFrames(2);
    EXPECT_TRUE(Line().empty());
    EXPECT_FALSE(test::TextVisible("Remover destino"));
}

TEST_F(MapTest, TheMinimapPointsAtAMarkerThatIsOutOfSight) {
    GetIn();
    test::Play(2.f);
    const ui::RectTransform& arrow = *MinimapUI::instance->destinationIcon;
    // The car faces north, so a marker to the west is on the left. At 400 m it is out of view and
    // the arrow sits 80 units left of the middle; at 90 m it is in view and the arrow goes.
    MapMarkerWorld::MarkerAtPosition(kCar + kLeft * 400.f);
    test::PlayFrames(2);
    EXPECT_TRUE(arrow.object().ActiveInHierarchy());
    EXPECT_TRUE(Near({arrow.AnchoredPosition(), 0}, {-80, 0, 0}, 8.f));
    MapMarkerWorld::MarkerAtPosition(kCar + kLeft * 90.f);
    test::PlayFrames(2);
    EXPECT_FALSE(arrow.object().ActiveSelf());
}

/// A pixel of the map for each of the screen's, whatever the screen, and the camera draws what the HUD shows.
TEST_F(MapTest, TheMinimapIsDrawnAtTheSizeItShows) {
    const auto& picture = Scenes::FindByName("minimap")->GetInChildren<ui::RawImage>();
    for (const Int2 screen : {Int2(1280, 720), Int2(1920, 1080), Int2(800, 600)}) {
        Screen::SetSize(screen);
        test::PlayFrames(2);
        const Vec2 shown = picture->rect().ScreenRect().Size();
        const TexturePtr texture = picture->GetTexture();
        ASSERT_TRUE(texture);
        // The texture is square and rounded up, so it never has fewer pixels than are shown. The
        // expected side is 194 at a width of 1280, and 291 at 1920.
        EXPECT_EQ(texture->Size(), Int2(int(std::ceil(shown.x)))) << screen.x << "x" << screen.y;
        EXPECT_EQ(MinimapCamera::Instance->m_camera->targetTexture, texture);
    }
    // Checks the last of the sizes, 800 wide: 194 * 800 / 1280 = 121.25, rounded up to 122.
    EXPECT_EQ(picture->GetTexture()->Size(), Int2(122)) << "194 units at a width of 800 for 1280";
}

TEST_F(MapTest, TheGpsGuidesOnlyAtTheWheelAndAJobComesBeforeTheMarker) {
    MapMarkerWorld::MarkerAtPosition(kCorner);
    MinimapRoute::CalculeGPSRoute(kFarEnd);
    // By street it is 180 m to the corner and 200 m on, a little less for cutting the bend.
    // Straight across it would be only about 269 m.
    EXPECT_NEAR(MinimapRoute::instance->routeDistance, 375.f, 8.f) << "round the corner, not across the block";
    test::PlayFrames(1);
    // The route is known, but on foot no line is drawn for it.
    EXPECT_TRUE(Line().empty());

    GetIn();
    test::Play(0.5f);
    EXPECT_LT(LineEndFrom(kFarEnd), 1.f);
    // The line lies at 150, above the icons at 100 and below the camera at 180.
    EXPECT_TRUE(Near(Line().at(0), AtHeight(kCar, 150), 1.f));

    MinimapRoute::DisableGPSRoute();
    EXPECT_TRUE(Line().empty());
    // With the job's route gone, the marker takes over at the next recalculation. Pausing first
    // proves that this does not depend on the game's clock.
    PauseGameManager::SetPaused(true);
    test::Play(0.6f);
    EXPECT_LT(LineEndFrom(kCorner), 1.f) << "it is recalculated on real time";
}

TEST_F(MapTest, APreviewStaysOnFootAndOneWithoutARouteShowsNothing) {
    const Transform& runner = *MinimapRoute::instance->lineAnimationPoint;
    MinimapRoute::PreviewRoute(kZero, kFarEnd);
    EXPECT_TRUE(test::PlayUntil([&] { return runner.Position().x > 150.f; }, 2.f));
    EXPECT_LT(LineEndFrom(kFarEnd), 1.f);

    // Neither point is on a street. One 500 m past the end is still matched to the nearest street,
    // one 700 m past it is not and has a distance of 0.
    const Vec3 reachable = kFarEnd + kRight * 500.f, lost = kFarEnd + kRight * 700.f;
    EXPECT_GT(MinimapRoute::CalculeTargetRouteDistance(kZero, reachable), 380.f);
    EXPECT_EQ(MinimapRoute::CalculeTargetRouteDistance(kZero, lost), 0.f);
    // Asking for a distance only calculates and must leave the previewed line in place, while a
    // preview that finds no route clears it.
    EXPECT_FALSE(Line().empty());
    MinimapRoute::PreviewRoute(kZero, lost);
    test::PlayFrames(2);
    EXPECT_TRUE(Line().empty());
    EXPECT_FALSE(runner.object().ActiveSelf());
}

TEST_F(MapTest, APreviewImageWaitsForThePictureAndTheMapReturnsToThePauseScreen) {
    const content::Widget frame = content::Widget::Canvas("preview").Group("frame").Size(300, 180);
    Assemble([&] { content::AddMapPreview(frame); });
    const ui::RawImage& image = frame.As<ui::RawImage>();
    EXPECT_FALSE(image.Enabled());

    GameUI::Instance->OpenPauseGameMenu();
    test::Play(0.5f);
    EXPECT_EQ(image.GetTexture(), FullMap().targetTexture);
    // The frame is 300 wide, but the image is widened to keep the picture's shape at the same
    // height: 180 * 16 / 9 = 320.
    EXPECT_EQ(image.rect().Size(), Vec2(320, 180));

    PauseGameScreen::Instance->OpenMap();
    test::Play(1.f);
    EXPECT_TRUE(MapUI::instance->isOpen);
    test::Click("back");
    // Opened from the pause screen, the map goes back to it, so the game must stay paused here,
    // unlike after opening it from the minimap.
    EXPECT_TRUE(PauseGameScreen::Instance->isOpen && MapParameters::MapEnabled());
    EXPECT_EQ(Time::Scale(), 0.f);
}

TEST_F(MapTest, ASceneWithoutAMapHasNoMinimapAndOpensNone) {
    // Set before leaving, so that the last check can show the marker does not survive into the
    // newly loaded scene.
    MapMarkerWorld::MarkerAtPosition(kCorner);
    Scenes::Load(test::kEmptyLot);
    test::Play(1.f);
    EXPECT_FALSE(test::WidgetVisible("minimap/map"));
    // The screens are still there in a scene without a map. These three calls must do nothing
    // instead of reaching for a map camera or a route.
    MapUI::instance->Open();
    MapUI::OnPreviewMap(true);
    MinimapRoute::DisableGPSRoute();
    EXPECT_FALSE(MapUI::instance->isOpen);

    Scenes::Load("TwoStreets");
    test::Play(1.f);
    EXPECT_TRUE(test::WidgetVisible("minimap/map"));
    EXPECT_FALSE(MapMarkerWorld::markerEnabled);
}

}  // namespace
