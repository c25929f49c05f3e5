/*
 * Throws child pictures out from the centre and moves them by hand until they fade. Play adds
 * pieces, Update moves them and drops the finished ones, and OnDisable destroys the rest.
 * `pieces_` holds the motion, and the scene objects only show it.
 */
#include "engine/ui/Burst.h"

#include <numbers>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Math.h"
#include "engine/math/Random.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

void Burst::Play() {
    Random& random = Random::Shared();
    for (int i = 0; i < count; ++i) {
        SceneObject& piece = object().AddChild("piece");
        RectTransform& rect = RectTransform::Of(piece);
        rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        rect.SetSizeDelta({size, size});
        rect.SetAnchoredPosition({});
        auto& image = piece.Add<Icon>();
        image.SetSprite(sprite);
        image.SetColor(color);
        // Mostly upwards, like coins thrown out of a chest.
        const float heading = random.Range(20.f, 160.f) * std::numbers::pi_v<float> / 180.f;
        const float pace = speed * random.Range(0.45f, 1.f);
        pieces_.push_back({.object = piece,
                           .velocity = {std::cos(heading) * pace, std::sin(heading) * pace},
                           .turn = random.Range(-spin, spin)});
    }
}

void Burst::Update() {
    const float step = Time::RealDelta();
    for (Piece& piece : pieces_) {
        piece.age += step;
        piece.velocity.y -= gravity * step;
        piece.position += piece.velocity * step;
        piece.angle += piece.turn * step;
        // The object may have been destroyed elsewhere; its entry is then removed below.
        if (!piece.object) continue;
        RectTransform::Of(*piece.object).SetAnchoredPosition(piece.position);
        piece.object->transform().SetLocalRotation(Euler(0.f, 0.f, piece.angle));
        // Full strength for the first 60% of the life, then a straight fade. With 1.2 seconds it
        // starts at 0.72, is half gone at 0.96 and ends at 1.2.
        const float left = 1.f - Clamp01((piece.age - lifetime * 0.6f) / (lifetime * 0.4f));
        if (const auto image = piece.object->Get<Icon>()) image->SetAlpha(color.a * left);
    }
    std::erase_if(pieces_, [this](const Piece& piece) {
        if (piece.object && piece.age < lifetime) return false;
        if (piece.object) Destroy(piece.object);
        return true;
    });
}

// Update no longer runs to retire the pieces, so they are destroyed here.
void Burst::OnDisable() {
    for (const Piece& piece : pieces_)
        if (piece.object) Destroy(piece.object);
    pieces_.clear();
}

}  // namespace engine::ui
