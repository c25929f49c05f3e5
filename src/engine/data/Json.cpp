/*
 * Keeps JSON as a tree of shared nodes, reached through light handles. A handle holds a node, or
 * the place where a missing one would go, or neither. Reads resolve it through Find and Share and
 * leave the tree alone; writes go through Become, which makes the missing node and has the parent
 * store it, up the chain as far as needed. Parse feeds a Builder from the library's events, and
 * ToText walks the nodes recursively.
 */
#include "engine/data/Json.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include <fmt/format.h>

namespace engine {

// One type serves every kind, and the fields a kind does not use keep their defaults. In an
// object, each slot is either live, with its index in slotOfKey, or freed, with a null value and
// its index in freedSlots. An array leaves both of those empty.
struct Json::Node {
    struct Slot {
        std::string key;
        std::shared_ptr<Node> value;  ///< null in a freed slot
    };

    Kind kind = Kind::Null;
    double number = 0;  ///< 1 or 0 in a bool
    std::string text;
    std::vector<Slot> slots;
    std::map<std::string, std::size_t, std::less<>> slotOfKey;
    std::vector<std::size_t> freedSlots;

    // Positions count live slots only. Without freed slots the position is the index; otherwise
    // the slots must be walked. With slot 1 of three freed, position 1 is slot 2.
    const Slot* SlotAt(int position) const {
        if (position < 0 || position >= Count()) return nullptr;
        if (freedSlots.empty()) return &slots[position];
        for (const Slot& slot : slots)
            if (slot.value && position-- == 0) return &slot;
        return nullptr;
    }

    int Count() const { return int(slots.size() - freedSlots.size()); }

    std::shared_ptr<Node> Child(std::string_view key) const {
        const auto found = slotOfKey.find(key);
        return found == slotOfKey.end() ? nullptr : slots[found->second].value;
    }

    void Print(std::string& out, int depth) const;
};

// The parent may itself be missing and have a place of its own, so a path of several missing keys
// forms a chain of these.
struct Json::Place {
    Json parent;
    std::string key;
};

/// Grows a tree from the parser's events.
class Json::Builder {
public:
    using Parser = nlohmann::json;

    Json root;
    std::string error;

    bool null() { return Add(Null()); }
    bool boolean(bool value) { return Add(value); }
    bool number_integer(Parser::number_integer_t value) { return Add(double(value)); }
    bool number_unsigned(Parser::number_unsigned_t value) { return Add(double(value)); }
    bool number_float(double value, const std::string&) { return Add(value); }
    bool string(std::string& value) { return Add(std::move(value)); }
    bool binary(Parser::binary_t&) { return false; }
    bool start_object(std::size_t) { return Open(Object()); }
    bool start_array(std::size_t) { return Open(Array()); }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }
    // One pending key is enough for all depths, because Open stores a container under its key
    // before any key inside it arrives.
    bool key(std::string& key) {
        key_ = std::move(key);
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const Parser::exception& exception) {
        const std::string_view message = exception.what();
        error = message.substr(message.find("] ") + 2);  // without the library's error code
        return false;
    }

private:
    bool Add(Json value) {
        if (open_.empty()) {
            root = std::move(value);
        } else if (open_.back().IsObject()) {
            // A repeated key replaces the earlier value but keeps its position.
            open_.back().Set(key_, std::move(value));
        } else {
            open_.back().Append(std::move(value));
        }
        return true;
    }
    // Returning false stops the parser at once, so the error set here is the one that Parse
    // reports.
    bool Open(const Json& container) {
        if (open_.size() == kMaxDepth) {
            error = fmt::format("nested deeper than {} levels", kMaxDepth);
            return false;
        }
        // Must come before the push, or the container would be added to itself. The handle on the
        // stack shares the node now in the tree, so what is added later shows up there.
        Add(container);
        open_.push_back(container);
        return true;
    }
    bool Close() {
        open_.pop_back();
        return true;
    }

