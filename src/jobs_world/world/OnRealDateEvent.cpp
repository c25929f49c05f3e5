/*
 * Tells listeners whether today's day of the year lies within the set window.
 */
#include "jobs_world/world/OnRealDateEvent.h"

#include "engine/data/DateTime.h"
#include "shell/flow/SequenceEvent.h"

namespace KorvelStudios {

using engine::DateTime;

void OnRealDateEvent::OnEnable() {
    constexpr float kDelay = 2.f;
    if (RunOnEnable)
        SequenceEvent::CallDelay(
            this, [this] { CheckDate(); }, kDelay);
}

void OnRealDateEvent::CheckDate() {
    const DateTime now = DateTime::Now();
    // Counted from 1: on 1 February 31 whole days have passed, giving day 32.
    const int day = (now - DateTime::From(now.Year(), 1, 1).value()).Days() + 1;
    OnEventDate(startDayOnYear <= day && day <= finishDayOnYear);
}

}  // namespace KorvelStudios
