#pragma once

namespace KorvelStudios {

class DetectTrigger;

/// A component beside a trigger collider that wants to know when the player comes and goes.
class ITriggerEvent {
public:
    virtual void OnEnterTrigger(DetectTrigger& detectTrigger) = 0;
    virtual void OnExitTrigger(DetectTrigger& detectTrigger) = 0;

protected:
    ~ITriggerEvent() = default;
};

}  // namespace KorvelStudios
