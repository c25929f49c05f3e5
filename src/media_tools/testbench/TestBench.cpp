/*
 * Holds small components for test scenes, covering colour, sound, a tutorial pointer, a ball game
 * and music playback. In the ball game, input is read once a frame while the body is moved in
 * fixed steps; a trigger picks up the ball, and the kick lets it go. The music player sends the
 * phone picker and the desktop picker to the same Play, which loads the clip in a routine a frame
 * later. References set in the scene are mostly optional, and a missing one skips the step that
 * needs it.
 */
#include "media_tools/testbench/TestBench.h"

#include <filesystem>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "media_tools/files/FilePicker.h"

using namespace engine;

void HSVSimpleTest::RefreshColor() {
    if (!hueSlider || !Brightness || !material) return;
    const float b = Brightness->Value();
    // One slider drives both values: 0.25 gives full saturation at half value, 0.5 the pure hue,
    // and 0.75 half saturation at full value. The ends are black and white.
    const float saturation = Clamp01(2.f - 2.f * b), value = Clamp01(2.f * b);
    material->SetColor("_Color", Color::FromHsv(hueSlider->Value(), saturation, value).WithAlpha(1.f));
}

void SfxTest::Play(int i) {
    // An index outside the list plays nothing.
    if (audioSource && i >= 0 && i < int(clips.size())) audioSource->PlayOneShot(clips[i]);
}

void TutorialSimpleTest::Start() {
    if (!targetRectTransform || !content) return;
    // A picture of the element above the dimmed rest; it answers nothing itself.
    SceneObject& copy = Clone(targetRectTransform->object(), content->transform());
    copy.SetName(targetRectTransform->object().Name() + " (copy)");
    auto& rect = ui::RectTransform::Of(copy);
    // With both anchors on one point the size delta is the size itself; stretched anchors would
    // add the parent's size to it.
    rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect.SetSizeDelta(targetRectTransform->Size());
    // A world position, since the copy hangs under another parent than the element.
    copy.transform().SetPosition(targetRectTransform->transform().Position());
    copyRect_ = rect;
}

void TutorialSimpleTest::Update() {
    if (!targetRectTransform) return;
    const Vec3 at = targetRectTransform->transform().Position();
    if (copyRect_) copyRect_->transform().SetPosition(at);
    if (arrow) {
        arrow->transform().SetPosition(at);
        const Vec3 toward = at - transform().Position();
        // The angle from this object's up direction to the element, about its forward axis; an
        // element straight above gives 0.
        const float degrees = SignedAngle(transform().Up(), toward, transform().Forward());
        arrow->transform().SetRotation(transform().Rotation() * Euler(0.f, 0.f, degrees));
    }
    if (circle) {
        circle->transform().SetPosition(at);
        circle->SetSizeDelta(targetRectTransform->Size());
        circle->transform().SetLocalScale(targetRectTransform->transform().LocalScale());
        // Reads the circle after its size and scale are set. A pivot above 1 lies beyond the
        // arrow's top edge, so a larger circle pushes the arrow further back: a width of 160 at
        // scale 1 gives 2, leaving a gap of one arrow height.
        if (arrow) arrow->SetPivot({0.5f, circle->transform().LocalScale().x * circle->Size().x / 80.f});
    }
}

// Runs after the frame's Update calls, so it sees where they left the player. The offset is in
// world axes, so the camera does not swing round when the player turns.
void SoccerCam::LateUpdate() {
    if (!jogadorAlvo) return Log::Warning("CameraSeguirJogador: O jogador alvo não foi atribuído!");
    transform().SetPosition(jogadorAlvo->Position() + offset);
}

void SoccerPlayerController::OnCreate() {
    rb = object().Get<Rigidbody>();
    if (!rb) return Log::Error("Rigidbody not found on player object!");
    // Collisions can then not tip the player over; FixedUpdate does the turning.
    rb->SetFreezeRotation(true);
}

float SoccerPlayerController::KickForce() const {
    // With the default values, one second of charge is half of the range and gives 15.
    return minKickForce + (maxKickForce - minKickForce) * Clamp01(chargeTimer / maxChargeTime);
}

void SoccerPlayerController::Update() {
    const Vec3 input{Input::AxisRaw("Horizontal"), 0.f, Input::AxisRaw("Vertical")};
    // Normalised so that running diagonally is no faster than straight.
    movementInput = Length(input) > 1e-5f ? input / Length(input) : Vec3(0.f);
    if (!hasBall) {
        if (isCharging) CancelCharge();
        return;
    }
    if (!isCharging && (Input::MousePressed() || Input::MousePressed(MouseButton::Right))) {
        // If both buttons go down in the same frame, the left one wins and the kick stays low.
        isChargingHighKick = !Input::MousePressed();
        isCharging = true;
        chargeTimer = 0.f;
        Log::Info("Charging {} Kick...", isChargingHighKick ? "High" : "Ground");
    }
    if (isCharging) {
        // Held at the maximum, so waiting longer keeps the full force until the button is
        // released.
        chargeTimer = std::min(chargeTimer + Time::Delta(), maxChargeTime);
        if (Input::MouseReleased(isChargingHighKick ? MouseButton::Right : MouseButton::Left)) return Kick();
        return;
    }
    if (currentBall) {
        currentBall->SetPosition(transform().Position() + transform().Forward() * ballOffset);
        if (ballRb) {
            // Clears the speed that gravity and contacts would otherwise build up in the carried
            // ball.
            ballRb->SetVelocity({});
            ballRb->SetAngularVelocity({});
        }
    }
}

