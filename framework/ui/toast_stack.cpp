/*
 * Lists each toast in use until its completion hands it back to the pool.
 */
#include "framework/ui/toast_stack.h"

namespace brightmere {

ToastStack::ToastStack(SceneObject& canvas, LayoutRef layout)
    : layout_(std::move(layout)), m_ToastPool(canvas, *layout_->Root().GetComponent<MessageToast>()) {
    m_ToastPool.Init(1);
}

void ToastStack::Show(std::string_view message, float staySeconds) {
    MessageToast& toast = NextToast();
    m_ToastList.emplace_back(toast);
    const auto recycle = [this, &toast] {
        std::erase(m_ToastList, &toast);
        m_ToastPool.RecycleObject(toast);
    };
    toast.Show(std::string(message), recycle, staySeconds);
}

// Null handles go first, so that the count and the front stand for real toasts. The oldest leaves
// the list because Show appends it again, and its new run drops the recycling still pending.
MessageToast& ToastStack::NextToast() {
    std::erase(m_ToastList, nullptr);
    if (m_ToastList.size() < MaxOnScreen) return m_ToastPool.UseObject();
    MessageToast& oldest = *m_ToastList.front();
    m_ToastList.pop_front();
    return oldest;
}

}  // namespace brightmere
