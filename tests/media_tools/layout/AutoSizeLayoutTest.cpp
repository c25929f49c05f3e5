/*
 * Checks the vertical stacking of children and the height the layout then gives itself, using a
 * box of 200 by 100 under a canvas. Each layout test sets the paddings and spacing, adds children
 * of known height and calls UpdateAllRect, so the expected numbers can be added up by hand. A
 * separate test covers a small component that adds and removes copies of a template.
 */
#include "engine/ui/Canvas.h"
#include "media_tools/layout/AutoSizeLayout.h"
#include "support/Play.h"

using namespace engine;
using engine::ui::RectTransform;

namespace {

class AutoSizeLayoutTest : public testing::Test {
protected:
    AutoSizeLayoutTest() {
        SceneObject& canvas = SceneObject::Create("canvas");
        canvas.Add<ui::Canvas>();
        SceneObject& box = canvas.AddChild("box");
        RectTransform::Of(box).SetSizeDelta({200.f, 100.f});
        layout = box.Add<AutoSizeLayout>();
    }

    // The tag decides whether the layout counts the child, and an empty one leaves it in.
    RectTransform& Child(float height, std::string tag = {}) {
        SceneObject& child = layout->object().AddChild("child");
        child.SetTag(std::move(tag));
        RectTransform& rect = RectTransform::Of(child);
        rect.SetSizeDelta({50.f, height});
        return rect;
    }

    float OwnHeight() const { return RectTransform::Of(layout->object()).SizeDelta().y; }

    Ref<AutoSizeLayout> layout;
};

TEST_F(AutoSizeLayoutTest, StacksFromTheTopWithPaddingAndSpacingAndFitsItself) {
    layout->topPad = 10.f;
    layout->bottomPad = 5.f;
    layout->spacing = 4.f;
    RectTransform& first = Child(20.f);
    RectTransform& second = Child(30.f);
    Child(40.f, AutoSizeLayout::kNotInLayout);
    // An inactive child takes no room, just like the tagged one above it.
    Child(40.f).object().SetActive(false);
    test::PlayFrames(1);
    layout->UpdateAllRect(false);
    EXPECT_EQ(first.AnchoredPosition().y, -10.f);
    // The second child starts below the top padding, the first child and one gap: 10 + 20 + 4 =
    // 34, negative because y grows upwards.
    EXPECT_EQ(second.AnchoredPosition().y, -34.f);
    EXPECT_EQ(first.AnchorMin(), Vec2(0.5f, 1.f));
    EXPECT_EQ(first.Pivot().y, 1.f);
    // 10 + 20 + 4 + 30 + 5 = 69, with no gap after the last child.
    EXPECT_EQ(OwnHeight(), 69.f);

    layout->isHaveMaxSizeY = true;
    layout->maxSize = {0.f, 60.f};
    layout->UpdateAllRect(false);
    // The content still needs 69, so the maximum of 60 decides.
    EXPECT_EQ(OwnHeight(), 60.f);
}

TEST_F(AutoSizeLayoutTest, WithoutChildrenTheSizeIsThePaddingsAndUntouchedChildrenStayPut) {
    layout->topPad = 10.f;
    layout->bottomPad = 5.f;
    layout->spacing = 4.f;
    layout->UpdateAllRect(false);
    // One spacing is taken off even with no children: 10 + 5 - 4 = 11.
    EXPECT_EQ(OwnHeight(), 11.f);

    layout->dontTouchChildren = true;
    RectTransform& child = Child(20.f);
    child.SetAnchoredPosition({3.f, 7.f});
    layout->UpdateAllRect(false);
    EXPECT_EQ(child.AnchoredPosition(), Vec2(3.f, 7.f));
    // The child keeps its place but still counts towards the height: 10 + 20 + 5 = 35.
    EXPECT_EQ(OwnHeight(), 35.f);

    // Inverted, only what is tagged to stay out takes part.
    layout->isInverted = true;
    Child(50.f, AutoSizeLayout::kNotInLayout);
    layout->UpdateAllRect(false);
    // The untagged child of 20 no longer counts, which leaves 10 + 50 + 5 = 65.
    EXPECT_EQ(OwnHeight(), 65.f);
}

TEST(AddAnmDelete, AddsThreeAndTakesAwayTwoOrWhatThereIs) {
    SceneObject& parent = SceneObject::Create("parent");
    auto& demo = SceneObject::Create("demo").Add<AddAnmDelete>();
    demo.templateObject = SceneObject::Create("template");
    demo.parent = parent.transform();
    demo.Add();
    EXPECT_EQ(parent.transform().ChildCount(), 3);
    demo.Remove();
    test::PlayFrames(1);
    // Two of the three go, so the next Remove finds a single child and must stop there.
    EXPECT_EQ(parent.transform().ChildCount(), 1);
    demo.Remove();
    test::PlayFrames(1);
    EXPECT_EQ(parent.transform().ChildCount(), 0);
}

}  // namespace
