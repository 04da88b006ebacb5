/*
 * Keeps what a cell expects and which jewel it holds, and decides from these whether a jewel fits.
 * The type follows from the position, and it selects the rule that applies.
 */
#include "game/board/game_cell.h"

#include "engine/scene/scene_object.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "game/board/jewel.h"

namespace brightmere {
namespace {

constexpr Color BareSlotColor{0, 0, 0, 0.2f};

}  // namespace

void GameCell::OnCreate() {
    image_ = GetObject().GetOrAddComponent<Image>();
}

void GameCell::Initialize(GridPos position, int expectedColorId, SpriteRef seat) {
    position_ = position;
    expectedColorId_ = expectedColorId;
    image_->SetSprite(std::move(seat));
    image_->SetColor(expectedColorId == NoColor ? BareSlotColor : Color{});
}

void GameCell::Recycle() {
    SetUnlockOverlay(nullptr);
    lockedByProgression_ = false;
    // Goes through the jewel so that both ends of the link are cleared; emptying jewel_ alone
    // would leave the jewel pointing at a pooled cell.
    if (jewel_) jewel_->SetCurrentCell(nullptr);
    KillTweens(GetObject());
    GetObject().SetLocalScale(1);
}

bool GameCell::IsComplete() const {
    const Jewel* jewel = jewel_.Get();
    return Type() == CellType::Board && jewel && jewel->ColorId() == expectedColorId_;
}

// An unlocked tray slot takes any colour, while a board cell that expects 3 turns a 5 away even
// when empty.
bool GameCell::CanAccept(const Jewel& jewel) const {
    if (!IsEmpty()) return false;
    return Type() == CellType::Buffer ? !lockedByProgression_ : jewel.ColorId() == expectedColorId_;
}

void GameCell::SetUnlockOverlay(SpriteRef sprite) {
    if (!sprite) {
        // Hidden and not destroyed, so the next badge reuses the same image.
        if (overlayImage) overlayImage->GetObject().SetActive(false);
        return;
    }
    if (!overlayImage)
        overlayImage = SceneObject::Create("UnlockOverlay", &GetObject()).AddComponent<Image>();
    overlayImage->SetSprite(std::move(sprite));
    overlayImage->SetNativeSize();
    overlayImage->GetObject().SetActive(true);
}

}  // namespace brightmere
