// Keeps scene objects for reuse. Taking and returning one cost the same however many there are.
#pragma once

#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

#include "engine/scene/scene_object.h"
#include "engine/tasks/waits.h"

namespace brightmere {

/// `T` is a component, or `SceneObject` itself. The pool destroys nothing, and skips what others have.
template <class T>
class ObjectPool {
public:
    using CreateFunc = std::function<T&(SceneObject& parent)>;
    using Action = std::function<void(T&)>;

    /// New and idle objects lie under `parent`; with `needSetActive` the idle ones are deactivated.
    ObjectPool(SceneObject& parent, CreateFunc createObjectFunc, bool needSetActive = true)
        : m_Parent(parent), m_CreateObjectFunc(std::move(createObjectFunc)), m_NeedSetActive(needSetActive) {}
    /// Makes copies of `original`, which must outlive the pool.
    ObjectPool(SceneObject& parent, T& original, bool needSetActive = true)
        : m_Parent(parent), m_Template(original), m_NeedSetActive(needSetActive) {}
    ObjectPool(const ObjectPool&) = delete;
    ObjectPool& operator=(const ObjectPool&) = delete;
    virtual ~ObjectPool() = default;

    /// Comes before any other call. A second one forgets the idle objects without touching them.
    void Init(int defaultNum, Action createAction = {}, Action useAction = {}, Action recycleAction = {}) {
        CreateAction = std::move(createAction);
        UseAction = std::move(useAction);
        RecycleAction = std::move(recycleAction);
        m_List.emplace();
        idleGenerations_.clear();
        WarmBatch(defaultNum);
    }
    /// Like `Init`, with a frame's rest after every full batch.
    Task<> InitAsync(int defaultNum, int batchSize, CancellationToken cancellationToken = {},
                     Action createAction = {}, Action useAction = {}, Action recycleAction = {}) {
        Init(0, std::move(createAction), std::move(useAction), std::move(recycleAction));
        for (int made = 1; made <= defaultNum; ++made) {
            ThrowIfCancelled(cancellationToken);
            WarmBatch(1);
            if (made % std::max(batchSize, 1) == 0) co_await NextFrame(cancellationToken);
        }
    }

    /// The object returned last, or a new one; active. If it changes parents it also gets the new
    /// parent's position, rotation and scale.
    T& UseObject(SceneObject* parent = nullptr) {
        assert(m_List && "the pool is used before Init");
        T* idle = ReuseObject();
        T& item = idle ? *idle : CreateObject();
        UseListener(item);
        SceneObject& object = ObjectOf(item);
        if (parent && parent != object.Parent()) {
            object.SetParent(parent, Keep::World);
            object.SetLocalPosition({});
            object.SetLocalEulerAngles({});
            object.SetLocalScale(1);
        }
        object.SetActive(true);
        return item;
    }

    /// Ignores an object that is gone, or idle already.
    void RecycleObject(Handle<T> obj) {
        assert(m_List && "the pool is used before Init");
        if (!obj || IdleGeneration(*obj) == obj->Id().generation) return;
        // Marked first, because the hooks below may return it again.
        IdleGeneration(*obj) = obj->Id().generation;
        ObjectOf(*obj).SetParent(m_Parent.Get(), Keep::World);
        if (m_NeedSetActive) ObjectOf(*obj).SetActive(false);
        RecycleListener(*obj);
        m_List->push_back(obj);
    }

    int InactiveCount() const { return m_List ? static_cast<int>(m_List->size()) : 0; }

    /// Adds that many idle objects; nothing before `Init`.
    void WarmBatch(int maxCreate) {
        for (int made = 0; m_List && made < maxCreate; ++made) RecycleObject(CreateObject());
    }
    void EnsureWarmCount(int targetInactiveCount) { WarmBatch(targetInactiveCount - InactiveCount()); }

protected:
    virtual void CreateListener(T& item) {
        if (CreateAction) CreateAction(item);
    }
    virtual void UseListener(T& item) {
        if (UseAction) UseAction(item);
    }
    virtual void RecycleListener(T& item) {
        if (RecycleAction) RecycleAction(item);
    }

private:
    static SceneObject& ObjectOf(SceneObject& object) { return object; }
    static SceneObject& ObjectOf(Component& component) { return component.GetObject(); }

    T& CloneTemplate() const {
        SceneObject& copy = ObjectOf(*m_Template).Clone(m_Parent.Get());
        if constexpr (std::is_same_v<T, SceneObject>) {
            return copy;
        } else {
            return *copy.GetComponent<T>();
        }
    }

    T& CreateObject() {
        T& item = m_CreateObjectFunc ? m_CreateObjectFunc(*m_Parent) : CloneTemplate();
        CreateListener(item);
        return item;
    }

    T* ReuseObject() {
        while (!m_List->empty()) {
            T* item = m_List->back().Get();
            m_List->pop_back();
            if (!item) continue;
            IdleGeneration(*item).reset();
            return item;
        }
        return nullptr;
    }

    std::optional<uint32_t>& IdleGeneration(const T& item) {
        const size_t slot = item.Id().slot;
        // Grown ahead, since a pool that fills in one frame would otherwise grow it object by object.
        if (slot >= idleGenerations_.size())
            idleGenerations_.resize(std::max(slot + 1, 2 * idleGenerations_.size()));
        return idleGenerations_[slot];
    }

    Handle<SceneObject> m_Parent;
    Handle<T> m_Template;
    CreateFunc m_CreateObjectFunc;
    /// The idle objects, oldest first.
    std::optional<std::vector<Handle<T>>> m_List;
    bool m_NeedSetActive;
    Action CreateAction;
    Action UseAction;
    Action RecycleAction;
    /// By object slot, which occupant is idle here: a double return is caught without a search.
    std::vector<std::optional<uint32_t>> idleGenerations_;
};

}  // namespace brightmere
