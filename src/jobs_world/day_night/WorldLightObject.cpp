/*
 * Keeps a shared list of lights and switches them together. Joining it waits for Start, because
 * each OnCreate clears the list and would throw out lights that had joined before it.
 */
#include "jobs_world/day_night/WorldLightObject.h"

#include "engine/render/Light.h"
#include "jobs_world/day_night/SkyDomeManager.h"

namespace KorvelStudios {

void WorldLightObject::OnCreate() {
    m_light = object().Get<engine::Light>();
    worldLightObjects.clear();
}

void WorldLightObject::Start() {
    worldLightObjects.emplace_back(this);
    UpdateLight();
}

void WorldLightObject::UpdateAllLights() {
    for (const engine::Ref<WorldLightObject>& light : worldLightObjects)
        if (light) light->UpdateLight();
}

void WorldLightObject::UpdateLight() {
    if (m_light) m_light->SetEnabled(SkyDomeManager::IsNight());
}

}  // namespace KorvelStudios
