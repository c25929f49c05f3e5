#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

/// A handle to a node of a JSON tree. Copies share the node, so a child that is kept stays the very object in its tree.
///
/// Reads are lenient and create nothing: a missing key, or a value of the wrong type, gives the fallback. Writing below
/// a missing key creates the objects on the way:
///
///     const int money = player["money"].AsInt();
///     player["stats"]["spent"].Set("value", 300);
class Json {
public:
    enum class Kind { Missing, Null, Bool, Number, Text, Array, Object };

    /// Deeper documents are refused, so that no input can exhaust the stack.
    static constexpr int kMaxDepth = 64;

    /// No node. Writing below it makes it a new object or array.
    Json() = default;
    Json(std::same_as<bool> auto value) : Json(FromBool(value)) {}
    Json(int value) : Json(double(value)) {}
    Json(std::int64_t value) : Json(double(value)) {}
    Json(float value);
    Json(double value);
    Json(std::string text);
    Json(std::string_view text) : Json(std::string(text)) {}
    Json(const char* text) : Json(std::string(text)) {}
    static Json Null();
    static Json Object(std::initializer_list<std::pair<std::string, Json>> members = {});
    static Json Array(std::initializer_list<Json> items = {});

    Json(const Json&) = default;
    Json(Json&&) = default;
    /// Points this handle at another node. `json["key"] = value` does not compile: write `json.Set("key", value)`.
    Json& operator=(const Json&) & = default;
    Json& operator=(Json&&) & = default;

    /// A missing node when the text is not JSON; `error` then says why. Comments are skipped.
    static Json Parse(std::string_view text, std::string* error = nullptr);
    /// Compact text. Whole numbers print without a point, and a missing node or a number that is not finite as null.
    std::string ToText() const;
    Json DeepCopy() const;

    Kind Type() const;
    /// Neither missing nor null.
    bool Exists() const { return Type() > Kind::Null; }
    bool IsBool() const { return Type() == Kind::Bool; }
    bool IsNumber() const { return Type() == Kind::Number; }
    bool IsText() const { return Type() == Kind::Text; }
    bool IsArray() const { return Type() == Kind::Array; }
    bool IsObject() const { return Type() == Kind::Object; }

    bool AsBool(bool fallback = false) const;
    /// Cut towards zero and held within the range of the type.
    int AsInt(int fallback = 0) const;
    std::int64_t AsInt64(std::int64_t fallback = 0) const;
    float AsFloat(float fallback = 0.f) const;
    double AsDouble(double fallback = 0.0) const;
    std::string AsText(std::string_view fallback = {}) const;
    /// This node as an object or array, put in place first if it is missing or of another type.
    Json AsObject();
    Json AsArray();

    /// Members of an object or items of an array.
    int Count() const;
    bool Has(std::string_view key) const;
    Json operator[](std::string_view key) const;
    /// By position, in an array or an object; missing when out of range. Keys keep the order they were added in, except
    /// that a key added after removals takes the position that was freed last.
    Json At(int position) const;
    std::string KeyAt(int position) const;
    /// Snapshots, so the tree may change during a loop over them.
    std::vector<std::string> Keys() const;
    std::vector<Json> Items() const;
    std::vector<std::pair<std::string, Json>> Members() const;

    /// Adopts `value` without a copy. A key that exists keeps its position.
    void Set(std::string_view key, Json value);
    void Append(Json value);
    /// False when there was nothing to remove.
    bool Remove(std::string_view key);
    bool RemoveAt(int position);

    /// Whether both name one node, rather than equal ones.
    bool SameNode(const Json& other) const;
    /// By value, whatever the order of keys. Two missing nodes are equal.
    bool operator==(const Json& other) const;

private:
    struct Node;
    struct Place;
    class Builder;

    static Json FromBool(bool value);
    static Json Make(Kind kind);
    const Node* Find() const;
    std::shared_ptr<Node> Share() const;
    Node& Become(Kind kind);

    std::shared_ptr<Node> node_;
    std::shared_ptr<Place> place_;  ///< for a missing key: where a write will create it
};

}  // namespace engine
