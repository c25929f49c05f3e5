#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/data/DataFile.h"

namespace KorvelStudios::Game::Passe {

/// The pass's ladder, the data asset "Passe Database": a reward every `xpPerLevel` points of experience.
class PasseDatabase {
public:
    static constexpr const char* kAssetName = "Passe Database";
    static constexpr const char* kFileName = "progression/pass.json";

    struct passeItem {
        enum class RewardType { money, bonusXp, bonusMoney, Car, None };
        RewardType rewardType = RewardType::None;
        int count = 1;
        std::string key;  ///< the catalogue uid of a Car
    };
    struct passeLevel {
        passeItem item;
        int necessaryXp = 0;  ///< not read
    };

    std::vector<passeLevel> passeLevels;
    int xpPerLevel = 400;

    /// The registered asset; null when there is none.
    static std::shared_ptr<PasseDatabase> instance();
    /// From the pass's file: `xpPerLevel` of at least 1, at least one rung, and a catalogue uid for each car.
    static PasseDatabase Read(const engine::DataNode& file);
    /// The game's own pass, read once; the catalogue must be registered.
    static const PasseDatabase& Shipped();

    /// Pays rung `level` and marks it claimed.
    void GetReward(int level) const;
};

/// The pass level, worked out from the experience on every read, and the claims in the profile under "passe".
namespace PasseData {

int calcLevel();
inline int currentLevel() {
    return calcLevel();
}
inline int currentLevelDisplay() {
    return calcLevel() + 1;
}
float CurrentLevelPercent();
float totalPercent();
/// 1 is claimed; anything else, of any type, is not.
int GetItemState(int level);
void SetItemState(int level, int state);

}  // namespace PasseData

}  // namespace KorvelStudios::Game::Passe
