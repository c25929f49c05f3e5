/*
 * Keeps one table of channels for axes and one for buttons, in which a control that holds a
 * non-zero value has a share. SetAxis, SetButton and Release go through Channel::Set, which
 * replaces the control's share and stamps the frame when the channel turns held or idle. Readers
 * compare the stamps with Time::FrameCount, so a press, release or nudge shows only in its own
 * frame.
 */
#include "engine/input/OnScreenInput.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Time.h"

namespace engine::OnScreenInput {
namespace {

/// Changes are stamped with their frame, so nothing has to be cleared between frames.
struct Channel {
    // The largest 64-bit value, which no real frame count reaches, so a new channel reports no
    // press, release or nudge.
    static constexpr std::uint64_t kNever = ~std::uint64_t(0);

    struct Share {
        Owner control;
        float value;
    };
    std::vector<Share> shares;
    float nudge = 0.f;
    std::uint64_t nudgedIn = kNever, pressedIn = kNever, releasedIn = kNever;

    float HeldValue() const {
        float value = 0.f;
        for (const Share& share : shares)
            if (share.control.Alive() && std::abs(share.value) > std::abs(value)) value = share.value;
        return value;
    }

    void Set(Owner control, float value) {
        // Read before the shares change: a second control on a held button makes no new press, and
        // only the last one to let go makes a release.
        const bool wasHeld = HeldValue() != 0.f;
        std::erase_if(shares, [&](const Share& share) { return share.control == control || !share.control.Alive(); });
        if (value != 0.f) shares.push_back({control, value});
        if (const bool held = HeldValue() != 0.f; held != wasHeld) (held ? pressedIn : releasedIn) = Time::FrameCount();
    }
};

using Channels = std::map<std::string, Channel, std::less<>>;
Channels axes, buttons;

Channel& Open(Channels& channels, std::string_view name) {
    const auto found = channels.find(name);
    return found != channels.end() ? found->second : channels[std::string(name)];
}

}  // namespace

void SetAxis(Owner control, std::string_view name, float value) {
    Open(axes, name).Set(control, value);
}

void NudgeAxis(std::string_view name, float amount) {
    Channel& axis = Open(axes, name);
    // The first nudge of a frame drops the earlier frame's sum. Nudges of 2 and 3 in one frame
    // make 5.
    if (std::exchange(axis.nudgedIn, Time::FrameCount()) != Time::FrameCount()) axis.nudge = 0.f;
    axis.nudge += amount;
}

void SetButton(Owner control, std::string_view name, bool held) {
    Open(buttons, name).Set(control, float(held));
}

void Release(Owner control) {
    for (Channels* channels : {&axes, &buttons})
        for (auto& [name, channel] : *channels) channel.Set(control, 0.f);
}

float Axis(std::string_view name) {
    const Channel& axis = Open(axes, name);
    return axis.HeldValue() + (axis.nudgedIn == Time::FrameCount() ? axis.nudge : 0.f);
}

bool ButtonHeld(std::string_view name) {
    return Open(buttons, name).HeldValue() != 0.f;
}
bool ButtonPressed(std::string_view name) {
    return Open(buttons, name).pressedIn == Time::FrameCount();
}
bool ButtonReleased(std::string_view name) {
    return Open(buttons, name).releasedIn == Time::FrameCount();
}

}  // namespace engine::OnScreenInput
