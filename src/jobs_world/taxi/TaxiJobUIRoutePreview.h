#pragma once

#include <memory>

#include "engine/core/SceneObject.h"
#include "engine/ui/Forward.h"

namespace KorvelStudios {

class TaxiJob;

/// An offer's route on the map, with its pay and the button that accepts it.
class TaxiJobUIRoutePreview : public engine::Component {
public:
    engine::Ref<engine::SceneObject> panel;
    engine::Ref<engine::ui::Text> passengerName, distance, money, xp;
    std::shared_ptr<TaxiJob> preview_job;
    bool isOpen = false;

    void PreviewRoute(std::shared_ptr<TaxiJob> job);
    /// Refuses an offer that has left the list meanwhile.
    void StartJob();
    /// Safe at any time: it skips whatever the scene no longer has.
    void Close();
    void EnableCheckpoints(bool value);

private:
    void SetMapPreview();
};

}  // namespace KorvelStudios
