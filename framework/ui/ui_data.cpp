/*
 * Defines the fixed set of popups and builds the path that each is shown under. The constructor is
 * constexpr and its arguments are literals, so the entries are constant-initialised and can be
 * used from other static initialisers.
 */
#include "framework/ui/ui_data.h"

#include <fmt/core.h>

namespace brightmere {

const UIData UIData::AdLoadPanel{"AdLoad", UIType::Panel};
const UIData UIData::BoosterUnlockDialog{"BoosterUnlock", UIType::Dialog};
const UIData UIData::CommonLoadingPanel{"CommonLoading", UIType::Panel};
const UIData UIData::DamagedSaveDialog{"DamagedSave", UIType::Dialog};
const UIData UIData::DebugPanel{"Debug", UIType::Panel};
const UIData UIData::GameSettingDialog{"GameSetting", UIType::Dialog};
const UIData UIData::LoadPanel{"Load", UIType::Panel};
const UIData UIData::PrivacyDialog{"Privacy", UIType::Dialog};
const UIData UIData::RateDialog{"Rate", UIType::Dialog};
const UIData UIData::SettingDialog{"Setting", UIType::Dialog};
const UIData UIData::SuccessPanel{"Success", UIType::Panel};

std::string UIData::GetPath() const {
    const std::string_view kind = type_ == UIType::Panel ? UIConst::PanelName : UIConst::DialogName;
    // The kind serves twice, as folder and as suffix: "Load" as a Panel gives
    // "PopUI/Panel/LoadPanel".
    return fmt::format("{0}/{1}/{2}{1}", UIConst::FolderName, kind, name_);
}

}  // namespace brightmere
