/*
 * Keeps the poles in a static list and sets each lamp from two separate facts, the night and the
 * pole's own broken flag. Poles join in Start and leave in OnDestroy, while UpdateDayTime goes
 * through the list when day and night switch.
 */
#include "jobs_world/energy/EnergiaPosteObject.h"

#include <algorithm>

#include "engine/render/Light.h"
#include "jobs_world/day_night/SkyDomeManager.h"

using namespace engine;

namespace KorvelStudios::Gameplay::GameJob::Energia {

void EnergiaPosteObject::OnCreate() {
    // The poles of a new scene are all created before the first of them starts: the registry is theirs alone.
    std::erase_if(postesList, [](const Ref<EnergiaPosteObject>& poste) { return !poste; });
}

void EnergiaPosteObject::Start() {
    postesList.push_back(this);
    UpdatePosteDayNight();
}

void EnergiaPosteObject::OnDestroy() {
    std::erase_if(postesList, [this](const Ref<EnergiaPosteObject>& poste) { return !poste || poste == this; });
}

void EnergiaPosteObject::SetBroken(bool broken) {
    broken_ = broken;
    ApplyLamp();
}

void EnergiaPosteObject::UpdatePosteDayNight() {
    if (lightRenderer) lightRenderer->object().SetActive(SkyDomeManager::IsNight());
    ApplyLamp();
}

void EnergiaPosteObject::ApplyLamp() {
    if (lightRenderer) lightRenderer->SetEnabled(!broken_);
    if (darkLantern) darkLantern->SetActive(broken_);
}

void EnergiaPosteObject::UpdateDayTime() {
    // The loop runs over a copy, so a pole that joins or leaves the list meanwhile cannot
    // invalidate the iteration.
    for (const Ref<EnergiaPosteObject>& poste : std::vector(postesList))
        if (poste) poste->UpdatePosteDayNight();
}

}  // namespace KorvelStudios::Gameplay::GameJob::Energia
