/*
 * Reads animation clips from data and poses objects with them. Each track's keys are parsed once
 * into a `Poser`, a function that holds them together with a setter and hides the value type.
 * Posing samples the keys at a given time and writes the result to the object at the track's path.
 * The clip keeps neither a playing time nor pointers to objects; the caller supplies the time and
 * the root.
 */
#include "engine/ui/animation_clip.h"

#include <algorithm>

#include "engine/scene/fields.h"
#include "engine/tween/ease.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

namespace brightmere {
namespace {

using Poser = std::function<void(SceneObject&, float)>;

template <class Value>
struct Key {
    float seconds = 0;
    Value value{};
    // Shapes the way to this key from the one before, so on the first key it has no effect.
    Ease ease = Ease::Linear;
};

template <class Value>
std::vector<Key<Value>> ReadKeys(const FieldValue& from) {
    std::vector<Key<Value>> keys;
    for (const FieldValue& item : from.Items()) {
        const auto parts = item.Items();
        if (parts.size() != 2 && parts.size() != 3)
            item.Fail("must be [seconds, value] or [seconds, value, easing]");
        keys.push_back({parts[0].As<float>(), parts[1].As<Value>(),
                        parts.size() == 3 ? parts[2].As<Ease>() : Ease::Linear});
    }
    // `Sample` needs at least one key and searches by time. Equal times pass, and make the value
    // jump at that moment.
    if (keys.empty() || !std::ranges::is_sorted(keys, {}, &Key<Value>::seconds))
        from.Fail("needs keys in order of time");
    return keys;
}

// Holds the first value before the first key and the last value after the last. Between keys at 0
// and 2 seconds with values 10 and 20, 0.5 seconds gives `t` = 0.25 and, when linear, 12.5. Values
// without a `Lerp` switch at each key instead.
template <class Value>
Value Sample(const std::vector<Key<Value>>& keys, float seconds) {
    const auto after = std::ranges::upper_bound(keys, seconds, {}, &Key<Value>::seconds);
    if (after == keys.begin()) return after->value;
    const Key<Value>& before = *std::prev(after);
    if constexpr (requires { Lerp(before.value, before.value, seconds); }) {
        if (after != keys.end() && before.value != after->value) {
            // `upper_bound` finds a strictly later key, so the divisor is above 0.
            const float t = (seconds - before.seconds) / (after->seconds - before.seconds);
            return Lerp(before.value, after->value, Evaluate(after->ease, t));
        }
    }
    return before.value;
}

template <class Value>
Poser ReadPoser(const FieldValue& from, void (*set)(SceneObject&, Value)) {
    return [keys = ReadKeys<Value>(from), set](SceneObject& object, float seconds) {
        set(object, Sample(keys, seconds));
    };
}

void SetAlpha(SceneObject& object, float alpha) {
    if (auto* group = object.GetComponent<CanvasGroup>()) return group->SetAlpha(alpha);
    // A back easing can carry the sampled alpha past 0 or 1.
    if (auto* graphic = object.GetComponent<Graphic>()) graphic->SetAlpha(std::clamp(alpha, 0.0f, 1.0f));
}

void SetColor(SceneObject& object, Color color) {
    if (auto* graphic = object.GetComponent<Graphic>()) graphic->SetColor(color);
}

void SetSprite(SceneObject& object, SpriteRef sprite) {
    if (auto* image = object.GetComponent<Image>()) image->SetSprite(std::move(sprite));
}

// The property's name decides the type its keys are read as. The last line gives no result, so
// this relies on `Fail` not returning.
Poser ReadPoser(std::string_view property, const FieldValue& keys) {
    if (property == "position")
        return ReadPoser<Vec2>(keys, [](SceneObject& object, Vec2 to) { object.SetAnchoredPosition(to); });
    if (property == "size")
        return ReadPoser<Vec2>(keys, [](SceneObject& object, Vec2 to) { object.SetSizeDelta(to); });
    if (property == "scale")
        return ReadPoser<Vec2>(keys, [](SceneObject& object, Vec2 to) { object.SetLocalScale(to); });
    if (property == "rotation")
        return ReadPoser<float>(
            keys, [](SceneObject& object, float to) { object.SetLocalEulerAngles({0, 0, to}); });
    if (property == "alpha") return ReadPoser(keys, SetAlpha);
    if (property == "color") return ReadPoser(keys, SetColor);
    if (property == "sprite") return ReadPoser(keys, SetSprite);
    keys.Fail("is not a property that can be animated");
}

SceneObject* Resolve(SceneObject& root, std::string_view path) {
    return path == "." ? &root : root.Find(path);
}

void ReadTracks(const FieldValue& from, AnimationClip& clip) {
    for (const auto& [path, properties] : from.Members()) {
        // Paths are checked against the object that owns the field, so that a wrong one is
        // reported on reading and not skipped silently in `Pose`.
        if (!Resolve(from.OwnObject(), path))
            properties.Fail("is not the path of an object below the animator");
        for (const auto& [property, keys] : properties.Members())
            clip.tracks.push_back({path, ReadPoser(property, keys)});
    }
}

}  // namespace

void AnimationClip::Pose(SceneObject& root, float seconds) const {
    for (const Track& track : tracks) {
        // Looked up at every pose, so an object may be missing for a while and its track takes
        // effect again when it is back.
        if (SceneObject* object = Resolve(root, track.path)) track.pose(*object, seconds);
    }
}

void ReadField(const FieldValue& from, std::shared_ptr<const AnimationClip>& value) {
    AnimationClip clip;
    for (const auto& [key, member] : from.Members()) {
        if (key == "name") {
            clip.name = member.As<std::string>();
        } else if (key == "length") {
            clip.length = member.As<float>();
        } else if (key == "loop") {
            clip.loop = member.As<bool>();
        } else if (key == "next") {
            clip.next = member.As<std::string>();
        } else if (key == "tracks") {
            ReadTracks(member, clip);
        } else {
            member.Fail("is not a key of a clip");
        }
    }
    if (clip.name.empty() || clip.length <= 0) from.Fail("needs a name and a length");
    // Set last, so a failed read leaves `value` as it was.
    value = std::make_shared<const AnimationClip>(std::move(clip));
}

}  // namespace brightmere
