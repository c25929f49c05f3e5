/*
 * Measures and draws the letters of the fonts and puts them together into pictures of text or of
 * one icon. FreeType and HarfBuzz read the same mapped files inside a single shared Library, which
 * opens a font when it is first needed and keeps the advances and kernings it has measured. The
 * free functions of Glyphs forward to it, and its public methods hold one mutex for their whole
 * run. RasterizeText lets Typesetting lay out the lines, then renders letter after letter and
 * stamps each into a blank picture. Icon names come from a separate table that is read once.
 */
#include "engine/ui/Font.h"

#include <ft2build.h>
#include <harfbuzz/hb.h>
#include <utf8.h>
#include FT_FREETYPE_H

#include <array>
#include <cstdio>
#include <fstream>
#include <map>
#include <mutex>
#include <span>
#include <unordered_map>

#include "engine/core/AssetError.h"
#include "engine/ui/Glyphs.h"
#include "engine/ui/Typesetting.h"

namespace engine::ui {
namespace {

// Indexed by the value of Font, so the order has to be that of the enum. The arrays in Library
// take their length from here.
constexpr std::array kFontFiles{
    "/usr/share/fonts/opentype/inter/Inter-Regular.otf",
    "/usr/share/fonts/opentype/inter/Inter-Medium.otf",
    "/usr/share/fonts/opentype/inter/Inter-SemiBold.otf",
    "/usr/share/fonts/opentype/inter/Inter-Bold.otf",
    "/usr/share/fonts/opentype/inter/Inter-Black.otf",
    "/usr/share/fonts/opentype/inter/Inter-BlackItalic.otf",
    "/usr/share/fonts/truetype/material-design-icons-iconfont/MaterialIcons-Regular.ttf",
};
/// The icon font carries no names; its package lists them here, a line each, as `"name": hex,`.
constexpr const char* kIconNamesFile = "/usr/share/fonts-material-design-icons-iconfont/scss/_variables.scss";
constexpr float kSubunits = 64.f;  ///< FreeType's, to a pixel

[[noreturn]] void ThrowMissingFile(std::string_view file) {
    throw AssetError(fmt::format("cannot read {}: run scripts/setup to install the fonts", file));
}

bool IsDigit(char32_t letter) {
    return letter >= U'0' && letter <= U'9';
}

using ShapedText = std::unique_ptr<hb_buffer_t, void (*)(hb_buffer_t*)>;

/// FreeType does not read the tables in which Inter keeps its kerning and its alternative digits.
ShapedText ShapeWith(hb_font_t* shaper, std::initializer_list<std::uint32_t> letters,
                     std::span<const hb_feature_t> features = {}) {
    // Direction and script are set by hand, because HarfBuzz needs them before it shapes. Left to
    // right also keeps the glyph of the left letter first in the result, which KerningOf relies
    // on.
    ShapedText buffer(hb_buffer_create(), hb_buffer_destroy);
    hb_buffer_add_utf32(buffer.get(), letters.begin(), int(letters.size()), 0, -1);
    hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
    hb_buffer_set_script(buffer.get(), HB_SCRIPT_LATIN);
    hb_shape(shaper, buffer.get(), features.data(), unsigned(features.size()));
    return buffer;
}

/// In ems.
float KerningOf(hb_font_t* shaper, char32_t left, char32_t right) {
    // Kerning would make the width of a number depend on its digits and undo the equal widths that
    // GlyphOf chooses.
    if (IsDigit(left) || IsDigit(right)) return 0.f;
    const ShapedText pair = ShapeWith(shaper, {left, right});
    // A pair that merged into one glyph, or grew to more, has no single gap to measure.
    if (hb_buffer_get_length(pair.get()) != 2) return 0.f;
    // Pair kerning shows up as a changed advance of the first glyph. The plain advance is that of
    // the glyph the shaper chose, so a substituted form is compared with itself. The font's scale
    // is left at its units per em: with 2000 units, 1340 shaped against 1400 plain gives -60 /
    // 2000 = -0.03 em.
    const hb_position_t shaped = hb_buffer_get_glyph_positions(pair.get(), nullptr)->x_advance;
    const hb_position_t plain =
        hb_font_get_glyph_h_advance(shaper, hb_buffer_get_glyph_infos(pair.get(), nullptr)->codepoint);
    return float(shaped - plain) / float(hb_face_get_upem(hb_font_get_face(shaper)));
}

// Owns the font files and both libraries' views of them. The public methods take the mutex, which
// is not recursive; the private helpers expect it to be held, so they must not call a public
// method.
class Library {
public:
    static Library& Get() {
        static Library library;
        return library;
    }
    ~Library() {
        // The order matters: FreeType closes its faces while the file bytes they read are still
        // there, and the files go last. Slots of fonts that were never opened are null, which
        // HarfBuzz ignores.
        for (hb_font_t* shaper : shapers_) hb_font_destroy(shaper);
        FT_Done_FreeType(library_);
        for (hb_blob_t* file : files_) hb_blob_destroy(file);
    }

