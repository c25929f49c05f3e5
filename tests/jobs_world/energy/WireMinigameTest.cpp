/*
 * Tests the wire panel on its own, without a run: how many pairs it shows, how wires and sockets
 * hold each other, and when a wire counts as completed. The fixture builds the objects by hand,
 * lets a frame pass and opens the panel, then the tests send it drag and drop events. A wire
 * belongs to the socket with the same `cableIndex`, but a socket also accepts a wrong wire, so
 * being connected and being completed are separate states.
 */
#include "engine/core/Scene.h"
#include "engine/ui/Polyline.h"
#include "jobs_world/energy/EnergiaJobUI.h"
#include "jobs_world/energy/EnergyCablesUI.h"
#include "support/Play.h"

using namespace engine;
using namespace KorvelStudios::Gameplay::GameJob::Energia;

namespace {

/// The panel with `pairs` wires and sockets, all laid out at once and never drawn.
struct Wires {
    EnergyCablesUI* cables = nullptr;

    explicit Wires(int pairs) {
        SceneObject& root = SceneObject::Create("screens");
        auto& screens = root.Add<EnergiaJobUIManager>();
        SceneObject& panel = root.AddChild("energy_cables");
        cables = &panel.Add<EnergyCablesUI>();
        screens.energyCables = *cables;
        for (int i = 0; i < pairs; ++i) {
            SceneObject& slot = panel.AddChild("wire");
            SceneObject& rope = slot.AddChild("rope");
            auto& cable = rope.AddChild("end").Add<EnergyCable>();
            cable.lineRenderer = rope.Add<ui::Polyline>();
            // The holder is the whole slot, not the wire's end, because showing or hiding a pair
            // switches the holder.
            cable.holder = slot;
            SceneObject& socketSlot = panel.AddChild("socket");
            socketSlot.AddChild("socket").Add<EnergyCableDroper>().holder = socketSlot;
        }
        // The new components get one frame before Open lays out the pairs among them.
        test::PlayFrames(1);
        cables->Open();
    }

    EnergyCableDroper& SocketFor(const EnergyCable& cable) const {
        for (const Ref<EnergyCableDroper>& socket : cables->EnergyCablesDroper)
            if (socket->cableIndex == cable.cableIndex) return *socket;
        // Throwing ends the test here, as there is no socket to which a reference could be
        // returned.
        throw std::logic_error("no socket of that colour");
    }
    void Drop(EnergyCable& cable, EnergyCableDroper& socket) const {
        // Beginning the drag also frees the socket that the wire held before, so Drop can move a
        // connected wire as well.
        cable.OnBeginDrag({});
        ui::PointerEvent drop;
        drop.dragged = cable.object();
        socket.OnDrop(drop);
        cable.OnEndDrag({});
    }
};

TEST(WireMinigame, OutsideARunOneRedPairShowsAndTheWiresGoInertWhenAllMatch) {
    // Seven pairs exist, but only the red one is shown, so a single match already completes the
    // panel.
    const Wires wires(7);
    EXPECT_EQ(wires.cables->MaxCountCables(), 1);
    EnergyCable& red = *wires.cables->EnergyCables[0];
    EXPECT_EQ(red.cableColor, EnergyCable::CableColor::Red);
    EXPECT_TRUE(red.holder->ActiveSelf());
    EXPECT_FALSE(wires.cables->EnergyCables[1]->holder->ActiveSelf());

    wires.Drop(red, wires.SocketFor(red));
    EXPECT_TRUE(red.isCompleted) << "a wire pulled off after the last match must count nothing";
    red.OnBeginDrag({});
    EXPECT_TRUE(red.connected) << "a completed wire ignores the drag";
}

TEST(WireMinigame, ASocketTakesOneWireAndAPulledWireFreesItsSocket) {
    const Wires wires(2);
    // Seven pairs would be an untimed run's; outside a run only the red pair shows, so lay out two by hand.
    EnergyCable& first = *wires.cables->EnergyCables[0];
    EnergyCable& second = *wires.cables->EnergyCables[1];
    second.holder->SetActive(true);
    // Wire and socket get the same index, different from the red pair's, which makes them a second
    // pair.
    second.cableIndex = 1;
    wires.cables->EnergyCablesDroper[1]->holder->SetActive(true);
    wires.cables->EnergyCablesDroper[1]->cableIndex = 1;

    EnergyCableDroper& firstSocket = wires.SocketFor(first);
    wires.Drop(second, firstSocket);
    EXPECT_EQ(firstSocket.connection.Get(), &second) << "a wrong pairing is allowed and costs nothing";
    wires.Drop(first, firstSocket);
    EXPECT_FALSE(first.connected) << "a socket that holds a wire refuses another";
    // Completion waits for all shown pairs to match, so a wire in the wrong socket completes
    // nothing.
    EXPECT_FALSE(second.isCompleted);

    second.OnBeginDrag({});
    EXPECT_FALSE(firstSocket.connection) << "pulling a wire away frees its socket at once";
    second.OnEndDrag({});
    wires.Drop(first, firstSocket);
    wires.Drop(second, wires.SocketFor(second));
    EXPECT_TRUE(first.isCompleted);
    EXPECT_TRUE(second.isCompleted);
}

TEST(WireMinigame, APermutationHoldsEveryIndexOnce) {
    for (const int count : {0, 1, 2, 7}) {
        // Sorting a permutation of 2 such as {1, 0} gives {0, 1}, while a repeated or missing
        // index still differs after sorting. A count of 0 must give an empty list.
        std::vector<int> order = EnergyCablesUI::GetRandomIndexCables(count);
        std::ranges::sort(order);
        std::vector<int> expected(static_cast<std::size_t>(count));
        for (int i = 0; i < count; ++i) expected[std::size_t(i)] = i;
        EXPECT_EQ(order, expected);
    }
}

}  // namespace
