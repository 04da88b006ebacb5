// The developer's panel, which opens only in debug mode. It ties its controls to the debug actions and keeps
// their labels true. A layout may leave any control out.
#pragma once

#include <functional>

#include "framework/ui/ui_base.h"

namespace brightmere {

class ButtonTouchEffect;
class InputField;
class Text;

class DebugPanel final : public UIBase {
public:
    void BindFields(Fields& fields) override;
    void OnCreate() override;

private:
    using Control = Handle<ButtonTouchEffect>;
    using Refresh = void (DebugPanel::*)() const;

    void OnShow(const UIArgs& args) override;

    void AddCopiedButtons();
    void Wire(const Control& button, std::function<void()> action, Refresh refresh = nullptr);
    void CompleteLevel();

    void RefreshToggleLabels() const;
    void RefreshLanguageLabel() const;
    void RefreshTrayAndVisibilityLabels() const;
    void RefreshAnimationInputs() const;
    void RefreshSettlementInputs() const;

    Control closeButton;
    Handle<InputField> levelIdInput;
    Control jumpLevelButton;
    Control prevLevelButton;
    Control nextLevelButton;
    Handle<InputField> delayInput;
    Control delayButton;
    Handle<InputField> moveInput;
    Control moveButton;
    Handle<InputField> settlementMovesInput;
    Control applySettlementMovesButton;
    Handle<InputField> settlementTimeInput;
    Control applySettlementTimeButton;
    Control completeLevelButton;
    Control snapAllJewelsToSolutionButton;
    Control addItemsButton;
    Control loadPanelToggleButton;
    Handle<Text> loadPanelToggleLabel;
    Control magnetBulkToggleButton;
    Handle<Text> magnetBulkToggleLabel;
    Control jewelPriorityToggleButton;
    Handle<Text> jewelPriorityToggleLabel;
    /// This button and the next are made as copies of the one above.
    Control levelGroupToggleButton;
    Handle<Text> levelGroupToggleLabel;
    Control maxMediationDebuggerButton;
    Control languageCycleButton;
    Handle<Text> languageCycleLabel;
    Control toggleSettingItemButton;
    Handle<Text> toggleSettingItemLabel;
    Control addBufferRowButton;
    Handle<Text> addBufferRowLabel;
    Control unlockAllBufferButton;
};

}  // namespace brightmere
