// One star of the rating dialog. It tells the dialog when it is touched, or when a finger slides onto it.
#pragma once

#include <functional>

#include "engine/input/pointer.h"
#include "engine/scene/component.h"

namespace brightmere {

class RateStar final : public Component, public PointerHandler {
public:
    /// `index` counts from 1, and is what `enterAction` gets.
    void Init(int index, std::function<void(int)> enterAction);
    void UpdateUI(bool lit) const;

    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerDown(const PointerEvent& event) override;
    void BindFields(Fields& fields) override;

private:
    void Choose() const;

    Handle<SceneObject> m_ShowObj;
    int m_Index = 0;
    std::function<void(int)> m_EnterAction;
};

}  // namespace brightmere