    float Advance(Font font, char32_t letter) {
        const std::scoped_lock lock(mutex_);
        const auto [entry, isNew] = advances_[std::size_t(font)].try_emplace(letter, 0.f);
        if (isNew) {
            const FT_Face face = Face(font);
            // Unscaled metrics are in font units, so one cached value in ems serves every size. A
            // glyph that does not load keeps the advance 0.
            if (FT_Load_Glyph(face, GlyphOf(font, letter), FT_LOAD_NO_SCALE) == 0)
                entry->second = float(face->glyph->metrics.horiAdvance) / float(face->units_per_EM);
        }
        return entry->second;
    }

    float Kerning(Font font, char32_t left, char32_t right) {
        const std::scoped_lock lock(mutex_);
        // Both letters are packed into one key, the left one in the upper 32 bits, so that "AV"
        // and "VA" have separate entries.
        const auto [entry, isNew] = kernings_[std::size_t(font)].try_emplace(std::uint64_t(left) << 32 | right, 0.f);
        if (isNew) entry->second = KerningOf(Shaper(font), left, right);
        return entry->second;
    }

    Glyphs::Bitmap Render(Font font, char32_t letter, float pixelSize, float shift) {
        const std::scoped_lock lock(mutex_);
        const FT_Face face = Face(font);
        // A shift of 0.25 pixels becomes 16 subunits. The face remembers its transform, so each
        // render has to set its own, even for a shift of 0.
        FT_Vector pen{FT_Pos(shift * kSubunits), 0};
        FT_Set_Transform(face, nullptr, &pen);
        // Light hinting sharpens letters vertically and leaves their widths alone.
        const FT_Int32 hinting = font == Font::Icons ? FT_LOAD_NO_HINTING : FT_LOAD_TARGET_LIGHT;
        // At 72 dots per inch a point is a pixel: 13.5 pixels are passed as 864. After a failure
        // the bitmap is empty, and Stamp draws nothing for it.
        if (FT_Set_Char_Size(face, 0, FT_F26Dot6(pixelSize * kSubunits), 72, 72) != 0 ||
            FT_Load_Glyph(face, GlyphOf(font, letter), FT_LOAD_RENDER | hinting) != 0)
            return {};

        // This belongs to the face and is overwritten by the next glyph loaded, so the pixels are
        // copied while the lock is held.
        const FT_Bitmap& source = face->glyph->bitmap;
        Coverage coverage{int(source.width), int(source.rows)};
        // FreeType stores the top row first and Coverage the bottom one, hence the backward walk.
        // The pitch can be larger than the width, so rows are found by pitch and copied by width.
        for (int y = coverage.height - 1; y >= 0; --y) {
            const std::uint8_t* row = source.buffer + y * source.pitch;
            coverage.pixels.insert(coverage.pixels.end(), row, row + coverage.width);
        }
        // FreeType gives the height of the top edge above the baseline. With a top of 8 and 11
        // rows the lower edge is at -3, as for a letter with a descender.
        return {std::move(coverage), {face->glyph->bitmap_left, face->glyph->bitmap_top - int(source.rows)}};
    }

private:
    Library() {
        if (FT_Init_FreeType(&library_) != 0) throw std::runtime_error("cannot start FreeType");
    }

