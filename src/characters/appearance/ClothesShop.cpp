/*
 * Runs the stage of the clothes shop and the avatar of the main menu. Both spawners put a male and
 * a female model on one spot, wait a moment, show the saved gender and have its
 * CharacterCustomization load the look. SetShopEnabled switches camera and canvas together and
 * then fires OnExitStore, which makes the menu's avatar load again. A camera preset drives two
 * routines at once, the camera's move and the turntable's turn, and a new preset stops those still
 * running. Between turns a drag moves the turntable through horizontalAxis.
 */
#include "characters/appearance/ClothesShop.h"

#include "characters/appearance/CharacterCustomization.h"
#include "characters/appearance/CustomizationScreens.h"
#include "engine/core/Time.h"
#include "shell/profile/GameData.h"

namespace KorvelStudios {

using namespace engine;

// ---- Turntable ----

void CharacterCustomizationShopRotateView::Update() {
    if (animating) return;
    // Per frame, as the drag comes in: not scaled by time.
    horizontalRotation -= horizontalAxis * speed;
    // One full turn comes off past either end: 361 becomes 1, the same pose. A single subtraction
    // is enough while a frame's step stays below 360 degrees.
    if (horizontalRotation > 360.f)
        horizontalRotation -= 360.f;
    else if (horizontalRotation < -360.f)
        horizontalRotation += 360.f;
    Apply(horizontalRotation);
}

void CharacterCustomizationShopRotateView::Apply(float angle) {
    // Most frames nobody drags: leave the avatar's pose alone then.
    if (!targetRotator || (applied_ && *applied_ == angle)) return;
    targetRotator->SetLocalRotation(Euler(0.f, angle, 0.f));
    applied_ = angle;
}

void CharacterCustomizationShopRotateView::AnimateRotation(float target) {
    turning_.Stop();
    turning_ = Run(Turn(target));
}

Routine CharacterCustomizationShopRotateView::Turn(float target) {
    animating = true;
    const float start = horizontalRotation;
    // Takes the shorter way round, so change ends above -180 and at most at 180. From 350 to 10,
    // fmod gives -340 and adding 360 gives 20; from 10 to 350 it gives 340, then -20.
    float change = std::fmod(target - start, 360.f);
    if (change < 0.f) change += 360.f;
    if (change > 180.f) change -= 360.f;
    for (float elapsed = 0.f; elapsed < kTurnSeconds; elapsed += Time::Delta()) {
        Apply(start + change * Clamp01(elapsed / kTurnSeconds));
        co_await NextFrame();
    }
    // start + change can differ from target by a full turn, 370 against 10 in the first case: the
    // same pose, but later drags count on from target.
    horizontalRotation = target;
    Apply(target);
    animating = false;
}

// ---- Drag area ----

void ShopDragArea::OnDrag(const ui::PointerEvent& event) {
    // Several events can arrive in one frame, so their distances add up until LateUpdate. Six
    // units give an axis of 0.5, which is 1.5 degrees at the default speed.
    dragged_ += event.delta.x;
    if (rotateView) rotateView->horizontalAxis = Clamp(dragged_ / kFullDeflection, -1.f, 1.f);
}

void ShopDragArea::OnEndDrag(const ui::PointerEvent&) {
    dragged_ = 0.f;
    if (rotateView) rotateView->horizontalAxis = 0.f;
}

void ShopDragArea::LateUpdate() {
    // Pointer events come before the turntable's update: the axis holds for the frame it was dragged in.
    if (rotateView) rotateView->horizontalAxis = 0.f;
    dragged_ = 0.f;
}

// ---- Camera ----

void CharacterCustomizationShopCamera::Start() {
    m_Camera = object().Get<Camera>();
    SetPreset("fullbody");
}

// Null for an unknown key, and SetPreset by name then moves nothing. If a key occurs twice, the
// first preset wins.
const CharacterCustomizationShopCamera::CameraPreset* CharacterCustomizationShopCamera::GetPreset(
    const std::string& key) const {
    for (const CameraPreset& preset : presets)
        if (preset.referenceKey == key) return &preset;
    return nullptr;
}

void CharacterCustomizationShopCamera::SetPreset(const std::string& key) {
    if (const CameraPreset* preset = GetPreset(key)) SetPreset(*preset);
}

void CharacterCustomizationShopCamera::SetPreset(const CameraPreset& preset) {
    moving_.Stop();
    moving_ = Run(Move(preset));
    if (CharacterCustomizationShopManager::Instance && CharacterCustomizationShopManager::Instance->rotateView)
        CharacterCustomizationShopManager::Instance->rotateView->AnimateRotation(preset.horizontalRotate);
}

// Takes the preset by value, because the routine runs on over later frames, when a reference from
// the caller could be gone. It starts from the camera's present view, so a move that replaces
// another continues where that one stopped.
Routine CharacterCustomizationShopCamera::Move(CameraPreset preset) {
    animating = true;
    const float startFov = m_Camera ? m_Camera->fieldOfView : preset.fov;
    const Vec3 startOffset = transform().LocalPosition();
    for (float elapsed = 0.f; elapsed < kMoveSeconds; elapsed += Time::Delta()) {
        const float t = Clamp01(elapsed / kMoveSeconds);
        if (m_Camera) m_Camera->fieldOfView = startFov + (preset.fov - startFov) * t;
        transform().SetLocalPosition(startOffset + (preset.offset - startOffset) * t);
        co_await NextFrame();
    }
    if (m_Camera) m_Camera->fieldOfView = preset.fov;
    transform().SetLocalPosition(preset.offset);
    animating = false;
}

// ---- The shop's stage ----

void CharacterCustomizationShopManager::OnCreate() {
    // A second stage removes its own object and leaves Instance alone; the check in Start keeps it
    // from spawning avatars.
    if (Instance) return Destroy(Ref<SceneObject>(object()));
    Instance = this;
    if (cameraShop) cameraShop->object().SetActive(false);
}

void CharacterCustomizationShopManager::Start() {
    if (Instance.Get() == this) Run(SpawnCharacters());
}

Routine CharacterCustomizationShopManager::SpawnCharacters() {
    if (spawnPoint) {
        maleCharacter = maleModel.Instantiate(spawnPoint->Position(), spawnPoint->Rotation(), spawnPoint);
        femaleCharacter = femaleModel.Instantiate(spawnPoint->Position(), spawnPoint->Rotation(), spawnPoint);
    }
    // This wait of 0.3 seconds is longer than the 0.2 seconds, kProfileWait, that an avatar may
    // wait for its profile.
    co_await RealSeconds(kSpawnWait);
    currentGender = GetSavedGender();
    SetActiveGender(currentGender);
    if (enableShopOnStart) SetShopEnabled(true);
}

void CharacterCustomizationShopManager::SetShopEnabled(bool value) {
    // Flag, camera and canvas change before the signal, so its listeners find the shop in its new
    // state.
    enabledShop = value;
    if (cameraShop) cameraShop->object().SetActive(value);
    if (CharacterCustomizationUI::Instance) CharacterCustomizationUI::Instance->SetCanvasEnabled(value);
    OnExitStore();
}

CharacterCustomizationShopManager::CharacterGender CharacterCustomizationShopManager::GetSavedGender() {
    return GameData::player["female_character"].AsBool(false) ? CharacterGender::Female : CharacterGender::Male;
}

void CharacterCustomizationShopManager::Load() {
    // Undoes a gender that was only tried on: SetGender changes the stage, and the profile keeps
    // its value until SaveGender.
    currentGender = GetSavedGender();
    SetActiveGender(currentGender);
}

void CharacterCustomizationShopManager::SetGender(CharacterGender gender) {
    currentGender = gender;
    SetActiveGender(gender);
}

void CharacterCustomizationShopManager::SetActiveGender(CharacterGender gender) {
    if (maleCharacter) maleCharacter->SetActive(gender == CharacterGender::Male);
    if (femaleCharacter) femaleCharacter->SetActive(gender == CharacterGender::Female);
    currentCharacter = gender == CharacterGender::Male ? maleCharacter : femaleCharacter;
    const Ref<CharacterCustomizationUI> canvas = CharacterCustomizationUI::Instance;
    // Without a canvas the avatar is switched but its look is not loaded from here. With one, a
    // model that has no CharacterCustomization is registered as null.
    if (!canvas || !currentCharacter) return;
    const Ref<CharacterCustomization> look = currentCharacter->GetInChildren<CharacterCustomization>();
    canvas->RegisterCharacter(look);
    if (look) look->LoadItems();
}

void CharacterCustomizationShopManager::SaveGender() {
    GameData::player.Set("female_character", currentGender == CharacterGender::Female);
}

// ---- The main menu's avatar ----

void PlayerCharacterMenuSpawner::Start() {
    Run(Spawn());
}

Routine PlayerCharacterMenuSpawner::Spawn() {
    if (spawnPoint) {
        maleCharacter = maleModel.Instantiate(spawnPoint->Position(), spawnPoint->Rotation(), spawnPoint);
        femaleCharacter = femaleModel.Instantiate(spawnPoint->Position(), spawnPoint->Rotation(), spawnPoint);
    }
    co_await RealSeconds(kSpawnWait);
    Load();
    // The shop is looked up once, after the first load; a stage created later than this is not
    // listened to.
    if (CharacterCustomizationShopManager::Instance)
        CharacterCustomizationShopManager::Instance->OnExitStore.Connect(this, &PlayerCharacterMenuSpawner::Load);
}

void PlayerCharacterMenuSpawner::Load() {
    currentGender = GetSavedGender();
    SetActiveGender(currentGender);
}

void PlayerCharacterMenuSpawner::SetActiveGender(CharacterGender gender) {
    if (maleCharacter) maleCharacter->SetActive(gender == CharacterGender::Male);
    if (femaleCharacter) femaleCharacter->SetActive(gender == CharacterGender::Female);
    currentCharacter = gender == CharacterGender::Male ? maleCharacter : femaleCharacter;
    if (!currentCharacter) return;
    if (const Ref<CharacterCustomization> look = currentCharacter->GetInChildren<CharacterCustomization>())
        look->LoadItems();
}

}  // namespace KorvelStudios
