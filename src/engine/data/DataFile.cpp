/*
 * Turns JSON text into typed values and throws at the first one that is not as expected. Parse
 * wraps the root in a node, and each step down by key or index makes a new node that carries its
 * value, the file's name and the path so far. The typed readers check kind and range through
 * Require and Fail, which is how a DataError can say where the value stands. The ReadData
 * overloads build on those readers, and the templates in the header pick among them by the type of
 * the field.
 */
#include "engine/data/DataFile.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/platform/Files.h"
#include "engine/platform/Paths.h"

namespace engine {

namespace {

// Words for a value in an error message. A text of 40 bytes is still shown whole; from 41 on only
// its kind is named, so a large list can't flood the message.
std::string Describe(const Json& value) {
    constexpr std::size_t kLongest = 40;
    if (value.Type() == Json::Kind::Missing) return "nothing";
    const std::string text = value.ToText();
    if (text.size() <= kLongest) return text;
    return value.IsObject() ? "an object" : value.IsArray() ? "a list" : "a long text";
}

template <class Vector>
Vector ReadVector(const DataNode& node, std::string_view expected) {
    // The length must match exactly: [1, 2, 3] is refused for a Vec2. Each component is then read
    // through At, so a bad one is reported at its own index.
    node.Require(node.Raw().IsArray() && node.Raw().Count() == Vector::length(), expected);
    Vector vector;
    for (int i = 0; i < Vector::length(); ++i) vector[i] = node.At(i).Float();
    return vector;
}

/// The items of a list of [time, ...] keys.
std::vector<DataNode> KeysInOrder(const DataNode& node) {
    std::vector<DataNode> keys = node.Items();
    for (std::size_t i = 1; i < keys.size(); ++i) {
        // Strictly later, so two keys at the same time are refused as well. The later key of the
        // pair is the one named in the error.
        keys[i].Require(keys[i].At(0).Float() > keys[i - 1].At(0).Float(), "a later time than the key before");
    }
    return keys;
}

std::vector<Vec2> Points(const DataNode& node) {
    std::vector<Vec2> points;
    for (const DataNode& key : KeysInOrder(node)) points.push_back(ReadVector<Vec2>(key, "[time, value]"));
    return points;
}

}  // namespace

DataNode DataNode::operator[](std::string_view key) const {
    // A missing value passes, so a chain through absent keys gives a missing node with its full
    // path. The typed read at the end of the chain is what throws.
    Require(!Exists() || value_.IsObject(), "an object");
    // "radius" below "wheels[2]" becomes "wheels[2].radius"; below the root it has no leading dot.
    return {value_[key], file_, path_.empty() ? std::string(key) : fmt::format("{}.{}", path_, key)};
}

DataNode DataNode::At(int index) const {
    Require(!Exists() || value_.IsArray(), "a list");
    return {value_.At(index), file_, fmt::format("{}[{}]", path_, index)};
}

bool DataNode::Bool() const {
    Require(value_.IsBool(), "true or false");
    return value_.AsBool();
}

double DataNode::Number(std::string_view expected) const {
    Require(value_.IsNumber(), expected);
    return value_.AsDouble();
}

int DataNode::Int() const {
    return Int(-int(kLargestNumber), int(kLargestNumber));
}

int DataNode::Int(int lowest, int highest) const {
    // A caller can narrow the range but can't widen it past kLargestNumber.
    lowest = std::max(lowest, -int(kLargestNumber));
    highest = std::min(highest, int(kLargestNumber));
    const double value = Number("a whole number");
    // 2.5 is refused, while 3.0 reads as 3. Infinity equals its own rounding, but the range check
    // below stops it and so keeps the cast to int defined.
    Require(value == std::round(value), "a whole number");
    if (value < lowest || value > highest) Fail(fmt::format("a whole number from {} to {}", lowest, highest));
    return int(value);
}

float DataNode::Float() const {
    return Float(-float(kLargestNumber), float(kLargestNumber));
}

float DataNode::Float(float lowest, float highest) const {
    lowest = std::max(lowest, -float(kLargestNumber));
    highest = std::min(highest, float(kLargestNumber));
    const double value = Number("a number");
    // Written as a negated "within" because every comparison with NaN is false; the test "below or
    // above" would let NaN through.
    if (!(value >= lowest && value <= highest)) Fail(fmt::format("a number from {} to {}", lowest, highest));
    return float(value);
}

float DataNode::Positive() const {
    const float value = Float();
    // Checked after narrowing to float, so a tiny number such as 1e-60, which becomes zero as a
    // float, is refused too.
    Require(value > 0, "a number above zero");
    return value;
}

std::string DataNode::Text() const {
    Require(value_.IsText(), "a text");
    return value_.AsText();
}

int DataNode::Choice(const std::vector<std::string_view>& choices) const {
    const auto found = std::ranges::find(choices, value_.AsText());
    // The separator closes one quote and opens the next, which gives: one of "front", "rear".
    if (!value_.IsText() || found == choices.end()) Fail(fmt::format("one of \"{}\"", fmt::join(choices, "\", \"")));
    return int(found - choices.begin());
}

std::vector<DataNode> DataNode::Items() const {
    Require(value_.IsArray(), "a list");
    std::vector<DataNode> items;
    for (int i = 0; i < value_.Count(); ++i) items.push_back(At(i));
    return items;
}

std::vector<std::pair<std::string, DataNode>> DataNode::Members() const {
    Require(value_.IsObject(), "an object");
    std::vector<std::pair<std::string, DataNode>> members;
    // Going through operator[] gives each member its own path for later errors.
    for (const std::string& key : value_.Keys()) members.emplace_back(key, (*this)[key]);
    return members;
}

void DataNode::RequireKeys(std::span<const std::string_view> keys, std::string_view what) const {
    // Fails on the child and not on this node, so the error's path ends in the absent key. The
    // first absent key ends the check.
    for (const std::string_view key : keys)
        if (!Has(key)) (*this)[key].Fail(what);
}

void DataNode::Fail(std::string_view expected) const {
    const std::string where = path_.empty() ? file_ : file_ + ": " + path_;
    throw DataError(fmt::format("{}: expected {}, found {}", where, expected, Describe(value_)));
}

void ReadData(const DataNode& node, bool& value) {
    value = node.Bool();
}

void ReadData(const DataNode& node, int& value) {
    value = node.Int();
}

void ReadData(const DataNode& node, float& value) {
    value = node.Float();
}

void ReadData(const DataNode& node, std::string& value) {
    value = node.Text();
}

void ReadData(const DataNode& node, Vec2& value) {
    value = ReadVector<Vec2>(node, "[x, y]");
}

void ReadData(const DataNode& node, Vec3& value) {
    value = ReadVector<Vec3>(node, "[x, y, z]");
}

void ReadData(const DataNode& node, Vec4& value) {
    value = ReadVector<Vec4>(node, "[x, y, z, w]");
}

void ReadData(const DataNode& node, Color& value) {
    constexpr std::string_view kExpected = "a colour such as \"#FF8800\" or [r, g, b]";
    if (node.Raw().IsText()) {
        const std::optional<Color> color = Color::FromHtml(node.Text());
        // Require throws when there is no colour, so the dereference below is reached only with a
        // value.
        node.Require(color.has_value(), kExpected);
        value = *color;
        return;
    }
    // Four channels include alpha; anything else must be exactly three and gets alpha 1, so [1,
    // 0.5, 0] becomes (1, 0.5, 0, 1).
    const Vec4 channels =
        node.Raw().Count() == 4 ? ReadVector<Vec4>(node, kExpected) : Vec4(ReadVector<Vec3>(node, kExpected), 1.f);
    value = {channels.x, channels.y, channels.z, channels.w};
}

void ReadData(const DataNode& node, Curve& value) {
    if (node.Raw().IsNumber()) {
        value = Curve::Constant(node.Float());
    } else if (node.Raw().IsObject()) {
        value = Curve::Smooth(Points(node["smooth"]));
    } else if (node.Raw().At(0).Count() != 4) {
        value = Curve::Linear(Points(node));
    } else {
        // Four entries in the first key choose this form for the whole list, so a later key of
        // only two fails in ReadVector.
        value = {};
        for (const DataNode& item : KeysInOrder(node)) {
            const Vec4 key = ReadVector<Vec4>(item, "[time, value, inTangent, outTangent]");
            value.keys.push_back({key.x, key.y, key.z, key.w});
        }
    }
}

void ReadData(const DataNode& node, Gradient& value) {
    value = {};
    // The colour is read by the Color overload, so a key may hold it as text or as a list of
    // channels.
    for (const DataNode& key : KeysInOrder(node)) value.keys.push_back({key.At(0).Float(), key.At(1).As<Color>()});
}

DataNode DataFile::Load(std::string_view path) {
    const Files::ReadResult file = Files::Read(Paths::Assets() / path);
    if (!file.Ok()) throw DataError(fmt::format("{}: {}", path, file.error));
    return Parse(file.bytes, std::string(path));
}

DataNode DataFile::Parse(std::string_view text, std::string name) {
    std::string error;
    Json root = Json::Parse(text, &error);
    // Failure is told by the error text, not by the root, so it has to be checked before the root
    // is handed out.
    if (!error.empty()) throw DataError(fmt::format("{}: {}", name, error));
    return {std::move(root), std::move(name)};
}

}  // namespace engine
