/*
 * Adds driving statistics, a connection time bonus and the collectable chests to an open world
 * scene, and registers the chests' coin burst and HUD message. The list of chests is read from a
 * data file once and checked against the sites of the city plan. AddChests then finds the same
 * site names in the city layout and stands a chest on the ground at the middle of each.
 * Registration touches no scene objects of its own, while AddOpenWorldProgression creates its
 * objects straight away.
 */
#include "art/city/layout/CityLayout.h"
#include "art/city/layout/CityPlan.h"
#include "art/props/Chest.h"
#include "content/progression/ProgressionScreens.h"
#include "content/progression/ProgressionWidgets.h"
#include "content/ui/RootScreens.h"
#include "engine/core/Assets.h"
#include "engine/core/Template.h"
#include "engine/data/DataFile.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Text.h"
#include "jobs_world/chests/Bau.h"
#include "jobs_world/chests/BonusConnectionTime.h"
#include "progression/stats/PlayerStatsManager.h"
#include "progression/stats/PlayerVehicleStatsGameplay.h"
#include "shell/Layers.h"

using namespace engine;
using namespace KorvelStudios;

namespace content {
namespace {

constexpr float kChestReach = 2.2f;  ///< metres round the chest that collect it

/// Coins that leap out of an opened chest and fall back.
Template CoinBurst() {
    return {Bau::kEffect, [](SceneObject& root) {
                auto& coins = root.AddChild("coins", kZero, Euler(-90.f, 0.f, 0.f)).Add<ParticleSystem>();
                ParticleSystem::Settings& burst = coins.settings;
                // All 60 coins come at once and the effect does not loop, so the limit of 64
                // particles leaves room for the whole burst.
                burst.burst = 60;
                burst.loop = false;
                burst.maxParticles = 64;
                burst.lifetime = {1.2f, 2.f};
                burst.speed = {5.f, 9.f};
                burst.size = {0.3f, 0.45f};
                burst.coneAngle = 35.f;
                burst.gravity = 1.f;
                burst.lift = 1.f;
                burst.color = Color::Hex(0xFFC94A);
                // Coins keep their full colour for 80% of their life and then fade out: one that
                // lives 2 seconds starts to fade at 1.6.
                burst.colorOverLife = Gradient{{{0.f, kWhite}, {0.8f, kWhite}, {1.f, kWhite.WithAlpha(0.f)}}};
                burst.blend = Blend::Additive;
            }};
}

void AddChest(SceneObject& parent, const std::string& id, Vec3 position) {
    SceneObject& chest = parent.AddChild(id, position);
    chest.SetLayer(Layers::kTriggers);
    // The sphere's centre is one metre above the chest's origin, so at ground level it reaches a
    // little less than its radius: the root of 2.2² - 1², about 1.96 metres.
    chest.Add<SphereCollider>(kChestReach, kUp).SetTrigger(true);
    auto& bau = chest.Add<Bau>();
    bau.uniqueId = id;
    SceneObject& model = chest.AddChild("model", kZero, Euler(0.f, 25.f, 0.f));
    // The chests ask for the same names, so they share one mesh and one material instead of making
    // their own.
    const auto mesh = Assets::Shared<Mesh>("Chest", [] { return art::MakeChest(); });
    const auto wood = Assets::Shared<Material>("Chest", [] { return Material::Lit(kWhite, 0.25f, 0.1f); });
    model.Add<MeshRenderer>(mesh, wood);
    bau.bauMesh = model;
}

/// assets/progression/chests.json
struct ChestPlace {
    std::string nook;  ///< a site of city/plan.json
    std::string id;    ///< kept in the profile once found
};

// The list is built on the first call and kept for the rest of the run, so later callers get the
// same vector without reading the files again, and a change to the data shows only after a
// restart.
const std::vector<ChestPlace>& ChestPlaces() {
    static const std::vector<ChestPlace> places = [] {
        const art::city::CityPlan plan = art::city::CityPlan::Load();
        std::vector<ChestPlace> read;
        for (const DataNode& entry : DataFile::Load("progression/chests.json")["chests"].Items()) {
            ChestPlace& place = read.emplace_back();
            entry.Read("nook", place.nook);
            const bool known =
                std::ranges::find(plan.sites, place.nook, &art::city::SitePlan::name) != plan.sites.end();
            entry["nook"].Require(known, "the name of a nook in city/plan.json");
            entry.Read("id", place.id);
            // The prefix alone has 4 characters, so "bau_" is refused and "bau_1" is accepted.
            entry["id"].Require(place.id.size() > 4 && place.id.starts_with("bau_"), "an id that starts with bau_");
        }
        return read;
    }();
    return places;
}

// Matches a chest to its site by the plan's name for it, the same name that ChestPlaces requires
// to be in the plan. The chest's id plays no part in where it stands.
void AddChests() {
    const art::city::CityLayout& layout = art::city::CityLayout::Shared();
    SceneObject& parent = SceneObject::Create("BauParent");
    for (const ChestPlace& place : ChestPlaces()) {
        const auto site =
            std::ranges::find(layout.sites, place.nook, [](const art::city::Site& s) { return s.plan->name; });
        AddChest(parent, place.id, layout.OnGround(site->footprint.Middle()));
    }
    // Added after the loop, so the chests are already children of this object when the component
    // arrives.
    parent.Add<BauParent>();
}

// Adds to a HUD screen that is already there, so GameplayUI/screen has to be built in the sheet
// before this runs.
void BuildChestMessage(Widget hudSheet) {
    const Widget screen = hudSheet.Child("GameplayUI/screen");
    const Widget label = screen.Label("", Type::Title).Named("bau_collected").Align(kCenter).Pin(kTop, {0.f, -160.f});
    label.Shadow().As<ui::Text>().SetRichText(true);
    label.Hidden();
}

}  // namespace

void AddOpenWorldProgression() {
    SceneObject& statistics = SceneObject::Create("PlayerStats");
    statistics.Add<PlayerStatsManager>();
    statistics.Add<PlayerVehicleStatsGameplay>();
    SceneObject::Create("BonusConnectionTime").Add<BonusConnectionTime>();
    AddChests();
}

// Reading the list runs its checks, so the result can be dropped; it also stays cached for
// AddChests.
void CheckChests() {
    (void)ChestPlaces();
}

void RegisterOpenWorldProgression() {
    Assets::Register<Template>(Bau::kEffect, [] { return CoinBurst(); });
    AddRootScreen(Sheet::Hud, BuildChestMessage);
}

}  // namespace content
