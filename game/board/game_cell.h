// One place for a jewel: a cell of the picture, or a slot of the tray.
#pragma once

#include "engine/draw/sprite.h"
#include "engine/scene/component.h"
#include "game/data/grid_pos.h"

namespace brightmere {

class Image;
class Jewel;

class GameCell final : public Component {
public:
    /// `seat` is the picture of a cell that expects that colour.
    void Initialize(GridPos position, int expectedColorId, SpriteRef seat);
    /// Clears what a level left on the cell, for its return to the pool.
    void Recycle();

    GridPos GridPosition() const { return position_; }
    CellType Type() const { return CellTypeAt(position_); }
    int ExpectedColorId() const { return expectedColorId_; }

    /// A tray slot that has not been unlocked yet.
    bool IsLockedByProgression() const { return lockedByProgression_; }
    void SetLockedByProgression(bool locked) { lockedByProgression_ = locked; }

    /// Changed only through `Jewel::SetCurrentCell`, so that cell and jewel always point at each other.
    Jewel* OccupyingJewel() const { return jewel_.Get(); }
    bool IsEmpty() const { return !jewel_; }
    /// Part of the finished picture already. Never true of a tray slot.
    bool IsComplete() const;
    /// The jewel of a complete cell stays for good.
    bool IsLocked() const { return IsComplete(); }
    bool CanAccept(const Jewel& jewel) const;

    Image& CellImage() const { return *image_; }
    /// Null until the cell has first shown a badge.
    Image* OverlayImage() const { return overlayImage.Get(); }
    /// Shows the badge of the next slot to unlock; null hides it.
    void SetUnlockOverlay(SpriteRef sprite);

    void OnCreate() override;

private:
    friend class Jewel;

    GridPos position_;
    int expectedColorId_ = NoColor;
    bool lockedByProgression_ = false;
    Handle<Jewel> jewel_;
    Handle<Image> image_;
    Handle<Image> overlayImage;
};

}  // namespace brightmere
