// Managers of which there is one, made on first use. mono_singleton.h has those that live in the scene.
#pragma once

#include <memory>
#include <utility>

namespace brightmere {

class ISingleton {
public:
    virtual ~ISingleton() = default;

    bool IsInited() const { return isInited_; }
    void SetIsInited(bool isInited) { isInited_ = isInited; }

    /// Runs `OnInit` unless it has begun before, so the hook may itself ask for the instance.
    void Init() {
        if (!std::exchange(isInited_, true)) OnInit();
    }
    /// Once this one is gone, the next access makes a new instance.
    virtual void Destroy() = 0;

protected:
    /// Where set-up belongs, rather than in a constructor.
    virtual void OnInit() {}

private:
    bool isInited_ = false;
};

/// `T` is the class that derives from it. Main thread only.
template <class T>
class Singleton : public ISingleton {
public:
    static T& Instance() {
        if (!m_Instance) {
            m_Instance = std::make_unique<T>();
            m_Instance->Init();
        }
        return *m_Instance;
    }
    /// Never creates.
    static bool CheckInstance() { return m_Instance != nullptr; }

    /// Deletes the instance at once.
    void Destroy() override { m_Instance.reset(); }

private:
    static inline std::unique_ptr<T> m_Instance;
};

}  // namespace brightmere
