/*
 * Exercises the interface widgets one at a time on a bare canvas, without starting the game. Each
 * fixture test builds a few widgets, attaches the component under test and sends it calls or
 * simulated input. It plays frames where activation, layout or animation needs them, then reads
 * text, rectangles or reported events. Tests that stop game time show which widgets run on real
 * time and which wait.
 */
#include "content/ui/Widget.h"
#include "engine/input/InputEvents.h"
#include "engine/platform/Device.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Dropdown.h"
#include "shell/ui/ObjectWorldPositionOnScreen.h"
#include "shell/ui/SafeAreaHorizontal.h"
#include "shell/ui/UIButton.h"
#include "shell/ui/UIButtonHold.h"
#include "shell/ui/UIComponent.h"
#include "shell/ui/UIFormatStringHelper.h"
#include "shell/ui/UIList.h"
#include "shell/ui/UIMessage.h"
#include "shell/ui/UISlider.h"
#include "shell/ui/UITab.h"
#include "support/Play.h"
#include "support/Ui.h"

namespace KorvelStudios {
namespace {

using namespace engine;
using content::Widget;
using testing::ElementsAre;

class Toolkit : public testing::Test {
protected:
    const Widget canvas = Widget::Canvas("canvas");
};

TEST_F(Toolkit, ADelayedHideWaitsForGameTimeAndIsCancelledByOpening) {
    auto& panel = canvas.Card("panel").Add<UIPanel>();
    panel.CloseDelayed(0);
    test::Play(1.4f);
    // Opening has to cancel the pending hide: a further second passes and the panel must still be
    // there.
    panel.Open();
    test::Play(1.f);
    EXPECT_TRUE(panel.object().ActiveSelf());

    panel.CloseDelayed(1);
    // Two real seconds pass with game time stopped and must not count towards the delay of one
    // second.
    Time::SetScale(0.f);
    test::Play(2.f);
    EXPECT_TRUE(panel.object().ActiveSelf());
    Time::SetScale(1.f);
    test::Play(1.1f);
    EXPECT_FALSE(panel.object().ActiveSelf());
    // The delayed hide switches the object off but leaves this flag as it was.
    EXPECT_TRUE(panel.isOpen);
}

TEST_F(Toolkit, AMessageSwellsAndIsGoneInASecondAndAHalfEvenWhilePaused) {
    const Widget box = canvas.Row("message");
    box.Add<ui::CanvasGroup>();
    auto& message = box.Add<UIMessage>();
    message.label = box.Label("");
    Time::SetScale(0.f);
    // The second round uses the box that the first one left inactive, so showing a message must
    // wake it and start its animation afresh. Each round lasts 0.9 + 0.7 = 1.6 s, just past the
    // message's whole life.
    for (const char* text : {"Boa!", "De novo!"}) {
        message.ShowMessage(text);
        test::Play(0.9f);
        EXPECT_TRUE(test::TextVisible(text));
        EXPECT_GT(message.label->transform().LocalScale().x, 1.1f);
        test::Play(0.7f);
        EXPECT_FALSE(box.object().ActiveSelf());
    }
}

TEST_F(Toolkit, AWidgetStaysOverItsObjectOfTheWorld) {
    SceneObject& eye = SceneObject::Create("camera");
    eye.SetTag(Camera::kMainTag);
    eye.Add<Camera>().fieldOfView = 90.f;
    Transform& target = SceneObject::Create("target").transform();
    const Widget marker = canvas.Icon("place");
    marker.Add<ObjectWorldPositionOnScreen>().target = target;
    Screen::SetSize({1920, 1080});
    // With a 90 degree view, the 540 pixels of half the height span 10 units at a distance of 10,
    // which makes 54 pixels a unit. A height of 5 gives 540 + 270 = 810, and x = 5 gives 960 + 270
    // = 1230.
    for (const float x : {0.f, 5.f}) {
        target.SetPosition({x, 5.f, 10.f});
        test::PlayFrames(2);
        EXPECT_LT(Distance(marker.rect().ScreenRect().Center(), Vec2(960.f + 54.f * x, 810.f)), 1.f);
    }
}

TEST_F(Toolkit, AListReportsTheRowThatWasClickedAndForgetsItsRowsOnClosing) {
    const Widget screen = canvas.Card("list").Size(400, 400);
    const Widget rows = screen.Scroll("rows");
    auto& list = screen.Add<UIList>();
    list.content = rows;
    list.itemRef = rows.ListRow("row").Hidden();
    list.destroyItemsOnDisable = true;
    std::vector<int> picked;
    list.onSelect.Connect(list, [&](int index) { picked.push_back(index); });

    const Ref<UIListItem> first = list.AddItemList("Hatch");
    list.AddItemList("local_taxi", "Sedã", "Quatro portas");
    // This row was given only one text, so its icon and description must be switched off rather
    // than left blank.
    EXPECT_FALSE(first->icon->Enabled() || first->description->Enabled());
    // A click on the description counts as a click on its row, here index 1.
    test::Click("Quatro portas");
    test::Click("Hatch");
    EXPECT_TRUE(first->selectedMark->ActiveSelf());
    EXPECT_FALSE(list.items[1]->selectedMark->ActiveSelf());

    list.Close();
    // The rows went with the closing, so index 0 no longer names one: nothing more is reported and
    // the selection stays at -1.
    list.Select(0);
    test::PlayFrames(1);
    EXPECT_THAT(picked, ElementsAre(1, 0));
    EXPECT_EQ(list.selected, -1);
    EXPECT_FALSE(first);
}

TEST_F(Toolkit, ComponentsAreRefreshedOnlyWhileEnabled) {
    struct Counter : UIComponent {
        void UpdateUI() override { ++refreshes; }
        int refreshes = 0;
    };
    canvas.Add<UIComponentManager>();
    auto& counter = canvas.Group("counter").Add<Counter>();
    test::PlayFrames(1);
    counter.Close();
    // The counter is closed here, so this call must not refresh it; otherwise the total would be
    // three.
    UIComponentManager::UpdateComponents();
    counter.Open();
    UIComponentManager::UpdateComponents();
    EXPECT_EQ(counter.refreshes, 2);
}

TEST_F(Toolkit, QuickTapsLeaveASinkingButtonWhereItWas) {
    const Widget button = canvas.Button("button", "Buzina");
    button.As<UIButton>().animationType = ButtonAnimationType::Down;
    const float rest = test::WidgetRect("button").y;
    // Rapid taps can interrupt the animation midway. If a press took the current position for the
    // resting one, the button would creep away a little with each tap.
    for (int tap = 0; tap < 5; ++tap) test::Click("button");
    // The pointer is still over the button from the last click. Screen y grows upwards, so sinking
    // takes 4 off it.
    InputEvents::MouseDown();
    test::Play(0.2f);
    EXPECT_NEAR(test::WidgetRect("button").y, rest - 4.f, 0.01f);
    InputEvents::MouseUp();
    test::Play(0.2f);
    EXPECT_NEAR(test::WidgetRect("button").y, rest, 0.01f);
}

TEST_F(Toolkit, AHoldFiresOnceAndItsReleaseStillClicks) {
    auto& button = canvas.Group("button").Size(100, 100).Blocking().Add<UIButtonHold>();
    std::string heard;
    button.onHold.Connect(button, [&] { heard += "hold "; });
    button.onClick.Connect(button, [&] { heard += "click "; });
    // A drag from a point to itself is a press held in place. The short one only clicks; the long
    // one reports the hold once and then still clicks on release.
    test::Drag({640, 360}, {640, 360}, 25);
    test::Drag({640, 360}, {640, 360}, 90);
    EXPECT_EQ(heard, "click hold click ");
}

TEST_F(Toolkit, ASliderWritesItsValue) {
    auto& slider = canvas.SliderRow("row", "Volume").As<UISlider>();
    struct Case {
        float max;
        bool percentage, decimals;
        const char* text;
    };
    // The value 0.256 reads 25,60% or, rounded, 26%, and 0,26 as a plain number. In the last case
    // the range is empty, so the share must come out as zero instead of a division by zero.
    for (const Case& c :
         {Case{1, true, true, "25,60%"}, {1, true, false, "26%"}, {1, false, true, "0,26"}, {0, true, true, "0,00%"}}) {
        slider.percentage = c.percentage;
        slider.decimals = c.decimals;
        slider.SetRange(0, c.max);
        slider.SetValue(0.256f);
        EXPECT_EQ(slider.label->GetText(), c.text);
    }
}

TEST_F(Toolkit, ExactlyOneTabOfAGroupIsOnAndItReportsLast) {
    std::vector<std::string> heard;
    // The listeners are connected inside Assemble so that they hear the first tab being switched
    // on, the "a+" that no click causes.
    Assemble([&] {
        const Widget tabs = canvas.Tabs("tabs").Width(600);
        for (const std::string name : {"a", "b", "c"})
            tabs.Tab(name, name).As<UITab>().onValueChanged.Connect(canvas.object(), [&, name](bool on) {
                heard.push_back(name + (on ? "+" : "-"));
            });
    });
    test::Click("c");
    // Clicking the tab that is already on reports it again but does not switch it off.
    test::Click("c");
    EXPECT_THAT(heard, ElementsAre("a+", "a-", "c+", "c+"));

    auto& group = canvas.As<UITabGroup>();
    // Silently switching off the only active tab must not leave the group without one.
    group.m_tabs[2]->SetIsOnWithoutNotify(false);
    EXPECT_THAT(group.ActiveToggles(), ElementsAre(group.m_tabs[2]));
    EXPECT_THROW(group.NotifyToggleOn(canvas.Tab("stray", "").As<UITab>(), true), std::invalid_argument);
}

TEST_F(Toolkit, ADropdownOpensOnScreenAndClosesOnAChoiceOrAPressOutside) {
    auto& dropdown = canvas.Dropdown("camera", {"Externa", "Interna", "Capô"}).Pin(content::kBottom).As<ui::Dropdown>();
    test::Click("camera");
    // The box sits at the bottom edge, so the list has to open upwards, where y is greater.
    EXPECT_GT(test::WidgetRect("Capô").y, test::WidgetRect("camera").Max().y) << "there is no room below";
    test::Click("Capô");
    EXPECT_EQ(dropdown.Value(), 2);

    test::Click("camera");
    test::Click(Vec2(10, 700));
    EXPECT_FALSE(test::TextVisible("Interna"));
    EXPECT_EQ(dropdown.Value(), 2);
}

TEST_F(Toolkit, WideAndNotchedScreensGetTheSideInset) {
    struct Case {
        Int2 screen;
        float notch, inset;
    };
    const Widget hud = canvas.Hud("hud");
    // A very wide screen gets the inset even without a notch, and a notch on the left alone insets
    // both sides equally.
    for (const Case& c :
         {Case{{2400, 1080}, 0, 77}, {{1920, 1080}, 0, 0}, {{1920, 1080}, 0.03f, 77}, {{1024, 768}, 0, 0}}) {
        Screen::SetSize(c.screen);
        Device::Current().safeAreaInsets.left = c.notch;
        // Hiding and showing the widget again makes it work out its inset for the new screen.
        hud.Hidden().object().SetActive(true);
        EXPECT_EQ(hud.rect().OffsetMin(), Vec2(c.inset, 0));
        EXPECT_EQ(hud.rect().OffsetMax(), Vec2(-c.inset, 0));
    }
}

TEST(UIFormatStringHelper, WritesTimersAndDistances) {
    EXPECT_EQ(UIFormatStringHelper::FormatTimer(75.5f), "01:15:500");
    EXPECT_EQ(UIFormatStringHelper::FormatTimer(0.f), "00:00:000");
    // Below 100 the distance is in metres; from 100 on it is in kilometres, so 100 reads 0,10.
    EXPECT_EQ(UIFormatStringHelper::FormatDistance(99.5f), "99,50 Mt");
    EXPECT_EQ(UIFormatStringHelper::FormatDistance(100.f), "0,10 Km");
}

}  // namespace
}  // namespace KorvelStudios
