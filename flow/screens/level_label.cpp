/*
 * Shows the current level once at start, then again each time the level manager raises its
 * gameplay-ready event; without a manager at start it neither shows nor subscribes.
 */
#include "flow/screens/level_label.h"

#include "engine/ui/text.h"
#include "framework/text/l10n.h"
#include "game/level_manager.h"

namespace brightmere {

void LevelLabel::OnStart() {
    LevelManager* manager = LevelManager::Instance();
    if (!manager) return;
    Show(manager->currentLevelIndex);
    manager->OnLevelGameplayReady.Subscribe(*this, [this](int level) { Show(level); });
}

void LevelLabel::Show(int level) const {
    if (Text* label = GetObject().GetComponent<Text>())
        label->SetText(L10n::Format("k_home_level_format", level));
}

}  // namespace brightmere
