/*
 * Keeps a table of live objects, through which an id is turned back into a pointer or found to be
 * stale. Construction takes a slot, and destruction empties it and raises its generation, so ids
 * handed out earlier stop matching even when the slot is used again.
 */
#include "engine/core/Object.h"

#include <vector>

namespace engine {
namespace {
struct Slot {
    Object* object = nullptr;
    uint32_t generation = 1;
};
struct Table {
    std::vector<Slot> slots{Slot{}};  // slot 0 is never used
    std::vector<uint32_t> free;
};
Table& GetTable() {
    static Table table;
    return table;
}
}  // namespace

Object::Object() {
    Table& t = GetTable();
    uint32_t index;
    if (!t.free.empty()) {
        index = t.free.back();
        t.free.pop_back();
    } else {
        index = static_cast<uint32_t>(t.slots.size());
        t.slots.push_back({});
    }
    t.slots[index].object = this;
    id_ = {index, t.slots[index].generation};
}

Object::~Object() {
    Table& t = GetTable();
    Slot& slot = t.slots[id_.index];
    slot.object = nullptr;
    // On overflow the count skips 0, the generation of an id that names nothing.
    if (++slot.generation == 0) slot.generation = 1;
    t.free.push_back(id_.index);
}

Object* Object::Find(ObjectId id) {
    const Table& t = GetTable();
    if (id.index == 0 || id.index >= t.slots.size()) return nullptr;
    const Slot& slot = t.slots[id.index];
    return slot.generation == id.generation ? slot.object : nullptr;
}

}  // namespace engine
