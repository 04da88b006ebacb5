// The controls around the board. They make their entrance with each level, and the way to the settings is
// shut while a pause would cut something short.
#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace brightmere {

class Button;
class ButtonTouchEffect;

class GamePanel final : public Component {
public:
    /// Null outside the game screen.
    static GamePanel* Instance();

    void RefreshSettingButtonForProcedureAndGuidesIfChanged(bool force);
    static void RefreshAllItemButtons();
    void RefreshSettingAndItemButtonsForProcedureState();

    /// Parks the controls off the screen.
    void ApplyGameplayUILoadStagePositions();
    /// Slides them back, and offers the rating prompt.
    void PlayEnterGameplayUIAnimFromLoad();
    /// Makes room for the banner, once.
    void UpdateView();
    void CacheGameplayUIRestPositionsIfNeeded();

    /// Returns whether they are visible now.
    bool DebugToggleSettingAndItemVisibility();
    bool DebugSettingAndItemVisible() const { return _debugSettingAndItemVisible; }

    static void OnSettingBtnClicked();
    static void OnDebugBtnClicked();

    void BindFields(Fields& fields) override;
    void OnCreate() override;
    void OnEnable() override { _settingBtnBlockedByGuideLast = false; }
    void OnStart() override;
    void OnLateUpdate() override { RefreshSettingButtonForProcedureAndGuidesIfChanged(false); }

    /// The tray's area, the header, and the booster bar.
    Handle<SceneObject> BufferObj;
    Handle<SceneObject> HeaderObj;
    Handle<SceneObject> ItemObj;

private:
    bool PrepareToSlide();

    Handle<ButtonTouchEffect> SettingBtn;
    Handle<Button> DebugBtn;
    float gameplayEnterAnimDurationFrames = 26;
    float gameplayEnterOvershoot = 1.1f;
    float itemBarEnterSlideY = 460;
    float settingBtnEnterSlideX = 300;

    Tween _gameplayEnterTween;
    bool _bannerLayoutApplied = false;
    bool _gameplayRestPositionsCached = false;
    Vec2 _gameplayItemRestAnchoredPos;
    Vec2 _gameplaySettingRestAnchoredPos;
    bool _settingBtnBlockedByGuideLast = false;
    bool _debugSettingAndItemVisible = true;
};

}  // namespace brightmere
