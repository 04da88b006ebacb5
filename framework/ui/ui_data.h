// The popups that the game has, and the names that the popup manager goes by.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace brightmere {

namespace UIConst {

constexpr std::string_view FolderName = "PopUI";
constexpr std::string_view PanelName = "Panel";
constexpr std::string_view DialogName = "Dialog";
constexpr std::string_view ToastPath = "PopUI/MessageToast";

/// Events without arguments: a popup was shown, one has finished closing, and that one was the last.
constexpr std::string_view UI_EVENT_EXIST_SHOW_DIALOG = "UI_EVENT_EXIST_SHOW_DIALOG";
constexpr std::string_view UI_EVENT_CLOSE_DIALOG = "UI_EVENT_CLOSE_DIALOG";
constexpr std::string_view UI_EVENT_CLOSE_ALL_DIALOG = "UI_EVENT_CLOSE_ALL_DIALOG";

}  // namespace UIConst

enum class UIType { Panel, Dialog };

constexpr std::array<std::string_view, 2> EnumNames(UIType) {
    return {UIConst::PanelName, UIConst::DialogName};
}

class UIData {
public:
    /// `name` must be a literal.
    constexpr UIData(std::string_view name, UIType type) : name_(name), type_(type) {}

    constexpr std::string_view Name() const { return name_; }
    constexpr UIType GetUIType() const { return type_; }
    /// Such as "PopUI/Dialog/RateDialog"; the last segment is the layout's address.
    std::string GetPath() const;

    static const UIData AdLoadPanel;
    static const UIData BoosterUnlockDialog;
    static const UIData CommonLoadingPanel;
    static const UIData DamagedSaveDialog;
    static const UIData DebugPanel;
    static const UIData GameSettingDialog;
    static const UIData LoadPanel;
    static const UIData PrivacyDialog;
    static const UIData RateDialog;
    static const UIData SettingDialog;
    static const UIData SuccessPanel;

private:
    std::string_view name_;
    UIType type_;
};

}  // namespace brightmere
