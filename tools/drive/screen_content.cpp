/*
 * Lists the controls and texts on the screen, and names the full-screen ad if there is one. Each
 * control passes IsOnScreen, gets a name from NameOf and is marked enabled only if a tap at its
 * centre would reach it. Those names are what a script presses, so renaming a field, class or
 * object that they are made of changes what scripts must write.
 */
#include "tools/drive/screen_content.h"

#include <fmt/core.h>

#include "engine/input/event_system.h"
#include "engine/runtime/engine.h"
#include "engine/runtime/screen.h"
#include "engine/scene/fields.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "flow/dialogs/rate_star.h"
#include "framework/ui/button_touch_effect.h"
#include "framework/ui/ui_base.h"
#include "game/boosters/item_button.h"
#include "services/local/ads/house_ads.h"

namespace brightmere::drive {
namespace {

// Climbs to the root, so one group with alpha 0 hides everything below it. Any alpha above 0 still
// counts as visible.
bool IsFadedOut(const SceneObject& object) {
    const auto* group = object.GetComponent<CanvasGroup>();
    return (group && group->Alpha() <= 0) || (object.Parent() && IsFadedOut(*object.Parent()));
}

bool IsOnScreen(const Component& component) {
    const SceneObject& object = component.GetObject();
    // The centre decides: a control partly off the screen counts as long as its centre is on it.
    return component.IsActiveAndEnabled() && object.GetComponentInParent<Canvas>() && !IsFadedOut(object) &&
           Rect{{}, Screen::Size()}.Contains(object.ScreenCenter());
}

bool IsPartOfCover(const SceneObject& object) {
    const SceneObject* cover = Engine::Current().Cover();
    return cover && object.IsSelfOrDescendantOf(*cover);
}

/// "Class.field" when `owner` refers to a component of `control`.
std::optional<std::string> NameIn(Component& owner, const SceneObject& control) {
    // Skipped so that a touch effect never gives a button its name, and the search goes on to
    // another owner.
    if (dynamic_cast<ButtonTouchEffect*>(&owner)) return std::nullopt;
    const Fields fields(owner);
    // A field may refer to any component of the control, not just to its Button.
    for (const auto& component : control.Components()) {
        if (const auto field = fields.NameOf(*component))
            return fmt::format("{}.{}", ShortTypeName(typeid(owner)), *field);
    }
    return std::nullopt;
}

// The first rule that fits wins: part of the cover, then item button, then a field that refers to
// the control, then the popup's class with the object's name, and last the bare object name.
std::string NameOf(const SceneObject& control) {
    if (IsPartOfCover(control)) return "Ad." + control.Name();
    if (const auto* item = control.GetComponentInParent<ItemButton>())
        return fmt::format("ItemButton.{}", ToString(item->itemType));
    // Starts at the control itself and goes upwards, so the nearest owner gives the name.
    for (const SceneObject* object = &control; object; object = object->Parent()) {
        for (const auto& owner : object->Components()) {
            if (auto name = NameIn(*owner, control)) return *name;
        }
    }
    // One of a list, such as a rating's stars, goes by the name of its object.
    const UIBase* popup = control.GetComponentInParent<UIBase>();
    return popup ? fmt::format("{}.{}", ShortTypeName(typeid(*popup)), control.Name()) : control.Name();
}

bool TapReaches(const SceneObject& control) {
    // While the engine is paused, only controls of the cover take input.
    const bool takesInput = !Engine::Current().IsPaused() || IsPartOfCover(control);
    // The handler must be this very object, so a control with another one in front of it is not
    // reachable. HandlerAt gets the engine's own position, without the flip.
    return takesInput && EventSystem::HandlerAt(control.ScreenCenter()) == &control;
}

}  // namespace

std::vector<ButtonState> ButtonsOnScreen() {
    std::vector<ButtonState> buttons;
    const auto add = [&](const Component& control, bool clickable) {
        if (!IsOnScreen(control)) return;
        const SceneObject& object = control.GetObject();
        // Controls that cannot be clicked are listed as well, with `enabled` false, so a script
        // can tell them from absent ones.
        buttons.push_back(
            {NameOf(object), FlipScreenY(object.ScreenCenter()), clickable && TapReaches(object)});
    };
    Scene::Current().ForEachComponent<Button>(
        [&](const Button& button) { add(button, button.IsClickable()); });
    // Nothing but TapReaches decides for a text input, hence the plain true.
    Scene::Current().ForEachComponent<InputField>([&](const InputField& field) { add(field, true); });
    Scene::Current().ForEachComponent<RateStar>(
        [&](const RateStar& star) { add(star, CanvasGroup::AllowsInteraction(star.GetObject())); });
    return buttons;
}

std::vector<std::string> TextsOnScreen() {
    std::vector<std::string> texts;
    // A text can be invisible by its own colour as well as by a faded group, so both are tested.
    Scene::Current().ForEachComponent<Text>([&](const Text& text) {
        if (IsOnScreen(text) && text.GetColor().a > 0 && !text.GetText().empty())
            texts.push_back(text.PlainText());
    });
    return texts;
}

std::optional<std::string> AdOnScreen() {
    const auto kind = services::FullScreenAdOnScreen();
    return kind ? std::optional<std::string>(ToString(*kind)) : std::nullopt;
}

}  // namespace brightmere::drive
