// A keyframe animation of some objects below an animator, as a layout writes it.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace brightmere {

class FieldValue;
class SceneObject;

struct AnimationClip {
    /// One property of one object.
    struct Track {
        std::string path;
        std::function<void(SceneObject& object, float seconds)> pose;
    };

    /// Puts the objects below `root` where the clip has them at that moment.
    void Pose(SceneObject& root, float seconds) const;

    std::string name;
    float length = 0;
    bool loop = false;
    std::string next;
    std::vector<Track> tracks;
};

void ReadField(const FieldValue& from, std::shared_ptr<const AnimationClip>& value);

}  // namespace brightmere
