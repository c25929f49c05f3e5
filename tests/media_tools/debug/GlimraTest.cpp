/*
 * Checks the report of nested timers and the drawers that show log lines and gizmos on screen. The
 * drawers are singletons made when first needed, and drawings reach them only on an editor device,
 * so the tests switch the device before they expect any.
 */
#include "engine/platform/Device.h"
#include "engine/ui/Text.h"
#include "media_tools/debug/Glimra.h"
#include "support/Play.h"

using namespace engine;
using GlimraNS::GizmoDrawer;
using GlimraNS::LogDrawer;

namespace {

// A function of its own because the caller's name is part of the key: the report lists it as
// {anonymous}.Timed.bloc.
void Timed() {
    Glimra::StartChronometer("bloc");
    Glimra::StopCurrentChronometer();
}

TEST(Glimra, ChronometersAreKeyedByTheirNestingAndReportInTheOrderTheyCame) {
    EXPECT_EQ(Glimra::GetChronometerReport(), "Time spent in measured blocs: \n");
    Glimra::StopCurrentChronometer();  // none runs: nothing happens

    Timed();
    Glimra::StartChronometer("outer", true, true);
    Timed();
    Timed();
    Glimra::StopCurrentChronometer();
    // The key includes the enclosing timers. Timed alone, outer, and Timed within outer make
    // three, and the two nested calls share one.
    EXPECT_EQ(Glimra::ChronometerCount(), 3);
    const std::string report = Glimra::GetChronometerReport();
    EXPECT_NE(report.find(" {anonymous}.Timed.bloc : 0 ms\n"), report.npos) << report;
    EXPECT_NE(report.find(" .outer : 0 ms (0 per call)\n"), report.npos) << report;
    EXPECT_NE(report.find("     {anonymous}.Timed.bloc : 0 ms\n"), report.npos) << report;
}

TEST(Glimra, OnlyTheEditorHandsItsDrawingsOnAndLinesThatOutnumberTheScreenWait) {
    Glimra::LogOnScreen("elsewhere").Duration(5.f);
    EXPECT_TRUE(Scenes::FindAll<LogDrawer>().empty());

    Device::Current() = DeviceDescription::Editor();
    for (int line = 0; line < 35; ++line) Glimra::LogOnScreen("linha " + std::to_string(line)).Duration(5.f);
    Glimra::LogOnScreen("agora").Color(kWhite);  // duration 0: one frame
    test::PlayFrames(2);
    const Ref<LogDrawer> drawer = LogDrawer::I();
    ASSERT_TRUE(drawer);
    EXPECT_EQ(drawer->logEntries.size(), 35u);
    // The line without a duration has gone after its frame, which leaves 35. Only 30 texts are
    // shown, newest first, and the other five wait in the list.
    EXPECT_EQ(std::ranges::count_if(drawer->texts, [](const auto& text) { return text->object().ActiveSelf(); }), 30);
    EXPECT_EQ(drawer->texts.front()->GetText(), "linha 34");

    Glimra::DrawRay({}, kUp).Duration(0.5f);
    EXPECT_EQ(GizmoDrawer::I()->drawings.size(), 1u);
    test::Play(1.f);
    EXPECT_TRUE(GizmoDrawer::I()->drawings.empty());
}

TEST(Glimra, TwoDrawersAreRefusedAndNoneIsMadeOnceOneWasDestroyed) {
    SceneObject::Create("a").Add<GizmoDrawer>();
    SceneObject::Create("b").Add<GizmoDrawer>();
    EXPECT_FALSE(GizmoDrawer::I());
    EXPECT_TRUE(test::Logged("many instances of the singleton behavior GlimraNS.GizmoDrawer"));

    const Ref<LogDrawer> drawer = LogDrawer::I();
    ASSERT_TRUE(drawer);
    Destroy(drawer->object());
    test::PlayFrames(1);
    // Asking for the drawer made one above, but once that one is destroyed no new one is made.
    EXPECT_FALSE(LogDrawer::I());
    LogDrawer::Log(GlimraNS::LogEntry("nada"));  // nothing to queue on
    EXPECT_TRUE(test::Logged("already destroyed on application quit"));
}

}  // namespace
