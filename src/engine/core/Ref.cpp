/*
 * Keeps the slot table that lets weak handles detect a destroyed target, and redirects handles
 * while objects are cloned. A Tracked takes a slot when constructed and gives it back in Untrack
 * or its destructor.
 */
#include "engine/core/Ref.h"

#include <stdexcept>
#include <vector>

#include "engine/core/CloneMap.h"
#include "engine/core/Faults.h"

namespace engine {
namespace detail {
namespace {

// Lets a default handle resolve to null even before the table exists, during static
// initialisation.
constinit Slot emptySlot;

/// Slot 0 stays empty: it is what a default handle names.
class SlotTable {
public:
    /// Never destroyed, since static objects may be tracked and may hold Refs.
    static SlotTable& Instance() {
        static SlotTable& table = *new SlotTable;
        return table;
    }

    Handle Take() {
        if (free_.empty()) {
            free_.push_back(std::uint32_t(slots_.size()));
            slots_.emplace_back();
            // Growth may move the array, so the pointer used by Resolve must be renewed.
            slots = slots_.data();
        }
        // Ids start at 1, so none matches an empty slot's 0.
        const Handle handle{++lastId_, free_.back()};
        free_.pop_back();
        slots_[handle.slot].id = handle.id;
        return handle;
    }

    void Release(Handle handle) {
        // Makes a second release do nothing, as when the destructor follows Untrack, even if the
        // slot has been reused.
        if (slots_[handle.slot].id != handle.id) return;
        slots_[handle.slot] = {};
        free_.push_back(handle.slot);
    }

private:
    std::vector<Slot> slots_{1};
    std::vector<std::uint32_t> free_;
    std::uint64_t lastId_ = 0;
};

}  // namespace

constinit Slot* slots = &emptySlot;
constinit thread_local const CloneMap* activeClone = nullptr;

void CloneMap::Reserve(const Tracked& original) {
    // The slot has an id but no object yet, so Refs to the clone read as empty until its
    // constructor runs.
    clones_[original.Id()] = SlotTable::Instance().Take();
}

const Handle* CloneMap::Find(std::uint64_t originalId) const {
    const auto found = clones_.find(originalId);
    return found == clones_.end() ? nullptr : &found->second;
}

Handle Remapped(Handle handle) {
    const Handle* clone = activeClone->Find(handle.id);
    // The offset carries over because the clone has the original's class. Targets outside the
    // cloned subtree keep their handle.
    return clone ? Handle{clone->id, clone->slot, handle.offset} : handle;
}

void ThrowEmptyRef(const std::type_info& pointerType) {
    std::string type = Faults::TypeName(pointerType);
    // The name is that of a pointer type; this drops the trailing asterisk.
    type.pop_back();
    throw std::logic_error("used an empty Ref<" + type + ">");
}

}  // namespace detail

Tracked::Tracked() : handle_(detail::SlotTable::Instance().Take()) {
    detail::slots[handle_.slot].object = this;
}

Tracked::Tracked(const Tracked& original) {
    // A copy never shares the original's id: it takes the handle reserved for it, or else a new
    // one.
    const detail::Handle* reserved = detail::activeClone ? detail::activeClone->Find(original.Id()) : nullptr;
    handle_ = reserved ? *reserved : detail::SlotTable::Instance().Take();
    detail::slots[handle_.slot].object = this;
}

Tracked::~Tracked() {
    Untrack();
}

void Tracked::Untrack() {
    detail::SlotTable::Instance().Release(handle_);
}

Owner Owner::Forever() {
    static const Tracked& process = *new Tracked;
    return process;
}

}  // namespace engine
