// The popup of a win. It cheers over the board first; once the board has finished its own celebration, it
// frames the picture, shows the figures, and offers the next level.
#pragma once

#include "flow/success/board_preview.h"
#include "framework/ui/ui_base.h"

namespace brightmere {

class Animator;
class ButtonTouchEffect;
class Image;
class Text;

/// Its arguments are the board, then the play time, the moves and the completed jewels as texts. However it
/// ends, it gives the board back.
class SuccessPanel final : public UIBase {
public:
    static void EnsureBoardRestoredBeforeNextLevelLoad();

    /// The settlement; it acts once a result.
    void InitUI();
    void OnNextLevelBtnClicked();

    void BindFields(Fields& fields) override;
    void OnCreate() override;
    void OnDestroy() override;

private:
    void OnShow(const UIArgs& args) override;
    void OnCloseOver() override;
    void DOAmazingAnim();
    void DOEnterAnim();
    void DOBoardAnim();
    void GoToNextLevel();
    void ReturnBoard();

    Handle<CanvasGroup> Background;
    Handle<ButtonTouchEffect> NextLevelBtn;
    Handle<SceneObject> LevelContainer;
    /// The frame behind the picture.
    Handle<Image> LevelScreenShot;
    Handle<Animator> CompleteAnimator;
    Handle<CanvasGroup> InfoContainer;
    Handle<Text> TimeText;
    Handle<Text> MovesText;
    Handle<Text> FillText;
    Handle<CanvasGroup> DescContainer;
    Handle<Text> EvaluateText;
    Handle<SceneObject> AmazingEffectObject;
    Handle<SceneObject> AmazingObject;
    Handle<SceneObject> UIObject;
    /// Goes off with the title.
    Handle<SceneObject> salute_;

    static inline Handle<SuccessPanel> s_activeSettlementPanel;
    Handle<SceneObject> _hiddenBoardSource;
    BoardPreview preview_;
    Sequence boardAnimation_;
    bool _settlementUiInitialized = false;
    bool _onShowPresentationStarted = false;
    bool nextLevelRequested_ = false;
};

}  // namespace brightmere