    /// Mapped once for both readers: each would otherwise map the file again.
    hb_blob_t* File(Font font) {
        hb_blob_t*& file = files_[std::size_t(font)];
        if (!file) {
            // A failure leaves the slot null, so the next call tries the file again.
            file = hb_blob_create_from_file_or_fail(kFontFiles[std::size_t(font)]);
            if (!file) ThrowMissingFile(kFontFiles[std::size_t(font)]);
        }
        return file;
    }

    FT_Face Face(Font font) {
        FT_Face& face = faces_[std::size_t(font)];
        if (face) return face;
        unsigned length = 0;
        const char* bytes = hb_blob_get_data(File(font), &length);
        // FreeType does not copy these bytes; the blob in files_ must outlive the face.
        if (FT_New_Memory_Face(library_, reinterpret_cast<const FT_Byte*>(bytes), FT_Long(length), 0, &face) != 0)
            ThrowMissingFile(kFontFiles[std::size_t(font)]);
        return face;
    }

    /// Digits are all of one width, so that a running timer or speedometer does not tremble.
    FT_UInt GlyphOf(Font font, char32_t letter) {
        constexpr hb_feature_t kTabular[] = {
            {HB_TAG('t', 'n', 'u', 'm'), 1, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END}};
        // Only digits need the shaper, which applies the substitution. For a letter that the font
        // lacks, FreeType returns glyph 0, the font's mark for a missing one.
        if (!IsDigit(letter)) return FT_Get_Char_Index(Face(font), letter);
        // After shaping, `codepoint` holds a glyph index, which FreeType can use because both read
        // the same file. The temporary buffer lives until the end of this statement, after the
        // index was read.
        return hb_buffer_get_glyph_infos(ShapeWith(Shaper(font), {letter}, kTabular).get(), nullptr)->codepoint;
    }

    hb_font_t* Shaper(Font font) {
        hb_font_t*& shaper = shapers_[std::size_t(font)];
        if (shaper) return shaper;
        hb_face_t* face = hb_face_create(File(font), 0);
        shaper = hb_font_create(face);
        // The font holds its own reference to the face, and the face to the file, so only the
        // local reference is dropped here.
        hb_face_destroy(face);
        return shaper;
    }

