/*
 * Turns the id of a look into a person in the scene. The skinned body and its bones hang on a
 * scaled child, while the animator sits on the root. Meshes are shared under the look's id and the
 * material under a single name, so people with the same look reuse one body.
 */
#include "art/people/People.h"

#include "art/people/Motions.h"
#include "art/people/body/PersonMeshes.h"
#include "art/people/body/Skeleton.h"
#include "engine/animation/Animator.h"
#include "engine/core/Assets.h"
#include "engine/render/MeshRenderer.h"

namespace art::People {

using namespace engine;

namespace {

constexpr float kSeenUpTo = 140.f;  // metres

}  // namespace

bool HasLook(std::string_view look) {
    return PersonLooks().contains(look);
}

void Build(SceneObject& root, std::string_view id, std::string_view state) {
    const auto found = PersonLooks().find(id);
    // Thrown before anything is added, so an unknown id leaves `root` as it was.
    if (found == PersonLooks().end()) throw std::invalid_argument(fmt::format("Nobody has the look \"{}\"", id));
    const PersonLook& look = found->second;

    SceneObject& figure = root.AddChild("Figure");
    // Bodies are modelled at kHeight, so a look of that height gets a scale of 1.
    figure.transform().SetLocalScale(Vec3(look.height / Skeleton::kHeight));
    const MeshPtr mesh =
        Assets::Shared<Mesh>("Person/" + found->first, [&look] { return PersonMeshes::Dressed(look); });
    auto& body =
        figure.Add<SkinnedMeshRenderer>(mesh, Assets::Shared<Material>("Person", [] { return Material::Lit(); }));
    body.bones = Skeleton::Build(figure, look.female);
    body.maxDistance = kSeenUpTo;

    auto& animator = root.Add<Animator>();
    animator.cullWith = body;
    animator.SetHumanoid(Skeleton::Humanoid());
    animator.SetController(Motions::Controller());
    animator.Play(state);
}

// Copies both views into strings, because the template may run after the caller's text is gone.
Template Figure(std::string_view look, std::string_view state) {
    return {std::string(look),
            [look = std::string(look), state = std::string(state)](SceneObject& root) { Build(root, look, state); }};
}

}  // namespace art::People
