#pragma once

#include <initializer_list>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/data/Json.h"
#include "engine/math/Color.h"
#include "engine/math/Curve.h"

namespace engine {

/// `cars/hatch.json: wheels[2].radius: expected a number, found "big"`
class DataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The most that a number without a range of its own may be, either way: far beyond any sensible price, distance or
/// count, yet small enough that no loop or allocation over it runs away.
inline constexpr double kLargestNumber = 1e7;

namespace detail {
template <class T>
struct ComponentOf {
    using type = T;
};
template <glm::length_t kLength, class T, glm::qualifier kQualifier>
struct ComponentOf<glm::vec<kLength, T, kQualifier>> {
    using type = T;
};
}  // namespace detail

/// A field with the range that its data may hold: a number, or a vector whose every component is in the range. It
/// reads and assigns as its value; `sun->z` reaches a vector's components.
template <class T, auto kLowest, auto kHighest>
class InRange {
public:
    using Component = typename detail::ComponentOf<T>::type;
    static_assert(std::is_arithmetic_v<Component> && kLowest <= kHighest);
    static constexpr Component lowest = Component(kLowest), highest = Component(kHighest);

    constexpr InRange() = default;
    constexpr InRange(T value) : value_(value) {}
    constexpr operator T() const { return value_; }
    constexpr const T* operator->() const { return &value_; }

private:
    T value_{};
};

/// A value in a designer's data file. Unlike Json it is strict: whatever is not as expected throws a DataError.
///
///     const DataNode car = DataFile::Load("cars/hatch.json");
///     const float mass = car["mass"].Float();                 // required
///     const Color paint = car["paint"].Or(kWhite);            // optional
///     car.Read("gears", settings.gears);                      // required, typed by the field
///     car.ReadOptional("drag", settings.drag);                // keeps the field's default when absent
///     const auto drive = car["drive"].Enum<Drive>({{"front", Drive::Front}, {"rear", Drive::Rear}});
///     for (const DataNode& wheel : car["wheels"].Items()) ...
///
/// To read a type of your own, or lists of it, declare `void ReadData(const DataNode&, YourType&)` beside it.
///
/// Every number is checked as it is read. One without a range of its own may be at most kLargestNumber either way; give
/// a field its own range where it is declared, and the reader checks it:
///
///     InRange<float, 50.f, 60'000.f> mass = 1200.f;  ///< kg
///     node.Read("mass", settings.mass);               // "expected a number from 50 to 60000"
///
/// or where a number is read into an expression, `node["mass"].Float(50.f, 60'000.f)`. A name that points into another
/// list is checked at load as well: `file.RequireKeys({"sparks", "dust"}, "a particle set")`, or
/// `node.Choice(names)` for the name itself.
class DataNode {
public:
    DataNode(Json value, std::string file, std::string path = {})
        : value_(std::move(value)), file_(std::move(file)), path_(std::move(path)) {}

    /// A missing key is only an error once it is read, and so is every key below it.
    DataNode operator[](std::string_view key) const;
    DataNode At(int index) const;
    bool Exists() const { return value_.Exists(); }
    bool Has(std::string_view key) const { return value_[key].Exists(); }

    template <class T>
    T As() const {
        T value{};
        ReadData(*this, value);
        return value;
    }
    template <class T>
    T Or(T fallback) const {
        if (Exists()) ReadData(*this, fallback);
        return fallback;
    }
    std::string Or(const char* fallback) const { return Or(std::string(fallback)); }
    template <class T>
    void Read(std::string_view key, T& field) const {
        ReadData((*this)[key], field);
    }
    template <class T>
    void ReadOptional(std::string_view key, T& field) const {
        if (const DataNode child = (*this)[key]; child.Exists()) ReadData(child, field);
    }

    bool Bool() const;
    int Int() const;
    int Int(int lowest, int highest) const;
    float Float() const;
    float Float(float lowest, float highest) const;
    /// A number above zero.
    float Positive() const;
    std::string Text() const;

    template <class E>
    E Enum(std::initializer_list<std::pair<std::string_view, E>> names) const {
        std::vector<std::string_view> choices;
        for (const auto& name : names) choices.push_back(name.first);
        return names.begin()[Choice(choices)].second;
    }
    /// The position of this text among the choices.
    int Choice(const std::vector<std::string_view>& choices) const;

    std::vector<DataNode> Items() const;
    /// None when the list is absent.
    std::vector<DataNode> OptionalItems() const { return Exists() ? Items() : std::vector<DataNode>{}; }
    std::vector<std::pair<std::string, DataNode>> Members() const;
    template <class T>
    std::vector<T> List() const {
        return As<std::vector<T>>();
    }

