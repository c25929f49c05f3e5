#pragma once

#include <vector>

/// Where sound goes. Until a device is opened there is none: sources keep time and no clip is generated.
namespace engine::AudioOutput {

/// More audible sounds than this silence the quietest, which come back in step when there is room.
inline constexpr int kVoices = 32;
inline constexpr int kLoopbackRate = 44100;

/// The system's default device. Without one it logs a line and gives false.
bool OpenDevice();
/// A device that mixes each frame's sound into memory, for tests.
bool OpenLoopback();
/// What the loopback device has mixed since the last call, as left and right samples in turn. Nothing is limited, so a
/// sample beyond -1..1 is one that would have clipped.
std::vector<float> TakeLoopback();

/// How many sounds hold a voice.
int VoicesInUse();

}  // namespace engine::AudioOutput
