#pragma once

#include "engine/core/SceneObject.h"
#include "engine/core/Signal.h"

namespace KorvelStudios {

/// Says whether today lies in a part of the year, for seasonal decoration. The window does not wrap past New Year.
class OnRealDateEvent final : public engine::Component {
public:
    bool RunOnEnable = false;
    int startDayOnYear = 1, finishDayOnYear = 1;  ///< 1 to 366, both included
    engine::Signal<bool> OnEventDate;

    void CheckDate();

private:
    void Start() override { CheckDate(); }
    void OnEnable() override;
};

}  // namespace KorvelStudios
