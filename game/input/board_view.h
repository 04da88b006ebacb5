// Zooming and panning the board, and telling a tap from a pan. The view holds still while jewels fly.
#pragma once

#include <optional>

#include "engine/input/input.h"
#include "engine/input/pointer.h"

namespace brightmere {

class SceneObject;
struct LevelParts;

class BoardView {
public:
    static constexpr float minZoom = 1;

    explicit BoardView(LevelParts& level) : level_(level) {}

    /// How far a pointer may stray and still tap, in pixels.
    static float GetBoardPanTapSlopPx();

    void Press(const PointerEvent& event);
    void Drag(const PointerEvent& event);
    /// True when the release is a tap. On a board that is not zoomed, every release is.
    bool Release(const PointerEvent& event);
    void CancelBoardPanGesture() { gesture_.reset(); }

    /// Follows this frame's pinch or wheel.
    void UpdateZoom();

private:
    struct Gesture {
        int activeBoardPointerId;
        Vec2 panStartPos;
    };
    struct Pinch {
        float initialPinchDist;
        float initialScale;
    };

    SceneObject& Container() const;
    float Zoom() const;
    float Limited(float zoom) const;
    bool Tracks(const PointerEvent& event) const;
    bool Pans(const PointerEvent& event) const;
    void FollowPinch(const Touch& first, const Touch& second);
    void FollowWheel(const Mouse& mouse);
    void ClampBoardPosition() const;

    LevelParts& level_;
    std::optional<Gesture> gesture_;
    std::optional<Pinch> pinch_;
};

}  // namespace brightmere
