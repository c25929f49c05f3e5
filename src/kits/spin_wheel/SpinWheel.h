#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/math/Color.h"
#include "engine/math/Random.h"
#include "engine/ui/Sprite.h"

namespace kits {

/// A prize wheel on a UI canvas. A spin draws the winning slice at once, weighted by the slices' chances, and then
/// turns the wheel on real time until that slice stands under the pointer at the top. A spin that has started always
/// ends with OnSpinFinished, even when the wheel is switched off meanwhile.
class SpinWheel : public engine::Component {
public:
    struct Item {
        int amount = 0;
        std::string key;
        std::string text;
        engine::ui::Sprite icon;
        int chance = 1;  ///< a weight; 0 never wins
        engine::Color color = engine::kWhite;
    };
    /// Makes the looks of one slice on the object given, which already stands at the slice's angle.
    using ItemBuilder = std::function<void(engine::SceneObject& item, const Item& data, float sweepDegrees)>;

    std::vector<Item> items;
    ItemBuilder buildItem;
    float spinSeconds = 4.5f;  ///< real time
    int fullTurns = 5;
    /// Where the draw comes from; the game's shared stream when empty.
    engine::Random* randomness = nullptr;
    int selectedItem = -1;  ///< the slice won by the last spin

    bool IsSpinning() const { return spinning_; }
    /// Starts a spin. False while one is under way, or when no slice can win.
    bool Spin();
    /// The weighted draw on its own: the index of a slice with a chance above 0, or -1 for none.
    int Draw();

    virtual void OnSpinButtonClick() { Spin(); }

protected:
    /// When the wheel has stopped, with `selectedItem` set.
    virtual void OnSpinFinished() {}
    void Start() override;
    void OnDisable() override;

private:
    void Update() override;
    void Finish();
    void SetAngle(float degrees);

    engine::Ref<engine::Transform> itemsRoot_;
    bool spinning_ = false;
    float elapsed_ = 0.f, fromAngle_ = 0.f, toAngle_ = 0.f;
};

}  // namespace kits
