/*
 * Connects the debug panel's controls to the debug actions and writes the resulting state back
 * into labels and input fields. Creation first makes the copied buttons, then attaches a listener
 * to each button present. A click runs its action and then an optional refresh, which reads the
 * state anew from the managers. The panel keeps no copy of that state, so its text is only as
 * recent as the last refresh.
 */
#include "flow/debug/debug_panel.h"

#include <fmt/core.h>

#include "engine/scene/fields.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "flow/debug/debug_actions.h"
#include "flow/debug/debug_language_preference.h"
#include "flow/screens/game_panel.h"
#include "framework/data/data_manager.h"
#include "framework/data/exp_manager.h"
#include "framework/text/invariant.h"
#include "framework/ui/button_touch_effect.h"
#include "game/data/const.h"
#include "game/level_manager.h"
#include "game/progress/game_session_stats.h"

namespace brightmere {
namespace {

// A label missing from the layout is passed over, so the refresh methods can name their labels
// without checking them.
void SetLabel(const Handle<Text>& label, std::string text) {
    if (label) label->SetText(std::move(text));
}

void SetInput(const Handle<InputField>& input, std::string text) {
    // Set without notifying, so that filling a field from code does not count as typing.
    if (input) input->SetTextWithoutNotify(std::move(text));
}

// Wraps an action that takes text so that it fits a button. The field is read at the click, not at
// the wiring, so the action gets what is typed by then; without a field the click does nothing.
std::function<void()> WithTextOf(const Handle<InputField>& input, void (*action)(std::string_view)) {
    return [input, action] {
        if (input) action(input->GetText());
    };
}

std::string_view TrueOrFalse(bool value) {
    return value ? "True" : "False";
}

// The copy goes under the original's parent, so it sits among the same siblings. The new name
// tells it apart from its original.
SceneObject& CopyBeside(const SceneObject& original, std::string name) {
    SceneObject& copy = original.Clone(original.Parent());
    copy.SetName(std::move(name));
    return copy;
}

}  // namespace

// None of these is bound as required, which is why the helpers above and Wire test each handle
// before using it.
void DebugPanel::BindFields(Fields& fields) {
    UIBase::BindFields(fields);
    fields("closeButton", closeButton);
    fields("levelIdInput", levelIdInput);
    fields("jumpLevelButton", jumpLevelButton);
    fields("prevLevelButton", prevLevelButton);
    fields("nextLevelButton", nextLevelButton);
    fields("delayInput", delayInput);
    fields("delayButton", delayButton);
    fields("moveInput", moveInput);
    fields("moveButton", moveButton);
    fields("settlementMovesInput", settlementMovesInput);
    fields("applySettlementMovesButton", applySettlementMovesButton);
    fields("settlementTimeInput", settlementTimeInput);
    fields("applySettlementTimeButton", applySettlementTimeButton);
    fields("completeLevelButton", completeLevelButton);
    fields("snapAllJewelsToSolutionButton", snapAllJewelsToSolutionButton);
    fields("addItemsButton", addItemsButton);
    fields("loadPanelToggleButton", loadPanelToggleButton);
    fields("loadPanelToggleLabel", loadPanelToggleLabel);
    fields("magnetBulkToggleButton", magnetBulkToggleButton);
    fields("magnetBulkToggleLabel", magnetBulkToggleLabel);
    fields("jewelPriorityToggleButton", jewelPriorityToggleButton);
    fields("jewelPriorityToggleLabel", jewelPriorityToggleLabel);
    fields("levelGroupToggleButton", levelGroupToggleButton);
    fields("levelGroupToggleLabel", levelGroupToggleLabel);
    fields("maxMediationDebuggerButton", maxMediationDebuggerButton);
    fields("languageCycleButton", languageCycleButton);
    fields("languageCycleLabel", languageCycleLabel);
    fields("toggleSettingItemButton", toggleSettingItemButton);
    fields("toggleSettingItemLabel", toggleSettingItemLabel);
    fields("addBufferRowButton", addBufferRowButton);
    fields("addBufferRowLabel", addBufferRowLabel);
    fields("unlockAllBufferButton", unlockAllBufferButton);
}

void DebugPanel::OnCreate() {
    using namespace DebugActions;
    // Has to come before the wiring: it fills two button handles that Wire would otherwise pass
    // over when empty, and it copies the original before that has received its listener from here.
    AddCopiedButtons();

    Wire(closeButton, [this] { CloseSelf(); });
    Wire(jumpLevelButton, WithTextOf(levelIdInput, JumpToLevel));
    Wire(prevLevelButton, LoadPreviousLevel);
    Wire(nextLevelButton, LoadNextLevel);
    // Inside this class the name means the panel's own method, which also closes the panel, and
    // not the debug action of the same name.
    Wire(completeLevelButton, [this] { CompleteLevel(); });
    // Does the same as the button above: both complete the level by way of the settlement.
    Wire(snapAllJewelsToSolutionButton, [this] { CompleteLevel(); });
    Wire(addItemsButton, AddItems);

    Wire(loadPanelToggleButton, ToggleLoadPanel, &DebugPanel::RefreshToggleLabels);
    Wire(magnetBulkToggleButton, ToggleMagnetBulkSwap, &DebugPanel::RefreshToggleLabels);
    Wire(jewelPriorityToggleButton, CycleJewelPriority, &DebugPanel::RefreshToggleLabels);
    Wire(levelGroupToggleButton, ToggleLevelGroup, &DebugPanel::RefreshToggleLabels);
    Wire(maxMediationDebuggerButton, ShowMediationDebugger);
    Wire(languageCycleButton, CycleLanguage, &DebugPanel::RefreshLanguageLabel);

    // The refresh puts the value in force back into the field. Typing 0 for the move frames leaves
    // 0.01 there, and refused text gives way to the old number.
    Wire(delayButton, WithTextOf(delayInput, ApplyDelayFrames), &DebugPanel::RefreshAnimationInputs);
    Wire(moveButton, WithTextOf(moveInput, ApplyMoveFrames), &DebugPanel::RefreshAnimationInputs);
    Wire(applySettlementMovesButton, WithTextOf(settlementMovesInput, ApplySettlementMoves),
         &DebugPanel::RefreshSettlementInputs);
    Wire(applySettlementTimeButton, WithTextOf(settlementTimeInput, ApplySettlementTime),
         &DebugPanel::RefreshSettlementInputs);

    Wire(toggleSettingItemButton, ToggleSettingAndItemVisibility,
         &DebugPanel::RefreshTrayAndVisibilityLabels);
    Wire(addBufferRowButton, AddBufferRow, &DebugPanel::RefreshTrayAndVisibilityLabels);
    Wire(unlockAllBufferButton, UnlockAllBufferSlots);

    // Also gives the copied level group button its own caption in place of the one it took from
    // the original.
    RefreshToggleLabels();
}

// Reads again what may have changed while the panel was closed, such as the move count and play
// time. The toggle labels are not among these; they are written at creation and after each toggle.
void DebugPanel::OnShow(const UIArgs& /*args*/) {
    RefreshAnimationInputs();
    RefreshSettlementInputs();
    RefreshTrayAndVisibilityLabels();
    RefreshLanguageLabel();
}

void DebugPanel::AddCopiedButtons() {
    // With no button to copy, the two further buttons keep whatever the layout bound to them.
    if (!jewelPriorityToggleButton) return;
    const SceneObject& original = jewelPriorityToggleButton->GetObject();

    const SceneObject& levelGroup = CopyBeside(original, "LevelGroupToggleButton");
    levelGroupToggleButton = levelGroup.GetComponent<ButtonTouchEffect>();
    levelGroupToggleLabel = levelGroup.GetComponentInChildren<Text>();

    const SceneObject& debugger = CopyBeside(original, "MaxMediationDebuggerButton");
    maxMediationDebuggerButton = debugger.GetComponent<ButtonTouchEffect>();
    // This caption never changes and has no field, so it is written once here; otherwise the copy
    // would keep the original's text.
    SetLabel(debugger.GetComponentInChildren<Text>(), "MAX Mediation Debugger");
}

// Attaches an action and, if given, a refresh of this panel. A missing button is skipped.
void DebugPanel::Wire(const Control& button, std::function<void()> action, Refresh refresh) {
    if (!button) return;
    button->AddListener([this, action = std::move(action), refresh] {
        // The action runs first, so that the refresh shows the state it leaves behind.
        action();
        if (refresh) (this->*refresh)();
    });
}

void DebugPanel::CompleteLevel() {
    // Without a level nothing was started, and the panel stays open.
    if (DebugActions::CompleteLevel()) CloseSelf();
}

void DebugPanel::RefreshToggleLabels() const {
    SetLabel(loadPanelToggleLabel, fmt::format("LoadScene: {}", TrueOrFalse(ExpManager::DebugLoadScene())));
    SetLabel(magnetBulkToggleLabel, fmt::format("Magnet x{}: {}", DebugActions::MagnetQuota(),
                                                TrueOrFalse(ExpManager::DebugMagnetBulkSwap())));
    SetLabel(jewelPriorityToggleLabel, fmt::format("JewelPriority G{}", ExpManager::JewelPriority()));
    SetLabel(levelGroupToggleLabel, fmt::format("Level Group: {}", DebugActions::LevelGroupName()));
}

void DebugPanel::RefreshLanguageLabel() const {
    const std::optional<DebugLanguageOption> saved = DebugLanguagePreference::TryGetSavedLanguage();
    // With no valid saved choice the label says "System", although cycling then starts from the
    // table's default entry.
    SetLabel(languageCycleLabel,
             fmt::format("Current language: {}",
                         saved ? saved->Name : DebugLanguagePreference::SystemLanguageLabel));
}

void DebugPanel::RefreshTrayAndVisibilityLabels() const {
    // Each half needs its own object: without a game panel or a level, the label concerned keeps
    // its earlier text.
    if (const GamePanel* screen = GamePanel::Instance())
        SetLabel(toggleSettingItemLabel,
                 screen->DebugSettingAndItemVisible() ? "Hide Set/Item" : "Show Set/Item");

    const LevelManager* level = LevelManager::Instance();
    if (!level) return;
    const int rows = level->GetBufferTrayRowCount();
    const int most = DataManager::MaxBufferTrayRows;
    // Below the limit the caption counts the rows against it. At the limit it names the step from
    // the most rows back to the fewest.
    SetLabel(addBufferRowLabel, rows < most
                                    ? fmt::format("Add Buff Row {}/{}", rows, most)
                                    : fmt::format("Buff Row {}→{}", most, DataManager::MinBufferTrayRows));
}

void DebugPanel::RefreshAnimationInputs() const {
    SetInput(delayInput, Invariant::FloatToString(Const::DelayFrames));
    SetInput(moveInput, Invariant::FloatToString(Const::MoveFrames));
}

void DebugPanel::RefreshSettlementInputs() const {
    SetInput(settlementMovesInput, Invariant::IntToString(GameSessionStats::PlayerBatchMoveCount()));
    SetInput(settlementTimeInput, GameSessionStats::FormatPlayTimeForUi());
}

}  // namespace brightmere
