/*
 * Drives photo mode and the screenshot code as a player would, with a game camera, a panel and a
 * flying camera built by hand. Enabling copies the game camera's pose and lens to the flying one
 * and switches the game camera off, and leaving or losing the manager reverses that. Shots go
 * through a short wait and end in an announcement that brings the controls back. The screenshot
 * tests then check the names, folders and pixels that reach the disk.
 */
#include <filesystem>
#include <fstream>

#include "engine/core/Time.h"
#include "engine/data/DateTime.h"
#include "engine/input/InputEvents.h"
#include "engine/platform/Device.h"
#include "engine/platform/Files.h"
#include "engine/platform/OpenUrl.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/render/Texture.h"
#include "media_tools/capture/Screenshot.h"
#include "media_tools/photo/PhotoModeManager.h"
#include "support/Play.h"

using namespace engine;
using namespace KorvelStudios;
using KorvelStudios::Cameras::FlyCamera;
using KorvelStudios::Tools::Screenshot;
using test::Play;

namespace {

class PhotoModeTest : public testing::Test {
protected:
    PhotoModeTest() {
        SceneObject& game = SceneObject::Create("game camera");
        // Tagged as the main camera, which is how photo mode can find the one to take over from.
        game.SetTag(Camera::kMainTag);
        game.transform().SetPose({3.f, 2.f, -4.f}, Euler(-10.f, 30.f, 0.f));  // looking 10 degrees up
        camera = game.Add<Camera>();
        camera->fieldOfView = 50.f;
        camera->farClip = 420.f;

        Assemble([&] {
            SceneObject& panel = SceneObject::Create("photo panel");
            ui = panel.Add<PhotoModeUI>();
            ui->controlsUI = panel.AddChild("controls");
            ui->HideInterface = panel.AddChild("show");
            ui->photoFrame = panel.AddChild("frame");

            SceneObject& root = SceneObject::Create("PhotoMode");
            manager = root.Add<PhotoModeManager>();
            SceneObject& pivot = root.AddChild("pivot");
            fly = pivot.Add<FlyCamera>();
            fly->cameraTarget = pivot.AddChild("camera").Add<Camera>();
        });
        // The flying camera stays off until photo mode turns it on.
        fly->SetEnabled(false);
    }