void SoccerPlayerController::Kick() {
    // Read first, because CancelCharge below sets the timer back to zero.
    const float force = KickForce();
    // A loft of 1 sends a high kick up at 45 degrees when the player stands upright.
    const Vec3 direction =
        isChargingHighKick ? Normalized(transform().Forward() + kUp * highKickLoft) : transform().Forward();
    Log::Info("Executing {} Kick with force: {:.2f}", isChargingHighKick ? "High" : "Ground", force);
    if (ballRb) ballRb->AddForce(direction * force, ForceMode::Impulse);
    currentBall = nullptr;
    ballRb = nullptr;
    hasBall = false;
    CancelCharge();
}

void SoccerPlayerController::CancelCharge() {
    isCharging = false;
    chargeTimer = 0.f;
    isChargingHighKick = false;
    Log::Info("Charging Cancelled.");
}

void SoccerPlayerController::FixedUpdate() {
    if (!rb) return;
    // The vertical speed is taken over from the body, so gravity still acts while running.
    movementVelocity = {movementInput.x * moveSpeed, rb->Velocity().y, movementInput.z * moveSpeed};
    rb->SetVelocity(movementVelocity);
    if (Length(movementInput) > 0.1f) {
        const Quat facing = LookRotation(movementInput, kUp);
        // The share of the remaining angle that one step may cover, which makes the turn rate
        // constant: if a step allows 15 degrees and 60 remain, it is a quarter. The lower bound
        // avoids a division by zero, and the cap at 1 prevents turning past the goal.
        const float turn = std::min(
            1.f, rotationSpeed * Time::kFixedStep / std::max(Angle(rb->Rotation() * kForward, movementInput), 1e-3f));
        rb->MoveRotation(Slerp(rb->Rotation(), facing, turn));
    }
}

void SoccerPlayerController::OnTriggerEnter(Collider& other) {
    if (hasBall || isCharging || other.object().Tag() != "Ball") return;
    const Ref<Rigidbody> body = other.AttachedBody();
    // Carrying and kicking act on the body, so a ball without one is refused.
    if (!body) return Log::Warning("The object tagged 'Ball' does not have a Rigidbody!");
    currentBall = other.transform();
    ballRb = body;
    hasBall = true;
    Log::Info("Player picked up the ball!");
}

void testedebug::Start() {
    Log::Info("START");
    object().SetName("alb");
}

void testedebug::OnEnable() {
    Log::Info("ON ENABLE");
    // Adds to the present rotation, so each time it is enabled it tips another 45 degrees.
    transform().SetLocalRotation(transform().LocalRotation() * Euler(45.f, 0.f, 0.f));
}

void testedebug::Update() {
    Log::Info("UPDATE");
    // One degree a frame, so the turning speed follows the frame rate.
    transform().SetLocalRotation(transform().LocalRotation() * Euler(0.f, 1.f, 0.f));
}

namespace KorvelStudios {

MusicPlayerManagerSimple& MusicPlayerManagerSimple::Instance() {
    // A manager that already claimed the slot in OnCreate is used before a new one is made.
    if (!_instance) _instance = SceneObject::Create("Music Player Manager").Add<MusicPlayerManagerSimple>();
    return *_instance;
}

void MusicPlayerManagerSimple::OnCreate() {
    if (!_instance) _instance = this;
    _audioSource = object().GetOrAdd<AudioSource>();
}

void MusicPlayerManagerSimple::LoadMusicFile() {
    // The phone's picker for one audio/mpeg file, which the game's own file dialog stands in for.
    const auto pick = [self = Ref(this)] {
        FilePicker::callbackPickFile = [self](std::string path) {
            if (self) self->Play(std::move(path));
        };
        FilePicker::multipleFiles = false;
        FilePicker::fileType = FilePicker::FileType::Sound;
        FilePicker::OpenFilePicker_MOBILE();
    };
    switch (FilePicker::FilesPermission()) {
        case FilePicker::Permission::Granted: return pick();
        case FilePicker::Permission::ShouldAsk:
            return FilePicker::RequestPermission([pick](FilePicker::Permission answer) {
                if (answer == FilePicker::Permission::Granted) pick();
            });
        // A refusal is final here: nothing is asked and no picker opens.
        case FilePicker::Permission::Denied: return;
    }
}

void MusicPlayerManagerSimple::LoadMusic() {
    FilePicker::PickMusic([self = Ref(this)](std::vector<std::string> paths) {
        // A cancelled pick has no path to play.
        if (self && !paths.empty()) self->Play(paths.front());
    });
}

void MusicPlayerManagerSimple::Play(std::string path) {
    if (!path.empty()) Run(Load(std::move(path)));
}

// The path is taken by value because the routine outlives the call that started it.
Routine MusicPlayerManagerSimple::Load(std::string path) {
    co_await NextFrame();
    AudioClipPtr clip = AudioClip::FromFile(std::filesystem::path(path));
    // Checked before the source is touched, so an unreadable file leaves the current music
    // playing.
    if (!clip) {
        Log::Error("Audio type not supported.");
        co_return;
    }
    if (!_audioSource) co_return;
    _audioSource->Stop();
    _audioSource->clip = clip;
    _audioSource->Play();
    if (titleMusic) titleMusic->SetText(clip->Name());
}

}  // namespace KorvelStudios
