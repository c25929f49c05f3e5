/*
 * Packs a finish into the pen's colour and extras, gets the lamp back from them, and looks
 * finishes up by name in data.
 */
#include "art/vehicles/body/Finish.h"

#include "engine/data/DataFile.h"

namespace art {

using namespace engine;

namespace {

// Dip divides by this and LampOf multiplies by it: BlinkRight, 9, is stored as 0.6 and rounds back
// to 9.
constexpr float kLampSteps = 15.f;

constexpr Finish Lens(std::uint32_t rgb, Lamp lamp) {
    return {Color::Hex(rgb), 0.9f, 0.f, false, lamp};
}

}  // namespace

void Finish::Dip(MeshBuilder& mesh) const {
    const bool mirrored = glm::determinant(mesh.pen.transform) < 0.f;
    const Lamp channel = mirrored && lamp == Lamp::BlinkRight ? Lamp::BlinkLeft : lamp;
    mesh.pen.color = color;
    // A round lens is marked by a full 1 in the metal slot, which replaces its own metal value.
    // The last slot must be exactly 0 for paint, as IsPainted compares without tolerance.
    mesh.pen.extras = {gloss, float(channel) / kLampSteps, roundLens ? 1.f : metal, painted ? 0.f : 1.f};
}

Lamp Finish::LampOf(Vec4 extras) {
    // On paint the lamp slot is ignored, whatever it holds.
    return IsPainted(extras) ? Lamp::None : Lamp(RoundToInt(extras.y * kLampSteps));
}

void ReadData(const DataNode& node, Finish& finish) {
    using namespace finishes;
    finish = node.Enum<Finish>({
        {"paint", kPaint},
        {"plastic", kPlastic},
        {"black", kPianoBlack},
        {"void", kVoid},
        {"chrome", kChrome},
        {"alloy", kAlloy},
        {"gunmetal", kGunmetal},
        {"white", {Color::Hex(0xf0f0ec), 0.9f}},
        {"glass", kDarkGlass},
        {"darkRed", {Color::Hex(0x38070a), 0.9f}},
        {"reflector", {Color::Hex(0xa01218), 0.7f}},
        {"amber", {Color::Hex(0xf09a1c), 0.8f}},
        {"tail", Lens(0xc4121c, Lamp::Tail)},
        {"brake", kBrakeLens},
        {"reverse", Lens(0xb4b8be, Lamp::Reverse)},
        {"lowBeam", Lens(0xc9d6e2, Lamp::LowBeam)},
        {"highBeam", Lens(0xaebdcb, Lamp::HighBeam)},
        {"fog", Lens(0xc8ccc9, Lamp::Fog)},
        {"daytime", Lens(0xeef3f8, Lamp::Daytime)},
        {"indicator", kIndicator},
    });
}

}  // namespace art