    // Guards all the members below, which fill up on demand and are not emptied before the end.
    std::mutex mutex_;
    std::array<hb_blob_t*, kFontFiles.size()> files_{};
    std::array<hb_font_t*, kFontFiles.size()> shapers_{};
    std::array<std::unordered_map<std::uint64_t, float>, kFontFiles.size()> kernings_;
    FT_Library library_ = nullptr;
    std::array<FT_Face, kFontFiles.size()> faces_{};
    std::array<std::unordered_map<char32_t, float>, kFontFiles.size()> advances_;
};

const std::map<std::string, char32_t, std::less<>>& IconNames() {
    // Read on the first call and never changed afterwards, so lookups need no lock. If reading
    // throws, the next call tries again.
    static const auto names = [] {
        std::ifstream file(kIconNamesFile);
        if (!file) ThrowMissingFile(kIconNamesFile);
        std::map<std::string, char32_t, std::less<>> read;
        for (std::string line; std::getline(file, line);) {
            char name[64];
            unsigned letter;
            // Lines of another form are skipped, and the first of two equal names wins. The limit
            // of 63 characters leaves room for the terminating zero.
            if (std::sscanf(line.c_str(), " \"%63[^\"]\": %x", name, &letter) == 2) read.emplace(name, letter);
        }
        return read;
    }();
    return names;
}

void Stamp(Coverage& target, const Glyphs::Bitmap& glyph, Int2 pen) {
    const Int2 corner = pen + glyph.offset;
    // Only the part of the glyph inside the target is visited. With its corner at x = -2 the first
    // two columns are skipped; one that lies wholly outside gives an empty range.
    const Int2 from = glm::max(-corner, 0);
    const Int2 to =
        glm::min(Int2(glyph.coverage.width, glyph.coverage.height), Int2(target.width, target.height) - corner);
    for (int y = from.y; y < to.y; ++y) {
        for (int x = from.x; x < to.x; ++x) {
            std::uint8_t& pixel = target.pixels[std::size_t((corner.y + y) * target.width + corner.x + x)];
            // The larger value wins, so the empty margin of one letter cannot erase its neighbour
            // where their boxes overlap.
            pixel = std::max(pixel, glyph.coverage.At(x, y));
        }
    }
}

Coverage Blank(int width, int height) {
    return {width, height, std::vector<std::uint8_t>(std::size_t(width) * std::size_t(height))};
}

}  // namespace

std::u32string Glyphs::Decode(std::string_view text) {
    std::u32string letters;
    // Converts the valid stretch up to the next bad byte, puts one replacement character for that
    // byte and goes on right after it: "a", a stray byte and "b" become three letters.
    for (auto at = text.begin(); at != text.end();) {
        const auto invalid = utf8::find_invalid(at, text.end());
        utf8::utf8to32(at, invalid, std::back_inserter(letters));
        if (invalid == text.end()) break;
        letters += U'\uFFFD';
        at = invalid + 1;
    }
    return letters;
}

std::string Glyphs::Encode(std::u32string_view text) {
    std::string bytes;
    // Throws for a code that UTF-8 cannot carry, such as half of a surrogate pair.
    utf8::utf32to8(text.begin(), text.end(), std::back_inserter(bytes));
    return bytes;
}

float Glyphs::Advance(Font font, char32_t letter) {
    return Library::Get().Advance(font, letter);
}

float Glyphs::Kerning(Font font, char32_t left, char32_t right) {
    return Library::Get().Kerning(font, left, right);
}

Glyphs::Bitmap Glyphs::Render(Font font, char32_t letter, float pixelSize, float shift) {
    return Library::Get().Render(font, letter, pixelSize, shift);
}

char32_t Glyphs::IconLetter(std::string_view name) {
    const auto found = IconNames().find(name);
    if (found == IconNames().end()) throw std::invalid_argument(fmt::format("there is no icon \"{}\"", name));
    return found->second;
}

Coverage RasterizeText(std::string_view text, Font font, int pixelSize, float tracking) {
    constexpr float kLineHeight = 1.2f;
    constexpr float kSideMargin = 0.06f;  // for letters that lean out of their advance
    const float em = float(pixelSize);

    const auto letters = Typesetting::Parse(text, {.font = font, .size = em, .tracking = tracking, .rich = false});
    const auto lines = Typesetting::Break(letters, kInfinity, em);
    const float widest = std::ranges::max(lines, {}, &Typesetting::Line::width).width;
    // The tracking after the last letter is no part of the visible text. At 50 pixels, a widest
    // line of 200 with a tracking of 0.1 gives 200 - 5 + 6 = 201.
    const float width = std::max(widest - tracking * em, 0.f) + 2.f * kSideMargin * em;
    Coverage picture = Blank(CeilToInt(width), CeilToInt(kLineHeight * em * float(lines.size())));
    for (std::size_t row = 0; row < lines.size(); ++row) {
        // Rows of pixels count from the bottom, lines from the top. Two lines at 50 pixels make a
        // picture 120 high with their middles at 90 and 30.
        const float middle = float(picture.height) - (float(row) + 0.5f) * kLineHeight * em;
        // Half the capitals' height below the middle: 90 - 18.2 rounds to 72. Letters are shifted
        // by fractions only sideways, so the baseline has to be a whole pixel.
        const int baseline = RoundToInt(middle - Glyphs::kCapHeight * em / 2.f);
        float pen = kSideMargin * em + (widest - lines[row].width) / 2.f;
        for (const Typesetting::Letter& letter : lines[row].letters) {
            // The whole part of the pen places the bitmap and the fraction is rendered into it,
            // which keeps the spacing even: 12.25 is drawn at 12 with a shift of 0.25.
            Stamp(picture, Glyphs::Render(font, letter.code, em, pen - std::floor(pen)), {FloorToInt(pen), baseline});
            pen += letter.advance;
        }
    }
    return picture;
}

Coverage RasterizeIcon(std::string_view name, int pixelSize) {
    Coverage picture = Blank(pixelSize, pixelSize);
    Stamp(picture, Glyphs::Render(Font::Icons, Glyphs::IconLetter(name), float(pixelSize)), {});
    return picture;
}

bool HasIcon(std::string_view name) {
    return IconNames().contains(name);
}

}  // namespace engine::ui
