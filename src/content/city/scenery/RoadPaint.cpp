/*
 * Lays flat coloured shapes over each street: kerb tops, wheel ruts, lane lines, crossings,
 * repairs and a manhole lid. PaintRoads registers one callback per way, and each call builds a
 * short-lived RoadPainter for the sketch it is given. Paint picks the markings by paving and road
 * kind and places them by distance along the centre line and offset to its right. Line turns such
 * a strip into quads, OnRoad gives their corners a height, and Patch drops those whose middle is
 * outside the sketch's chunk.
 */
#include "content/city/scenery/Town.h"

namespace content::city {

using namespace engine;
using namespace art;
using namespace art::city;

namespace {

constexpr Color kWhitePaint = Color::Hex(0xf2efe6), kYellowPaint = Color::Hex(0xf4c22c),
                kKerbstone = Color::Hex(0xe4ded0);
constexpr Color kRut = Color::Hex(0xb27a48), kRepair = Color::Hex(0x666466);
constexpr float kReach = 16.f;  ///< from a way's kerb, round its corner and over to the centre line
constexpr float kLift = 0.025f;
constexpr float kLineWidth = 0.15f;
// From the mouth of a junction.
constexpr float kCrossingFrom = 0.6f, kCrossingTo = 3.8f, kStopLine = 5.f;

class RoadPainter {
public:
    RoadPainter(Sketch& sketch, const Way& way)
        : sketch_(sketch), land_(sketch.layout.land()), way_(way), length_(way.centre.Length()) {}

    /// Everything on this way's half of the street.
    void Paint() {
        if (sketch_.layout.DistrictOf(way_).paving != Paving::Earth) TopKerbs();
        if (way_.road == RoadKind::Dirt)
            for (const float offset : {1.3f, 2.9f}) Line(0.f, length_, offset, 0.5f, kRut);
        // Kerb tops and ruts are done by now; wear and markings are for asphalt alone.
        if (way_.road != RoadKind::Asphalt) return;
        Wear();
        const float inner = way_.avenue ? kMedianHalfWidth + 0.4f : 0.15f;
        Line(kStopLine, length_ - kStopLine, inner, kLineWidth, kYellowPaint);
        // Dashes are 3.5 long with gaps of 5.5, and the last ends before length_ - 8.5, short of
        // the stop line.
        if (way_.avenue)
            for (float at = 8.f; at < length_ - 12.f; at += 9.f) Line(at, at + 3.5f, 4.9f, kLineWidth, kWhitePaint);
        Line(kStopLine, length_ - kStopLine, way_.HalfWidth() - 0.55f, kLineWidth, kWhitePaint);

        const float far = way_.HalfWidth() - 0.5f;
        // A bar across the lane is just a very wide, short line: centred between inner and far, it
        // reaches exactly from one to the other.
        Line(length_ - kStopLine, length_ - kStopLine + 0.45f, (inner + far) / 2.f, far - inner, kWhitePaint);
        // Stripe and gap are both 0.55 wide, the first stripe covering 0.275 to 0.825. The last
        // may pass far by under 0.275, which still leaves it clear of the kerb.
        for (float offset = 0.55f; offset < far; offset += 1.1f) {
            Line(kCrossingFrom, kCrossingTo, offset, 0.55f, kWhitePaint);
            Line(length_ - kCrossingTo, length_ - kCrossingFrom, offset, 0.55f, kWhitePaint);
        }
    }

private:
    /// The road is flat from kerb to kerb, even where the land is not.
    Vec3 OnRoad(Vec2 centre, Vec2 right, float offset) const {
        const float half = way_.HalfWidth();
        // Only the two kerb points take their height from the land; the rest is blended, so offset
        // 0 lies halfway between them.
        return Lerp(land_.Drape(centre - right * half, kLift), land_.Drape(centre + right * half, kLift),
                    InverseLerp(-half, half, offset));
    }

    void Line(float from, float to, float offset, float width, Color color) {
        // The second path, one unit to the side, supplies the sideways direction at each point, so
        // both paths must match point for point.
        const Path2 centre = way_.centre.Slice(from, to, 0.2f), side = Offset(centre, 1.f);
        const auto edge = [&](size_t i, float by) {
            return OnRoad(centre.Points()[i], side.Points()[i] - centre.Points()[i], offset + by);
        };
        for (size_t i = 0; i + 1 < centre.Points().size(); ++i)
            Patch(edge(i, -width / 2.f), edge(i + 1, -width / 2.f), edge(i + 1, width / 2.f), edge(i, width / 2.f),
                  color);
    }

    /// A manhole and a repair or two.
    void Wear() {
        // Seeding from the way's ends repeats the same wear in each sketch that paints this way,
        // so pieces split between chunks line up. Keep the draws independent of the chunk.
        Random random(std::uint64_t(way_.from * 1000 + way_.to));
        const auto somewhere = [&] { return random.Range(8.f, length_ - 14.f); };
        for (int i = random.Range(0, 3); i > 0; --i) {
            const float from = somewhere();
            Line(from, from + random.Range(2.f, 6.f), random.Range(2.6f, 3.6f), random.Range(1.2f, 2.2f),
                 kRepair.Shaded(random.Range(0.95f, 1.22f)));
        }
        const float at = somewhere();
        MeshBuilder::Points lid;
        const Vec2 along = way_.centre.DirectionAt(at);
        for (const Vec2 rim : Ellipse(Vec2(0.42f), 8))
            lid.push_back(OnRoad(way_.centre.At(at) + along * rim.y, RightOf(along), way_.HalfWidth() - 1.2f + rim.x));
        if (sketch_.InChunk(way_.centre.At(at))) sketch_.paint.Use({Surface::Slabs, Color::Hex(0x5e5a58)}).Polygon(lid);
    }

    void TopKerbs() {
        for (const Path2& outer : {way_.kerb, Path2(way_.cornerKerb)}) {
            const Path2 inner = Offset(outer, 0.28f);
            const auto at = [&](const Path2& line, size_t i) {
                return land_.Drape(line.Points()[i], kKerbHeight + 0.01f);
            };
            for (size_t i = 0; i + 1 < outer.Points().size(); ++i)
                Patch(at(outer, i), at(outer, i + 1), at(inner, i + 1), at(inner, i), kKerbstone);
        }
    }

    void Patch(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Color color) {
        // The midpoint of the diagonal decides for the whole quad, which is never cut at a chunk's
        // edge.
        if (!sketch_.InChunk(OnPlan(a + c) / 2.f)) return;
        CityMesh& mesh = sketch_.paint.Use({Surface::Asphalt, color});
        mesh.pen.uv = {0, 0, Distance(a, d) / 4.f, Distance(a, b) / 4.f};
        mesh.Quad(a, b, c, d);
    }

    Sketch& sketch_;
    const Land& land_;
    const Way& way_;
    float length_;
};

}  // namespace

void PaintRoads(Scenery& scenery) {
    // The way is captured by reference, so the layout's ways must stay in place until the callback
    // has run.
    for (const Way& way : scenery.layout.streets.ways)
        scenery.AddAlong(way.kerb, kReach, [&way](Sketch& sketch) { RoadPainter(sketch, way).Paint(); });
}

}  // namespace content::city
