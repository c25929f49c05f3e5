/*
 * Records what the engine plays through its loopback output and measures level and single
 * frequencies.
 */
#include "support/Listening.h"

#include <complex>

#include "engine/audio/AudioOutput.h"
#include "support/Play.h"

namespace test {

float RootMeanSquare(const std::vector<float>& samples) {
    double sum = 0;
    for (const float sample : samples) sum += double(sample * sample);
    return float(std::sqrt(sum / double(samples.size())));
}

float Recording::Loudness() const {
    // The division makes this an average over the sides: 0.5 on both gives 0.5, not 0.71.
    return std::hypot(RootMeanSquare(left), RootMeanSquare(right)) / std::sqrt(2.f);
}

float Recording::Peak() const {
    float peak = 0.f;
    for (std::size_t i = 0; i < left.size(); ++i) peak = std::max({peak, std::abs(left[i]), std::abs(right[i])});
    return peak;
}

float Recording::Strength(float hertz) const {
    const auto step = std::polar(1.0, double(2.f * engine::kPi * hertz) / engine::AudioOutput::kLoopbackRate);
    std::complex<double> sum, turn = 1;
    // Correlates the samples with a rotating unit vector; the doubling below makes a steady sine
    // read as its amplitude.
    for (const float sample : left) sum += double(sample) * (turn *= step);
    return float(2 * std::abs(sum) / double(left.size()));
}

Recording Listen(float seconds) {
    EXPECT_TRUE(engine::AudioOutput::OpenLoopback());
    // Discards what had gathered earlier, so only the coming seconds are recorded.
    engine::AudioOutput::TakeLoopback();
    Play(seconds);
    const std::vector<float> mixed = engine::AudioOutput::TakeLoopback();
    Recording recording;
    // Samples are interleaved, left at even positions and right at odd ones.
    for (std::size_t i = 0; i < mixed.size(); ++i) (i % 2 ? recording.right : recording.left).push_back(mixed[i]);
    return recording;
}

}  // namespace test