    std::vector<Json> open_;
    std::string key_;
};

namespace {

/// The double that prints as this float does: 0.1f becomes 0.1, not 0.10000000149.
double WidenAsWritten(float value) {
    char digits[32];
    const char* end = std::to_chars(std::begin(digits), std::end(digits), value).ptr;
    double wide = value;
    std::from_chars(digits, end, wide);
    // The comparison fails for NaN, which equals nothing, and plain widening then takes over.
    return float(wide) == value ? wide : double(value);
}

std::string Quoted(const std::string& text) {
    // Invalid UTF-8 becomes the replacement character; the library's default would be to throw.
    // Other non-ASCII text is written as it is, not escaped.
    return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// Converting a double that is out of range to an integer is undefined, so the limits are tested
// first. The test needs >= because the largest int64 rounds up to 2^63 as a double, which no
// longer fits. NaN fails both comparisons and gives 0.
template <class Integer>
Integer Saturated(double value) {
    using Limits = std::numeric_limits<Integer>;
    if (value >= double(Limits::max())) return Limits::max();
    if (value <= double(Limits::min())) return Limits::min();
    return std::isnan(value) ? 0 : Integer(value);
}

}  // namespace

void Json::Node::Print(std::string& out, int depth) const {
    switch (kind) {
        case Kind::Missing:
        case Kind::Null: out += "null"; return;
        case Kind::Bool: out += number != 0 ? "true" : "false"; return;
        // Adding 0.0 turns negative zero into plain zero, so "-0" is not printed.
        case Kind::Number: out += std::isfinite(number) ? fmt::format("{}", number + 0.0) : "null"; return;
        case Kind::Text: out += Quoted(text); return;
        case Kind::Array:
        case Kind::Object: break;
    }
    // Twice the limit, so that whatever was read can still be printed inside another document.
    if (depth == 2 * kMaxDepth) throw std::length_error("a JSON tree is nested too deeply, or contains itself");

    const bool object = kind == Kind::Object;
    out += object ? '{' : '[';
    const char* separator = "";
    for (const Slot& slot : slots) {
        // Skipped before the separator is taken, so a freed slot leaves no stray comma.
        if (!slot.value) continue;
        out += std::exchange(separator, ",");
        if (object) out += Quoted(slot.key) + ':';
        slot.value->Print(out, depth + 1);
    }
    out += object ? '}' : ']';
}

Json Json::Make(Kind kind) {
    Json json;
    json.node_ = std::make_shared<Node>();
    json.node_->kind = kind;
    return json;
}

Json Json::FromBool(bool value) {
    Json json = Make(Kind::Bool);
    json.node_->number = value;
    return json;
}

Json::Json(float value) : Json(WidenAsWritten(value)) {}

Json::Json(double value) : Json(Make(Kind::Number)) {
    node_->number = value;
}

Json::Json(std::string text) : Json(Make(Kind::Text)) {
    node_->text = std::move(text);
}

Json Json::Null() {
    return Make(Kind::Null);
}

Json Json::Object(std::initializer_list<std::pair<std::string, Json>> members) {
    Json object = Make(Kind::Object);
    for (const auto& [key, value] : members) object.Set(key, value);
    return object;
}

Json Json::Array(std::initializer_list<Json> items) {
    Json array = Make(Kind::Array);
    for (const Json& item : items) array.Append(item);
    return array;
}

// A tree that was only partly built is dropped on failure. `error` is written only then, so after
// a success it still holds whatever the caller had in it.
Json Json::Parse(std::string_view text, std::string* error) {
    Builder builder;
    constexpr bool kWholeText = true, kSkipComments = true;
    if (nlohmann::json::sax_parse(text, &builder, nlohmann::json::input_format_t::json, kWholeText, kSkipComments)) {
        return builder.root;
    }
    if (error) *error = builder.error;
    return {};
}

std::string Json::ToText() const {
    const Node* node = Find();
    if (!node) return "null";
    std::string text;
    node->Print(text, 0);
    return text;
}

Json Json::DeepCopy() const {
    const Node* node = Find();
    if (!node) return {};
    Json copy;
    // This copies one level, whose slots still share their children with the original; the loop
    // then gives each slot its own copy. Freed slots stay null, so the copied slot indexes remain
    // right.
    copy.node_ = std::make_shared<Node>(*node);
    for (Node::Slot& slot : copy.node_->slots) {
        Json child;
        child.node_ = slot.value;
        slot.value = child.DeepCopy().node_;
    }
    return copy;
}

// The pointer owns nothing. For a handle with only a place, the parent's slot keeps the node
// alive, so use the pointer before anything removes or replaces that key.
const Json::Node* Json::Find() const {
    return node_ ? node_.get() : Share().get();
}

std::shared_ptr<Json::Node> Json::Share() const {
    if (node_ || !place_) return node_;
    // Another handle may have created the key since this one was taken.
    const Node* parent = place_->parent.Find();
    return parent ? parent->Child(place_->key) : nullptr;
}

// Every write passes through here. In player["stats"]["spent"].Set("value", 300) with both keys
// missing, the handle for "spent" makes its node and calls Set on the handle for "stats", which
// does the same on player.
Json::Node& Json::Become(Kind kind) {
    // Looks again first, so that a node created through another handle is used rather than
    // replaced.
    node_ = Share();
    if (!node_) {
        node_ = Make(kind).node_;
        if (place_) place_->parent.Set(place_->key, *this);
    }
    // From now on the handle follows its node, not the key: if the key is removed, the handle
    // keeps the detached node.
    place_.reset();
    // Overwritten in place, so the parent's slot and all other handles see the change. The old
    // content is lost: setting a key on an array empties it and makes it an object.
    if (node_->kind != kind) *node_ = Node{.kind = kind};
    return *node_;
}

Json::Kind Json::Type() const {
    const Node* node = Find();
    return node ? node->kind : Kind::Missing;
}

bool Json::AsBool(bool fallback) const {
    return IsBool() ? Find()->number != 0 : fallback;
}

int Json::AsInt(int fallback) const {
    return IsNumber() ? Saturated<int>(Find()->number) : fallback;
}

std::int64_t Json::AsInt64(std::int64_t fallback) const {
    return IsNumber() ? Saturated<std::int64_t>(Find()->number) : fallback;
}

float Json::AsFloat(float fallback) const {
    constexpr double kLargest = std::numeric_limits<float>::max();
    // The clamp also turns an infinity into the largest finite float of its sign.
    return IsNumber() ? float(std::clamp(Find()->number, -kLargest, kLargest)) : fallback;
}

double Json::AsDouble(double fallback) const {
    return IsNumber() ? Find()->number : fallback;
}

std::string Json::AsText(std::string_view fallback) const {
    return IsText() ? Find()->text : std::string(fallback);
}

Json Json::AsObject() {
    Become(Kind::Object);
    return *this;
}

Json Json::AsArray() {
    Become(Kind::Array);
    return *this;
}

int Json::Count() const {
    const Node* node = Find();
    return node ? node->Count() : 0;
}

// True for a key whose value is null, where Exists() on the child is false.
bool Json::Has(std::string_view key) const {
    const Node* node = Find();
    return node && node->slotOfKey.contains(key);
}

Json Json::operator[](std::string_view key) const {
    Json child;
    if (const Node* node = Find()) child.node_ = node->Child(key);
    // The place holds a copy of this handle, so the parent node outlives the caller's own handle.
    if (!child.node_) child.place_ = std::make_shared<Place>(*this, std::string(key));
    return child;
}

// Unlike operator[], an out-of-range result remembers no place: writing to it makes a node that
// belongs to no tree.
Json Json::At(int position) const {
    const Node* node = Find();
    const Node::Slot* slot = node ? node->SlotAt(position) : nullptr;
    Json child;
    if (slot) child.node_ = slot->value;
    return child;
}

std::string Json::KeyAt(int position) const {
    const Node* node = Find();
    const Node::Slot* slot = node ? node->SlotAt(position) : nullptr;
    return slot ? slot->key : std::string();
}

// The list is a snapshot, but its handles share the nodes, so writing through them changes the
// tree.
std::vector<std::pair<std::string, Json>> Json::Members() const {
    std::vector<std::pair<std::string, Json>> members;
    if (!IsObject()) return members;
    for (const Node::Slot& slot : Find()->slots)
        if (slot.value) members.emplace_back(slot.key, Json()).second.node_ = slot.value;
    return members;
}

std::vector<std::string> Json::Keys() const {
    std::vector<std::string> keys;
    for (auto& member : Members()) keys.push_back(std::move(member.first));
    return keys;
}

std::vector<Json> Json::Items() const {
    std::vector<Json> items;
    if (const Node* node = Find()) {
        for (const Node::Slot& slot : node->slots)
            if (slot.value) items.emplace_back().node_ = slot.value;
    }
    return items;
}

void Json::Set(std::string_view key, Json value) {
    // Resolved before Become, which may create the very node that `value` names. With "a" missing,
    // root["a"].Set("k", root["a"]) thus stores null under "k"; in the other order "a" would
    // contain itself.
    std::shared_ptr<Node> child = value.Share();
    if (!child) child = Null().node_;

    Node& object = Become(Kind::Object);
    if (const auto found = object.slotOfKey.find(key); found != object.slotOfKey.end()) {
        object.slots[found->second].value = std::move(child);
        return;
    }
    std::size_t slot = object.slots.size();
    if (object.freedSlots.empty()) {
        object.slots.emplace_back();
    } else {
        // After a, b and c, removing b and adding d gives a, d, c.
        slot = object.freedSlots.back();
        object.freedSlots.pop_back();
    }
    object.slots[slot] = {std::string(key), std::move(child)};
    object.slotOfKey.emplace(key, slot);
}

// As in Set, the value is resolved before this node changes. A node of another kind is emptied and
// becomes an array.
void Json::Append(Json value) {
    const std::shared_ptr<Node> item = value.Share();
    Become(Kind::Array).slots.push_back({{}, item ? item : Null().node_});
}

bool Json::Remove(std::string_view key) {
    const std::shared_ptr<Node> object = Share();
    if (!object) return false;
    const auto found = object->slotOfKey.find(key);
    if (found == object->slotOfKey.end()) return false;
    // The slot is emptied rather than erased, because erasing would shift the later slots and make
    // their indexes in slotOfKey wrong. The map entry goes last, since `found` is still read until
    // then.
    object->slots[found->second] = {};
    object->freedSlots.push_back(found->second);
    object->slotOfKey.erase(found);
    return true;
}

bool Json::RemoveAt(int position) {
    if (position < 0 || position >= Count()) return false;
    if (IsObject()) return Remove(KeyAt(position));
    // No key refers to an array's slots by index, so the later items can simply move down.
    std::vector<Node::Slot>& items = Share()->slots;
    items.erase(items.begin() + position);
    return true;
}

// Two missing nodes are not the same node, although operator== calls them equal.
bool Json::SameNode(const Json& other) const {
    return Find() && Find() == other.Find();
}

bool Json::operator==(const Json& other) const {
    if (Type() != other.Type() || Count() != other.Count()) return false;
    if (IsArray()) return Items() == other.Items();
    if (IsObject()) {
        // One direction is enough, as the counts already match. A key absent from `other` gives a
        // missing node, which differs even from a stored null.
        return std::ranges::all_of(Members(), [&](const auto& member) { return member.second == other[member.first]; });
    }
    return !Exists() || (Find()->number == other.Find()->number && Find()->text == other.Find()->text);
}

}  // namespace engine
