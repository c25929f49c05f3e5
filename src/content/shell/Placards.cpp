/*
 * Shows full-screen posters as adverts, using products and durations from a data file that is read
 * once and checked on the way in. MakePlacardAdverts puts two templates, rewarded and
 * interstitial, into an advert service. Each time a template is built it picks a product, and
 * BuildPlacard lays out the poster, countdown and close button.
 */
#include "content/shell/Placards.h"

#include "content/ui/RootScreens.h"
#include "engine/core/Tween.h"
#include "engine/data/DataFile.h"
#include "engine/math/Random.h"
#include "engine/ui/Font.h"
#include "engine/ui/Slider.h"
#include "kits/adverts/AdvertPlacard.h"
#include "kits/adverts/PlacardAdverts.h"

using namespace engine;

namespace content {

namespace {

// Above the intro overlay, at + 10, and the leaderboards, at + 1, so an advert covers both.
constexpr int kPlacardOrder = kRootCanvasOrder + 20;

struct Product {
    std::string name, slogan, icon;
    Color top, bottom, accent;
};

/// assets/shell/adverts.json
struct PlacardFile {
    InRange<float, 1.f, 60.f> rewardedSeconds, interstitialSeconds;
    std::vector<Product> products;
};

void ReadData(const DataNode& node, Product& product) {
    node.Read("name", product.name);
    node.Read("slogan", product.slogan);
    node.Read("icon", product.icon);
    node["icon"].Require(ui::HasIcon(product.icon), "the name of an icon");
    node.Read("accent", product.accent);
    // Checked before the two reads below, so that a list of another length is reported as such and
    // At(1) is not asked of a single colour.
    node["colors"].Require(node["colors"].Raw().Count() == 2, "two colours, from the top down");
    product.top = node["colors"].At(0).As<Color>();
    product.bottom = node["colors"].At(1).As<Color>();
}

const PlacardFile& Placards() {
    // The lambda runs on the first call, and later calls return the same object. Should it throw,
    // the static stays unset and the next call reads the file again.
    static const PlacardFile placards = [] {
        const DataNode file = DataFile::Load("shell/adverts.json");
        PlacardFile read;
        file.Read("rewardedSeconds", read.rewardedSeconds);
        file.Read("interstitialSeconds", read.interstitialSeconds);
        file.Read("products", read.products);
        // The templates pick a product at random, which needs a list with something in it.
        file["products"].Require(!read.products.empty(), "at least one product");
        return read;
    }();
    return placards;
}

void AddPoster(Widget canvas, const Product& product) {
    canvas.Panel("ground", kWhite).Fill().Blocking().As<ui::Image>().SetGradient(product.top, product.bottom);
    const Widget mark = canvas.Group("mark").Size(208, 208).Pin(kCenter, {0, 96});
    // Largest first, each 5% opaque. Where all three overlap they add up to about 14%, so the glow
    // grows in steps towards the disc.
    for (const float size : {880.f, 600.f, 360.f})
        mark.Panel("halo", product.accent.WithAlpha(0.05f), kRound).Size(size, size);
    const Widget disc = mark.Panel("disc", product.accent, kRound).Fill();
    disc.Icon(product.icon, 120).Tint(product.bottom);
    // Swells from 208 to about 220 in 0.9 seconds and back again, so a full beat takes 1.8.
    Tween::Scale(disc, 1.06f, 0.9f).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo);

    const Widget words = canvas.Column("words", 8).Align(kTop).Pin(kCenter, {0, -112});
    words.Label(product.name, Type::Display).FontSize(64);
    words.Label(product.slogan, Type::Heading).Tint(product.accent);
}

void BuildPlacard(Widget canvas, const Product& product, float seconds, std::string_view note) {
    canvas.Add<ui::Canvas>().SetSortOrder(kPlacardOrder);
    auto& placard = canvas.Add<kits::AdvertPlacard>();
    placard.seconds = seconds;
    AddPoster(canvas, product);
    placard.progress = canvas.ProgressBar("progress", product.accent, 8).Dock(kBottom, 8);

    const Widget controls = canvas.Menu("controls").OnCancel(placard, &kits::AdvertPlacard::Close);
    const Widget chip = controls.Chip("status").Pin(kTopLeft, {kMargin, -kMargin});
    chip.Label("Anúncio");
    placard.countdown = chip.Label("", Type::Strong).Named("countdown").Tint(product.accent);
    controls.Button("close", "Fechar", Look::Glass, "close")
        .Pin(kTopRight, {-kMargin, -kMargin})
        .OnClick(placard, &kits::AdvertPlacard::Close);
    controls.Label(note).Named("note").Pin(kBottom, {0, 40});
}

}  // namespace

// Forces the file to be read now, so that a mistake in it comes out here and not when the advert
// service is made.
void CheckPlacards() {
    (void)Placards();
}

std::unique_ptr<kits::AdvertService> MakePlacardAdverts() {
    const PlacardFile& placards = Placards();
    const auto placard = [&](float seconds, std::string_view note) {
        // The product list is copied in because the template is used after this function returns.
        // `note` is only a view, which holds because both calls below pass string literals; a
        // temporary string would leave it dangling. Pick runs at each build, so the same product
        // can come up twice in a row.
        return Template{"Advert", [products = placards.products, seconds, note](SceneObject& root) {
                            BuildPlacard(Widget(root), Random::Shared().Pick(products), seconds, note);
                        }};
    };
    return std::make_unique<kits::PlacardAdverts>(
        placard(placards.rewardedSeconds, "Assista até o fim para receber a recompensa."),
        placard(placards.interstitialSeconds, ""));
}

}  // namespace content
