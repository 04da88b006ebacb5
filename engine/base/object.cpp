/*
 * Gives each live object a slot in one table and finds it again by slot and generation. Ending an
 * object retires its id first, then stops the tasks it owns, so handles are already empty while
 * those stop.
 */
#include "engine/base/object.h"

#include <vector>

#include "engine/runtime/engine.h"
#include "engine/tasks/task_scheduler.h"

namespace brightmere {
namespace {

/// Generations begin at 1, so a default id never matches.
class SlotTable {
public:
    ObjectId Acquire(Object& object) {
        if (free_.empty()) {
            free_.push_back(static_cast<uint32_t>(slots_.size()));
            slots_.emplace_back();
        }
        const uint32_t slot = free_.back();
        free_.pop_back();
        slots_[slot].object = &object;
        return {slot, slots_[slot].generation};
    }

    void Release(ObjectId id) {
        // The next occupant differs by its generation: once {3, 1} is released, slot 3 holds
        // generation 2 and the old id finds null.
        slots_[id.slot] = {nullptr, id.generation + 1};
        free_.push_back(id.slot);
    }

    Object* Find(ObjectId id) const {
        return id.slot < slots_.size() && slots_[id.slot].generation == id.generation ? slots_[id.slot].object
                                                                                      : nullptr;
    }

private:
    struct Slot {
        Object* object = nullptr;
        uint32_t generation = 1;
    };

    std::vector<Slot> slots_;
    std::vector<uint32_t> free_;
};

SlotTable& Slots() {
    // Never destroyed: static objects end in no order that we control.
    static auto& table = *new SlotTable;
    return table;
}

}  // namespace

Object::Object() : id_(Slots().Acquire(*this)) {}

// Derived parts are gone by now, so work that uses them has to end earlier, through `End` or a
// `Scope`.
Object::~Object() {
    End();
}

Object* Object::Find(ObjectId id) {
    return Slots().Find(id);
}

void Object::End() {
    // Without this, a second end would free the slot twice and two objects could share it.
    if (!Find(id_)) return;
    Slots().Release(id_);
    if (std::exchange(hasOwnedTasks_, false) && Engine::Exists()) {
        Engine::Current().Tasks().StopOwnedBy(id_, TaskScheduler::Kind::Any);
    }
}

void Object::Renew() {
    End();
    id_ = Slots().Acquire(*this);
}

void Object::StopRoutines() {
    if (hasOwnedTasks_) Engine::Current().Tasks().StopOwnedBy(id_, TaskScheduler::Kind::Routine);
}

}  // namespace brightmere