    /// Each of these keys must be present: the names that the code or another file refers to. `what` says what each
    /// one names.
    void RequireKeys(std::span<const std::string_view> keys, std::string_view what) const;
    void RequireKeys(std::initializer_list<std::string_view> keys, std::string_view what) const {
        RequireKeys(std::span(keys.begin(), keys.size()), what);
    }

    /// For checks of your own: `node.Fail("the name of a street")`.
    [[noreturn]] void Fail(std::string_view expected) const;
    void Require(bool holds, std::string_view expected) const {
        if (!holds) Fail(expected);
    }
    const Json& Raw() const { return value_; }

private:
    double Number(std::string_view expected) const;

    Json value_;
    std::string file_;
    std::string path_;
};

void ReadData(const DataNode& node, bool& value);
void ReadData(const DataNode& node, int& value);
void ReadData(const DataNode& node, float& value);
void ReadData(const DataNode& node, std::string& value);
/// [x, y], [x, y, z] and [x, y, z, w]
void ReadData(const DataNode& node, Vec2& value);
void ReadData(const DataNode& node, Vec3& value);
void ReadData(const DataNode& node, Vec4& value);
/// "#RRGGBB", "#RRGGBBAA", or [r, g, b] and [r, g, b, a] in 0..1
void ReadData(const DataNode& node, Color& value);
/// A constant; [[time, value], ...] for straight lines; {"smooth": [[time, value], ...]}; or
/// [[time, value, inTangent, outTangent], ...]
void ReadData(const DataNode& node, Curve& value);
/// [[time, colour], ...]
void ReadData(const DataNode& node, Gradient& value);

template <class T, auto kLowest, auto kHighest>
void ReadData(const DataNode& node, InRange<T, kLowest, kHighest>& field) {
    using Field = InRange<T, kLowest, kHighest>;
    if constexpr (std::is_integral_v<T>) {
        field = T(node.Int(int(Field::lowest), int(Field::highest)));
    } else if constexpr (std::is_floating_point_v<T>) {
        field = T(node.Float(float(Field::lowest), float(Field::highest)));
    } else {
        T vector = node.As<T>();
        for (int i = 0; i < vector.length(); ++i)
            vector[i] = node.At(i).Float(float(Field::lowest), float(Field::highest));
        field = vector;
    }
}

template <class T>
void ReadData(const DataNode& node, std::vector<T>& list) {
    list.clear();
    for (const DataNode& item : node.Items()) list.push_back(item.As<T>());
}

namespace DataFile {

/// Reads a file below the assets folder, such as "cars/hatch.json". It may hold // comments.
DataNode Load(std::string_view path);
/// The same from text; `name` stands for the file in errors.
DataNode Parse(std::string_view text, std::string name);

}  // namespace DataFile

}  // namespace engine

/// Reads each named field of `object` from the key of the same name, so that each name is written once:
///
///     TARVANE_READ_FIELDS(camera, tuning, fieldOfView, distance, minZoom);  // camera.Read("fieldOfView", ...) ...
///     TARVANE_READ_OPTIONAL_FIELDS(node, glazing, sill, header);            // keeps the defaults of absent keys
///
/// `node` and `object` are evaluated once for each field.
#define TARVANE_READ_FIELDS(node, object, ...) TARVANE_DATA_EXPAND(TARVANE_DATA_EACH(Read, node, object, __VA_ARGS__))
#define TARVANE_READ_OPTIONAL_FIELDS(node, object, ...) \
    TARVANE_DATA_EXPAND(TARVANE_DATA_EACH(ReadOptional, node, object, __VA_ARGS__))

// The list is walked by rescanning: each rescan reads one more field, and the nested expansions below rescan far more
// often than any reader has fields (thirty were tried).
#define TARVANE_DATA_EACH(read, node, object, field, ...) \
    (node).read(#field, (object).field);                  \
    __VA_OPT__(TARVANE_DATA_AGAIN TARVANE_DATA_PARENS(read, node, object, __VA_ARGS__))
#define TARVANE_DATA_AGAIN() TARVANE_DATA_EACH
#define TARVANE_DATA_PARENS ()
#define TARVANE_DATA_EXPAND(...) TARVANE_DATA_EXPAND9(TARVANE_DATA_EXPAND9(TARVANE_DATA_EXPAND9(__VA_ARGS__)))
#define TARVANE_DATA_EXPAND9(...) TARVANE_DATA_EXPAND3(TARVANE_DATA_EXPAND3(TARVANE_DATA_EXPAND3(__VA_ARGS__)))
#define TARVANE_DATA_EXPAND3(...) TARVANE_DATA_EXPAND1(TARVANE_DATA_EXPAND1(TARVANE_DATA_EXPAND1(__VA_ARGS__)))
#define TARVANE_DATA_EXPAND1(...) __VA_ARGS__
