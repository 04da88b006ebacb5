// The base of everything that is drawn.
#pragma once

#include "engine/base/geometry.h"
#include "engine/scene/scene_object.h"

namespace brightmere {

class Painter;

/// An object has at most one. It is drawn before the object's children.
class Graphic : public Component {
public:
    Color GetColor() const { return color_; }
    void SetColor(Color color);
    void SetAlpha(float alpha) { SetColor(color_.WithAlpha(alpha)); }

    /// Whether its rectangle catches pointers, however transparent. Off unless set.
    bool RaycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool catches) { raycastTarget_ = catches; }

    /// Hands its shapes to `painter`, in the object's own space.
    virtual void Paint(Painter& painter) const = 0;

    void BindFields(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    /// Has the picture drawn again.
    void MarkLookChanged() const { GetObject().MarkPictureChanged(); }
    /// Sets a member that shows in the picture; false when it had that value already.
    template <class T>
    bool ChangeLook(T& member, T value) {
        if (member == value) return false;
        member = std::move(value);
        MarkLookChanged();
        return true;
    }

private:
    Color color_;
    bool raycastTarget_ = false;
};

}  // namespace brightmere
