/*
 * Puts the sprite and colour for a mood on one image, and remembers the mood so that repeated
 * calls change nothing.
 */
#pragma once

#include "engine/ui/Image.h"
#include "jobs_world/taxi/TaxiJob.h"

namespace KorvelStudios {

/// A picture of the passenger's mood, and the three faces it can show.
struct MoodFaces {
    struct Face {
        engine::ui::Sprite sprite;
        engine::Color color;
    };

    engine::Ref<engine::ui::Image> emotionImg;
    Face emotionSad, emotionNormal, emotionHappy;
    std::optional<PassengerMood> shown;

    void Show(PassengerMood mood) {
        // Stores the new mood while comparing the old one. Before the first call `shown` is empty
        // and equals no mood, so that call draws.
        if (std::exchange(shown, mood) == mood) return;
        const Face& face = mood == PassengerMood::Happy    ? emotionHappy
                           : mood == PassengerMood::Normal ? emotionNormal
                                                           : emotionSad;
        emotionImg->SetSprite(face.sprite);
        emotionImg->SetColor(face.color);
    }
};

}  // namespace KorvelStudios
