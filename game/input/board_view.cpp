/*
 * Turns pointer events, pinches and the wheel into the scale and position of the board container,
 * and judges on release whether the pointer tapped. A press opens a gesture, and drags or releases
 * of another pointer are ignored. A pinch cancels the gesture, so its fingers do not tap as they
 * lift. Zoom and position are read from the container itself, and a change to either ends in a
 * clamp.
 */
#include "game/input/board_view.h"

#include <iterator>

#include "engine/runtime/screen.h"
#include "game/data/const.h"
#include "game/level_parts.h"

namespace brightmere {
namespace {

constexpr float WheelDeadZoneSteps = 0.01f;
constexpr float WheelZoomIn = 1.15f;
constexpr float WheelZoomOut = 0.85f;

}  // namespace

float BoardView::GetBoardPanTapSlopPx() {
    const float shortEdge = std::min(Screen::Size().x, Screen::Size().y);
    return std::max(Const::BoardPanTapDeadZonePx, Const::BoardPanTapDeadZoneScreenShortEdgeFrac * shortEdge);
}

SceneObject& BoardView::Container() const {
    return *level_.board.Layers().boardContainer;
}

float BoardView::Zoom() const {
    return Container().LocalScale().x;
}

float BoardView::Limited(float zoom) const {
    return std::clamp(zoom, minZoom, level_.board.Layout().maxZoom);
}

bool BoardView::Tracks(const PointerEvent& event) const {
    return gesture_ && gesture_->activeBoardPointerId == event.pointerId;
}

bool BoardView::Pans(const PointerEvent& event) const {
    return Zoom() > rules::UnzoomedScale &&
           Distance(event.position, gesture_->panStartPos) >= GetBoardPanTapSlopPx();
}

void BoardView::Press(const PointerEvent& event) {
    // A second finger does not take over the gesture of the first.
    if (Input::TouchCount() <= 1) gesture_ = {event.pointerId, event.position};
}

void BoardView::Drag(const PointerEvent& event) {
    if (!Tracks(event)) return;
    // A drag refused during a flight keeps its gesture, so panning can go on once the jewels have
    // landed.
    if (level_.flights.ActiveAnimationCount() > 0 || !Pans(event)) return;
    Container().SetAnchoredPosition(Container().AnchoredPosition() + event.delta);
    ClampBoardPosition();
}

bool BoardView::Release(const PointerEvent& event) {
    if (!Tracks(event)) return false;
    // Judged before the cancel, because `Pans` reads the gesture that the cancel clears.
    const bool isTap = !Pans(event);
    CancelBoardPanGesture();
    return isTap;
}

void BoardView::UpdateZoom() {
    const bool mayZoom = level_.flights.ActiveAnimationCount() == 0;
    if (mayZoom && Input::TouchCount() == 2) {
        // One lifted in this frame is no longer part of a pinch.
        auto held = Input::HeldTouches();
        const auto first = held.begin();
        FollowPinch(*first, *std::next(first));
        return;
    }
    // Also forgotten while jewels fly, so the next pinch starts from the zoom and finger distance
    // of its own first frame and the board does not jump.
    pinch_.reset();
    if (mayZoom) FollowWheel(Input::GetMouse());
}

void BoardView::FollowPinch(const Touch& first, const Touch& second) {
    CancelBoardPanGesture();
    const auto either = [&](TouchPhase phase) { return first.phase == phase || second.phase == phase; };
    const float distance = Distance(first.position, second.position);
    if (!pinch_ || either(TouchPhase::Began)) {
        pinch_ = {distance, Zoom()};
    } else if (either(TouchPhase::Moved) && !Approximately(pinch_->initialPinchDist, 0)) {
        // Scaled from the start of the pinch, not from the last frame: 200 px at zoom 1.5, spread
        // to 300 px, asks for 1.5 * 300 / 200 = 2.25 before the limits.
        Container().SetLocalScale(Limited(pinch_->initialScale * distance / pinch_->initialPinchDist));
        ClampBoardPosition();
    }
}

void BoardView::FollowWheel(const Mouse& mouse) {
    if (std::abs(mouse.wheel) <= WheelDeadZoneSteps) return;
    const float before = Zoom();
    const float after = Limited(before * (mouse.wheel > 0 ? WheelZoomIn : WheelZoomOut));
    const Vec2 underMouse = Container().ScreenToLocal(mouse.position).value_or(Vec2{});
    Container().SetLocalScale(after);
    // Keeps the point under the mouse in place, so that point has to be read before the scale
    // changes. For a point 100 units right of the origin, zooming from 1 to 1.15 moves the board
    // 15 to the left. At a zoom limit `after` equals `before` and nothing shifts.
    Container().SetAnchoredPosition(Container().AnchoredPosition() - underMouse * (after - before));
    ClampBoardPosition();
}

void BoardView::ClampBoardPosition() const {
    Container().SetAnchoredPosition(
        rules::ClampPan(Container().AnchoredPosition(), Container().Size(), Zoom()));
}

}  // namespace brightmere
