/*
 * Checks layout, text, the glyph atlas and the painter by comparing computed numbers, without a
 * window. Layout tests change a tree of rectangles and read screen positions back, often without
 * playing a frame, so reading must bring pending layout up to date. The origin is the bottom left,
 * so rows further down have smaller y. The atlas is shared static state, which is why its test
 * compares generations rather than absolute values. Painter tests rely on Paint returning whether
 * it rebuilt its vertices.
 */
#include "engine/ui/Layout.h"

#include "Widgets.h"
#include "engine/core/Tween.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Atlas.h"
#include "engine/ui/Font.h"
#include "engine/ui/Painter.h"
#include "engine/ui/Text.h"

namespace engine::ui {
namespace {

using test::AddCanvas;
using test::AddPlate;

Rect OnScreen(SceneObject& object) {
    const Rect area = RectTransform::Of(object).ScreenRect();
    // Both corners are rounded rather than the size, so rectangles that touch still touch after
    // rounding.
    return Rect::Between(glm::round(area.Min()), glm::round(area.Max()));
}

Text& AddText(SceneObject& parent, std::string_view content) {
    Text& text = parent.AddChild("text").Add<Text>();
    text.SetText(content);
    return text;
}

TEST(UiLayout, AnchorsFollowTheScreenAndTheReferenceSizeAlwaysFits) {
    SceneObject& canvas = AddCanvas();
    SceneObject& corner = AddPlate(canvas, "corner", {0, 0, 100, 50});
    RectTransform::Of(corner).Pin(kTopRight, {-20, -10});
    SceneObject& sheet = canvas.AddChild("sheet");
    RectTransform::Of(sheet).Stretch({10, 20, 30, 40});
    EXPECT_EQ(OnScreen(corner), (Rect{1160, 660, 100, 50}));
    // The insets run left, top, right, bottom: the width is 1280 - 10 - 30, the height 720 - 20 -
    // 40, and y starts at the bottom inset.
    EXPECT_EQ(OnScreen(sheet), (Rect{10, 40, 1240, 660}));

    Screen::SetSize({2400, 1080});
    test::PlayFrames(1);
    // The scale is the smaller of 2400 / 1280 and 1080 / 720, so 1.5. Offsets scale too: x is 2400
    // - 30 - 150. At 1024 by 768 the width decides instead, with 0.8.
    EXPECT_EQ(OnScreen(corner), (Rect{2220, 990, 150, 75}));
    Screen::SetSize({1024, 768});
    test::PlayFrames(1);
    EXPECT_EQ(OnScreen(corner), (Rect{928, 720, 80, 40}));
}

TEST(UiLayout, AMovedTransformMovesTheAnchoredPositionAndSurvivesTheNextLayout) {
    SceneObject& plate = AddPlate(AddCanvas(), "plate", {100, 100, 50, 50});
    test::PlayFrames(1);
    Tween::LocalMoveX(plate.transform(), 30.f, 0.1f).SetRelative();
    test::Play(0.2f);
    // Changing the width forces a new layout, which would put the plate back at x = 100 had the
    // tween's move not reached the anchored position.
    RectTransform::Of(plate).SetWidth(60);
    EXPECT_EQ(OnScreen(plate), (Rect{130, 100, 60, 50}));
    EXPECT_EQ(RectTransform::Of(plate).AnchoredPosition(), Vec2(130, 100));
}

TEST(UiLayout, ARowSharesItsSpareRoomAndClosesUpWhenAChildIsHidden) {
    SceneObject& row = AddPlate(AddCanvas(), "row", {0, 0, 400, 60});
    auto& layout = row.Add<HorizontalLayout>();
    layout.padding = 10;
    layout.spacing = 10;
    SceneObject &fixed = AddPlate(row, "fixed", {0, 0, 60, 20}), &one = AddPlate(row, "one", {0, 0, 0, 40}),
                &two = AddPlate(row, "two", {0, 0, 0, 40});
    RectTransform::Of(one).SetGrow(1);
    RectTransform::Of(two).SetGrow(2);
    EXPECT_EQ(OnScreen(fixed), (Rect{10, 20, 60, 20}));
    // Inside the padding are 380; two gaps and the fixed 60 leave 300, shared 1 to 2 as 100 and
    // 200. So "two" starts at 10 + 60 + 10 + 100 + 10.
    EXPECT_EQ(OnScreen(two), (Rect{190, 10, 200, 40}));

    one.SetActive(false);
    // The hidden child gives up its gap as well as its share, leaving 380 - 10 - 60 for "two".
    EXPECT_EQ(OnScreen(two), (Rect{80, 10, 310, 40}));
}

TEST(UiLayout, AGridTakesAsManyColumnsAsFitAndGrowsDownwards) {
    SceneObject& grid = AddPlate(AddCanvas(), "grid", {0, 0, 330, kFit});
    auto& layout = grid.Add<GridLayout>();
    layout.cellSize = {100, 40};
    layout.spacing = {10, 5};
    for (int cell = 0; cell < 4; ++cell) AddPlate(grid, "cell", {});
    // Three columns need 320 of the 330, a fourth would need 430. Four cells thus make two rows,
    // 40 + 5 + 40 high, with the last cell alone in the lower one.
    EXPECT_EQ(OnScreen(grid).height, 85);
    EXPECT_EQ(OnScreen(grid.transform().Child(2).object()), (Rect{220, 45, 100, 40}));
    EXPECT_EQ(OnScreen(grid.transform().Child(3).object()), (Rect{0, 0, 100, 40}));
}

TEST(UiLayout, AColumnGrowsWithTheTextThatWrapsInIt) {
    SceneObject& column = AddPlate(AddCanvas(), "column", {0, 0, 120, kFit});
    column.Add<VerticalLayout>();
    Text& text = AddText(column, "");
    text.SetStyle({.size = 20, .lineHeight = 1});
    // A line is 20 high, so heights count lines. Empty text and blank lines keep theirs, a line
    // grows to its largest letter, and a word too wide for the column is broken.
    const std::pair<const char*, float> cases[] = {{"", 20},
                                                   {"Avenida", 20},
                                                   {"Avenida Brasileira", 40},
                                                   {"a\n\nb", 60},
                                                   {"a<size=200%>b</size>", 40},
                                                   {"Inconstitucionalmente", 40}};
    for (const auto& [content, height] : cases) {
        text.SetText(content);
        EXPECT_EQ(OnScreen(column).height, height) << content;
    }
}

TEST(UiText, OnlyKnownMarkupIsTakenOutAndBadBytesDoNoHarm) {
    Text& text = AddText(AddCanvas(), "");
    // Tags with a bad value or no closing bracket stay as text, while a stray closing tag is
    // removed. Each invalid UTF-8 byte becomes one replacement character.
    const std::pair<const char*, const char*> cases[] = {{"<b>São</b> <color=#FF0000>João</color>", "São João"},
                                                         {"1 < 2 > 0", "1 < 2 > 0"},
                                                         {"<color=nonsense>x", "<color=nonsense>x"},
                                                         {"</size></b>x<b", "x<b"},
                                                         {"a\xFF\xC3", "a\uFFFD\uFFFD"}};
    for (const auto& [marked, plain] : cases) {
        text.SetText(marked);
        EXPECT_EQ(text.PlainText(), plain);
    }
    text.SetText("<b>x");
    // The setting applies to text already set, so the tag shows without setting it again.
    text.SetRichText(false);
    EXPECT_EQ(text.PlainText(), "<b>x");
}

TEST(UiText, SignsAndIconsAreRasterisedWithoutAWindow) {
    const Coverage letter = RasterizeText("L", Font::Black, 100);
    // Two thirds across is right of the upright stroke, so only the foot has ink there. Row 0 is
    // the bottom.
    const int middle = letter.width * 2 / 3;
    EXPECT_EQ(letter.At(middle, 28), 255) << "the foot of the L is in the low rows";
    EXPECT_EQ(letter.At(middle, 90), 0);
    // Both words use the same letters, but AVA has two pairs that close up and AAV only one.
    EXPECT_LT(RasterizeText("AVA", Font::Black, 100).width, RasterizeText("AAV", Font::Black, 100).width - 3)
        << "kerning";
    // Digits share one width, so a changing number does not shift its surroundings.
    EXPECT_EQ(RasterizeText("117", Font::Bold, 100).width, RasterizeText("408", Font::Bold, 100).width);
    EXPECT_EQ(RasterizeIcon("circle", 48).At(24, 24), 255);
    EXPECT_THROW(RasterizeIcon("no_such_icon", 48), std::invalid_argument);
}

TEST(UiAtlas, KeepsOnlyTheRowsInUseAndStartsOverWithinThem) {
    // Counts the pixels with any ink inside a tile, turning its 0..1 coordinates back into atlas
    // pixels.
    const auto inked = [](const Atlas::Tile& tile) {
        const Int2 corner(tile.uv.Min() * float(Atlas::kSide)), size(tile.uv.Size() * float(Atlas::kSide));
        int covered = 0;
        for (int y = corner.y; y < corner.y + size.y; ++y)
            for (int x = corner.x; x < corner.x + size.x; ++x) covered += Atlas::Pixels()[y * Atlas::kSide + x] > 0;
        return covered;
    };
    EXPECT_GT(inked(Atlas::Letter(Font::Bold, U'W', 40)), 100);
    EXPECT_LT(Atlas::Rows(), Atlas::kSide / 8) << "a few letters take a few rows";

    // Letters of ever larger sizes fill the atlas until it starts over, before the rows they changed are sent: those
    // still to be sent lie within the rows kept.
    const unsigned first = Atlas::Generation();
    Atlas::Tile last;
    // Every size is a new letter to store, so the atlas must fill up; the bound keeps a failure
    // from looping on.
    for (float size = 41.f; Atlas::Generation() == first; size += 1.f) {
        ASSERT_LT(size, 400.f) << "never started over";
        last = Atlas::Letter(Font::Black, U'M', size);
    }
    const Int2 changed = Atlas::TakeChangedRows();
    EXPECT_EQ(changed.x, 0);
    EXPECT_LE(changed.y, Atlas::Rows());
    EXPECT_GT(inked(last), 100) << "the letter that started it over is there";
    EXPECT_LT(Atlas::Rows(), Atlas::kSide / 2);
    // The letter is requested anew because a tile from an earlier generation no longer describes
    // the atlas.
    EXPECT_GT(inked(Atlas::Letter(Font::Bold, U'W', 40)), 100) << "and one made before is made again";
}

TEST(UiPainter, PaintsOnlyAfterAChangeAndKeepsInsideMasks) {
    SceneObject& window = AddPlate(AddCanvas(), "window", {100, 100, 50, 50});
    // With the plate's own image off, only the text can give vertices, while the mask still clips.
    window.Get<Image>()->SetEnabled(false);
    window.Add<Mask>();
    Text& text = AddText(window, "um texto muito mais largo do que a janela");
    Painter painter;
    ASSERT_TRUE(painter.Paint());
    ASSERT_FALSE(painter.vertices.empty());
    // The window spans x from 100 to 150, that is 25 either side of 125, plus a little for
    // rounding.
    for (const Painter::Vertex& vertex : painter.vertices) EXPECT_NEAR(vertex.position.x, 125.f, 25.01f);

    // Setting equal text must not count as a change.
    text.SetText(std::string(text.GetText()));
    test::PlayFrames(3);
    EXPECT_FALSE(painter.Paint());
    text.transform().Rotate({0, 0, 10});
    EXPECT_TRUE(painter.Paint());
    Destroy(text.object());
    test::PlayFrames(1);
    EXPECT_TRUE(painter.Paint());
    EXPECT_TRUE(painter.vertices.empty());
}

TEST(UiPainter, LeavesOutWhatAnOpaqueScreenCovers) {
    SceneObject& canvas = AddCanvas();
    AddText(canvas, "coberto");
    const Ref<Image> cover = AddPlate(canvas, "cover", {0, 0, 1280, 720}).Get<Image>();
    Painter painter;
    painter.Paint();
    const std::size_t coverAlone = painter.vertices.size();
    cover->SetAlpha(0.9f);
    painter.Paint();
    // At alpha 0.9 the cover no longer hides what is below, so the 7 letters come back with 4
    // vertices each.
    EXPECT_EQ(painter.vertices.size(), coverAlone + 7 * 4);
}

}  // namespace
}  // namespace engine::ui