    Ref<Camera> camera;
    Ref<PhotoModeUI> ui;
    Ref<PhotoModeManager> manager;
    Ref<FlyCamera> fly;
};

TEST_F(PhotoModeTest, TheFreeCameraStartsWhereTheGameCameraWasAndLooksTheSameWay) {
    int enabled = 0;
    PhotoModeManager::OnPhotoModeEnabled.Connect(Owner::Forever(), [&] { ++enabled; });
    PhotoModeManager::EnablePhotoMode();
    ASSERT_TRUE(PhotoModeManager::isEnabled);
    EXPECT_EQ(enabled, 1);
    EXPECT_TRUE(ui->isOpen);
    // The game camera gives way while the flying one is in use, and is expected back on after
    // BackToGame.
    EXPECT_FALSE(camera->Enabled());
    EXPECT_EQ(fly->cameraTarget->fieldOfView, 50.f);
    EXPECT_EQ(fly->cameraTarget->farClip, 420.f);
    EXPECT_TRUE(test::Near(fly->transform().Position(), {3.f, 2.f, -4.f}));
    // Ten degrees up can read back as 350 once angles are kept between 0 and 360. It has to be
    // brought back to -10 before the limits apply.
    EXPECT_NEAR(fly->height, -10.f, 0.1f);  // not clamped from 350 to 80
    EXPECT_NEAR(fly->angle, 30.f, 0.1f);

    // A second enable, as from the pause screen while O already did it, changes nothing.
    PhotoModeManager::EnablePhotoMode();
    // Enabling twice must not announce again. It would also find the game camera already switched
    // off.
    EXPECT_EQ(enabled, 1);
    ui->BackToGame();
    EXPECT_FALSE(PhotoModeManager::isEnabled);
    EXPECT_TRUE(camera->Enabled());
    EXPECT_FALSE(ui->isOpen);
}

TEST_F(PhotoModeTest, FlightStopsOnItsLeashAndShiftMakesItFaster) {
    PhotoModeManager::EnablePhotoMode();
    InputEvents::KeyDown(Key::W);
    // One second lets the speed build up to its steady value before it is measured.
    Play(1.f);
    const float normal = Length(fly->velocity);
    EXPECT_NEAR(normal, fly->moveSpeed, 0.1f);
    InputEvents::KeyDown(Key::LeftShift);
    Play(1.f);
    EXPECT_NEAR(Length(fly->velocity), 2.5f * fly->moveSpeed, 0.2f);
    // Long enough at the faster speed to reach the end of the leash. The two checks below then
    // hold the distance to its last unit.
    Play(10.f);
    EXPECT_LE(Length(fly->transform().Position() - fly->initialCameraPos), FlyCamera::kLeash);
    EXPECT_GT(Length(fly->transform().Position() - fly->initialCameraPos), FlyCamera::kLeash - 1.f);
    InputEvents::KeyUp(Key::LeftShift);
    InputEvents::KeyUp(Key::W);
}

TEST_F(PhotoModeTest, AShotHidesTheControlsAndLeavingDuringItLeavesThemForTheNextVisit) {
    PhotoModeManager::EnablePhotoMode();
    ui->TakeScreenShot();
    EXPECT_FALSE(ui->controlsUI->ActiveSelf());
    EXPECT_TRUE(ui->photoFrame->ActiveSelf());
    // Leaves while the shutter is still waiting, so the shot's own ending cannot be relied on to
    // restore the panel.
    ui->BackToGame();
    Play(1.f);
    PhotoModeManager::EnablePhotoMode();
    // The next visit must start with the controls shown and the frame hidden, whatever state the
    // last one ended in.
    EXPECT_TRUE(ui->controlsUI->ActiveSelf());
    EXPECT_FALSE(ui->photoFrame->ActiveSelf());

    ui->TakeScreenShot();
    Play(0.6f);  // the shutter's wait, then the announcement
    EXPECT_TRUE(ui->controlsUI->ActiveSelf());
    EXPECT_FALSE(ui->photoFrame->ActiveSelf());
}

TEST_F(PhotoModeTest, WithoutAGameCameraNothingHappensAndTheManagerGoingEndsIt) {
    // A disabled camera does not count as a game camera, so there is no pose to start from and the
    // mode must stay off.
    camera->SetEnabled(false);
    PhotoModeManager::EnablePhotoMode();
    EXPECT_FALSE(PhotoModeManager::isEnabled);
    camera->SetEnabled(true);

    PhotoModeManager::EnablePhotoMode();
    ASSERT_TRUE(PhotoModeManager::isEnabled);
    // Without its manager the mode could not be left by the usual way, so its going must close the
    // panel and give the game camera back.
    Destroy(manager->object());
    Play(0.1f);
    EXPECT_FALSE(PhotoModeManager::isEnabled);
    EXPECT_FALSE(ui->isOpen);
    EXPECT_TRUE(camera->Enabled());
}

TEST(Screenshot, NamesCarryTheLocalTimeAndAFolderThatCannotBeMadeStillBringsTheControlsBack) {
    // A fixed clock makes the name predictable. It is written month, day, two-digit year and then
    // the time, so 5 March 2024 gives 03-05-24.
    DateTime::SetWallClock([] { return *DateTime::From(2024, 3, 5, 14, 7, 9); });
    EXPECT_EQ(Screenshot::GenerateScreenshotFileName(), "game_screenshot_03-05-24 (14-07-09).png");

    // A file where the folder should be.
    std::filesystem::create_directories(Paths::Data());
    std::ofstream(Screenshot::PersistentScreenshotPath()) << "x";
    int announced = 0;
    Screenshot::OnTakeScreenshot.Connect(Owner::Forever(), [&] { ++announced; });
    Screenshot::SaveScreenshot();
    Play(0.5f);
    // The announcement must come even when nothing could be saved, because the hidden controls
    // wait for it.
    EXPECT_EQ(announced, 1);
    EXPECT_TRUE(test::Logged("Cannot create the folder"));
}

TEST(Screenshot, ACameraRenderIsTwiceTheScreenInTheDevelopersFolderAndTheCameraKeepsItsTarget) {
    std::string opened;
    // Catches the request to show the folder, so the test opens nothing on the desktop.
    InterceptOpenUrl([&](const std::string& url) { opened = url; });
    Window::Open({.size = {160, 90}, .offscreen = true});
    Camera& camera = SceneObject::Create("camera").Add<Camera>();
    camera.background = Background::Color;
    camera.backgroundColor = Color(0.f, 0.f, 1.f);
    // A small target of the camera's own. The picture must not come out at 8 by 8, and this target
    // must be back in place afterwards.
    const auto own = std::make_shared<RenderTexture>(Int2{8, 8});
    camera.targetTexture = own;
    Screenshot::SaveCameraRendering(camera);
    EXPECT_EQ(camera.targetTexture, own);

    const std::filesystem::path folder = Screenshot::GetScreenshotDirectory();
    EXPECT_EQ(opened, FileUrl(folder));
    ASSERT_TRUE(std::filesystem::is_directory(folder));
    const auto file = std::filesystem::directory_iterator(folder)->path();
    const Files::ReadResult png = Files::Read(file);
    ASSERT_TRUE(png.Ok()) << png.error;
    const auto image =
        Image::Decode(std::span(reinterpret_cast<const std::uint8_t*>(png.bytes.data()), png.bytes.size()));
    ASSERT_TRUE(image);
    // Twice the window's 160 by 90 in both directions.
    EXPECT_EQ(Int2(image->width, image->height), Int2(320, 180));
    // The centre pixel shows the blue background, so the camera was really drawn and the file is
    // not just an empty picture of the right size.
    EXPECT_GT(image->Get(160, 90).b, 0.9f);
}

TEST(Screenshot, OnThePhoneCapturesMoveIntoThePicturesStandInWithThoseLeftBefore) {
    // Set before any path is asked for, because the screenshot folder depends on the device.
    Device::Current() = DeviceDescription::Phone();
    // Both files lie in the app's own folder before the capture starts. The move has to take the
    // older one along, and leave that folder empty.
    for (const char* name : {"game_screenshot_old.png", "game_screenshot_new.png"}) {
        std::filesystem::create_directories(Screenshot::PersistentScreenshotPath());
        std::ofstream(Screenshot::PersistentScreenshotPath() / name) << "png";
    }
    Screenshot::AndroidScreenshot();
    Play(1.2f);
    EXPECT_EQ(Screenshot::GetScreenshotDirectory(), Paths::Data() / "Pictures" / "Tarvane");
    EXPECT_TRUE(std::filesystem::exists(Screenshot::GetScreenshotDirectory() / "game_screenshot_old.png"));
    EXPECT_TRUE(std::filesystem::exists(Screenshot::GetScreenshotDirectory() / "game_screenshot_new.png"));
    EXPECT_TRUE(std::filesystem::is_empty(Screenshot::PersistentScreenshotPath()));
    EXPECT_TRUE(test::Logged("Media scanner:"));
}

}  // namespace
