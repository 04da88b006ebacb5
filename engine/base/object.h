// Lifetimes. Whatever derives from Object can be referred to by a Handle, which reads as empty once the
// object is gone, and can own tweens, tasks and subscriptions, which end with it.
#pragma once

#include <cassert>
#include <concepts>
#include <cstddef>
#include <cstdint>

namespace brightmere {

/// A slot of the table of live objects, and which of that slot's occupants is meant.
struct ObjectId {
    uint32_t slot = 0;
    uint32_t generation = 0;

    bool operator==(const ObjectId&) const = default;
    /// The two halves as one number, for maps and sets.
    uint64_t Key() const { return uint64_t{slot} << 32U | generation; }
};

class Object {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    ObjectId Id() const { return id_; }
    /// The object with that id, or null when it has ended.
    static Object* Find(ObjectId id);

protected:
    /// Stops the object's tasks and empties every handle to it. Ending twice is harmless.
    void End();
    /// Ends the object and gives it a new id.
    void Renew();
    void StopRoutines();

private:
    friend class TaskScheduler;

    ObjectId id_;
    /// Spares the many objects without tasks a search for them.
    mutable bool hasOwnedTasks_ = false;
};

/// An owner for plain classes to hold, and for work that must end before its object does: `Reset` ends
/// every tween, task and subscription that it owns. Declare it as the last member, so that it ends while
/// the others still exist.
class Scope final : public Object {
public:
    void Reset() { Renew(); }
};

/// Refers to an object without owning it. `T` may be incomplete where the handle is only declared.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* object) : object_(object), id_(object ? object->Id() : ObjectId{}) {}
    Handle(T& object) : Handle(&object) {}
    template <class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Handle(const Handle<U>& other) : Handle(other.Get()) {}

    T* Get() const { return Object::Find(id_) ? object_ : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        assert(Get() && "the handle is empty");
        return *object_;
    }

    bool operator==(const Handle& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }

private:
    T* object_ = nullptr;
    ObjectId id_;
};

}  // namespace brightmere
