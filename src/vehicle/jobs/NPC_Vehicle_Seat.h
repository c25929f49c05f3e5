#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace KorvelStudios {

/// The places where a vehicle carries passengers.
class NPC_Vehicle_Seat : public engine::Component {
public:
    /// In the order they are filled. A seat is free while its anchor has no child.
    std::vector<engine::Ref<engine::Transform>> seats;

    bool hasSpace() const { return bool(FirstFreeSeat()); }
    /// Does nothing when every seat is taken.
    void SetNPC_OnSeat(engine::SceneObject& npc);

private:
    void OnCreate() override;
    engine::Ref<engine::Transform> FirstFreeSeat() const;
};

}  // namespace KorvelStudios
