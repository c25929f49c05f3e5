#include "kits/character/CharacterStateController.h"

#include "support/PhysicsScene.h"

using namespace engine;
using namespace kits;

namespace {

struct Standing : CharacterState {
    void UpdateBehaviour(CharacterStateController&, float) override {}
};

/// Lets itself be entered only when told to.
struct Picky : CharacterState {
    bool willing = false;
    bool CheckEnterTransition(CharacterStateController&) override { return willing; }
    void UpdateBehaviour(CharacterStateController&, float) override {}
};
struct First : Picky {};
struct Second : Picky {};

TEST(StateController, OfTheTransitionsAskedForInOneStepTheFirstThatLetsItselfInIsTaken) {
    test::AddFloor();
    SceneObject& object = SceneObject::Create("Walker");
    object.Add<CharacterActor>();
    object.Add<Standing>();
    auto& refusing = object.Add<First>();
    auto& willing = object.Add<Second>();
    auto& states = object.Add<CharacterStateController>();
    test::Simulate(0.1f);
    willing.willing = true;

    // One that is refused does not stand in the way of one asked for before it, or after it.
    states.EnqueueTransition<Second>();
    states.EnqueueTransition<First>();
    test::Simulate(0.05f);
    EXPECT_EQ(states.CurrentState().Get(), &willing);

    states.EnqueueTransition<Standing>();
    refusing.willing = true;
    states.EnqueueTransition<First>();
    test::Simulate(0.05f);
    EXPECT_EQ(states.CurrentState().Get(), object.Get<Standing>().Get()) << "the earlier one wins";
}

}  // namespace
