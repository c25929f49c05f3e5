#pragma once

#include <memory>

#include "engine/core/SceneObject.h"
#include "engine/ui/Forward.h"

namespace KorvelStudios {

class DeliveryJob;

/// An offer's collect point and stops on the map, with its pay and the button that accepts it.
class DeliveryJobUIPreview : public engine::Component {
public:
    engine::Ref<engine::SceneObject> panel;
    engine::Ref<engine::SceneObject> foodIcon, objectIcon;
    engine::Ref<engine::ui::Text> destines, distance, money, xp;
    std::shared_ptr<DeliveryJob> preview_job;
    bool isOpen = false;

    void PreviewRoute(std::shared_ptr<DeliveryJob> job);
    /// Refuses an offer that has left its list meanwhile.
    void StartJob();
    void CloseAndOpenList();
    /// Safe at any time: it skips whatever the scene no longer has.
    void Close();
    void SetOpened(bool value);
    void EnableCheckpoints(bool value);
    /// The map camera's range for a route whose bounding box has a diagonal that long.
    static float CameraRange(float diagonal);

private:
    void SetMapPreview();
};

}  // namespace KorvelStudios
