// A manager that is a component: either the start scene holds it, or its first use creates it.
#pragma once

#include "engine/base/type_name.h"
#include "engine/scene/scene_object.h"
#include "framework/core/singleton.h"

namespace brightmere {

/// `T` is the class that derives from it. A second one destroys its own object. Main thread only.
template <class T>
class MonoSingleton : public Component, public ISingleton {
public:
    static T& Instance() {
        if (!m_Instance) SceneObject::Create(TypeName(typeid(T))).template AddComponent<T>();
        return static_cast<T&>(*m_Instance);
    }
    /// Never creates.
    static bool CheckInstance() { return static_cast<bool>(m_Instance); }

    void Destroy() override { GetObject().Destroy(); }

    void OnCreate() override {
        if (!m_Instance) {
            m_Instance = this;
            Init();
        } else if (m_Instance != this) {
            GetObject().Destroy();
        }
    }
    /// An override must call it.
    void OnDestroy() override {
        if (m_Instance == this) m_Instance = nullptr;
    }

private:
    static inline Handle<Component> m_Instance;
};

}  // namespace brightmere
