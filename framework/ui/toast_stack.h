// The toasts on screen, and the pool that they come from.
#pragma once

#include <deque>
#include <string_view>

#include "engine/scene/layout.h"
#include "framework/core/object_pool.h"
#include "framework/ui/message_toast.h"

namespace brightmere {

class ToastStack {
public:
    static constexpr size_t MaxOnScreen = 3;

    /// The layout's root must have a `MessageToast`, and the stack must live as long as `canvas`.
    ToastStack(SceneObject& canvas, LayoutRef layout);

    /// With the screen full, it takes over the oldest toast.
    void Show(std::string_view message, float staySeconds);

private:
    MessageToast& NextToast();

    LayoutRef layout_;
    ObjectPool<MessageToast> m_ToastPool;
    /// Oldest first.
    std::deque<Handle<MessageToast>> m_ToastList;
};

}  // namespace brightmere
