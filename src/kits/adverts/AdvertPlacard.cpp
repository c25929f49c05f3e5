/*
 * Runs the countdown and reports on closing whether the full time had passed.
 */
#include "kits/adverts/AdvertPlacard.h"

#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace kits {

void AdvertPlacard::Update() {
    watched_ += Time::RealDelta();
    // Rounded up: 4.2 seconds left reads 5.
    countdown->SetText(std::to_string(CeilToInt(seconds - watched_)));
    progress->SetValue(watched_ / seconds);
    if (watched_ >= seconds) Close();
}

void AdvertPlacard::Close() {
    if (std::exchange(closed_, true)) return;
    Destroy(transform().Root().object());
    OnClosed(watched_ >= seconds);
}

}  // namespace kits
