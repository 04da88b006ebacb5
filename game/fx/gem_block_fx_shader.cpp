/*
 * Paints the jewel effects for one image from the numbers in its material. The shader's paint
 * function makes a short-lived painter, which turns the game time and each animation's offset into
 * a progress from 0 to 1, and draws those that are running. No state is kept between frames:
 * writing a new offset into the material is all it takes to start over. The property list at the
 * end and the enumeration at the top describe the same slots and must change together.
 */
#include "game/fx/gem_block_fx_shader.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

#include "engine/runtime/time.h"
#include "engine/tween/ease.h"
#include "game/fx/gem_block_fx_materials.h"

namespace brightmere {
namespace {

/// In the order of the shader's list.
enum Property : std::size_t {
    // These are the indexes handed to `FloatAt`, from 0 for `Loop` to 18 for `RunTurns`. An entry
    // added in one list alone would shift the meaning of all that follow.
    Loop,
    SweepOffset,
    SweepSeconds,
    SweepWidth,
    BreathOffset,
    BreathSeconds,
    BreathPeak,
    BreathAlphaLow,
    BreathAlphaHigh,
    BreathScaleFrom,
    BreathScaleTo,
    BreathReturns,
    RunOffset,
    RunSeconds,
    RunCount,
    RunSize,
    RunRadiusFrom,
    RunRadiusTo,
    RunTurns,
};

constexpr float FullTurn = 2 * std::numbers::pi_v<float>;
// About 130 degrees from the positive x axis.
constexpr float FirstRunnerAngle = FullTurn * 0.36f;
constexpr float MaxRunners = 64;

/// From 0 up to 1 at `peak`, and back to 0 at 1.
float Swell(float t, float peak) {
    // With a peak of 0.25, a `t` of 0.1 is 0.4 of the way up, and a `t` of 0.625 is halfway down,
    // both before easing.
    return Evaluate(Ease::InOutSine, t < peak ? t / peak : (1 - t) / (1 - peak));
}

// Holds references to the arguments of one paint call, so it must not outlive that call.
class EffectPainter {
public:
    EffectPainter(const Material& material, const Surface& surface, Painter& painter)
        : material_(material), surface_(surface), painter_(painter) {}

    void Paint() const {
        if (const auto t = Progress(BreathOffset, BreathSeconds)) Breathe(*t);
        if (const auto t = Progress(SweepOffset, SweepSeconds)) Sweep(*t);
        if (const auto t = Progress(RunOffset, RunSeconds)) Run(*t);
    }

private:
    float Get(Property property) const { return material_.FloatAt(property); }
    bool Loops() const { return Get(Loop) != 0; }
    Color Faded(float alpha) const { return surface_.color.WithAlpha(surface_.color.a * alpha); }

    /// From 0 to 1; nothing for an animation that is switched off or over.
    std::optional<float> Progress(Property offset, Property seconds) const {
        // The lengths default to 0, so a material that sets none of them draws nothing here.
        if (Get(seconds) <= 0) return std::nullopt;
        // The offset is a float and can round to slightly later than the clock. Without the lower
        // bound the fraction below would then come out near 1, a flash of the animation's end at
        // its start.
        const double cycles = std::max(Time::GameTime() - Get(offset), 0.0) / Get(seconds);
        // Five seconds after the offset, a length of 2 gives 2.5 cycles: a loop is at 0.5, a
        // single play is over.
        if (cycles >= 1 && !Loops()) return std::nullopt;
        // Asked for only while something runs, so an effect that has ended makes no further
        // request.
        painter_.KeepAnimating();
        return static_cast<float>(cycles - std::floor(cycles));
    }

    // Scales about the centre of the image, moved by `offset`.
    void DrawCopy(Vec2 offset, float scale, float alpha) const {
        const Vec2 center = surface_.rect.Center() + offset;
        const Vec2 half = surface_.rect.Size() * (scale / 2);
        painter_.DrawSprite(surface_.sprite, {center - half, center + half}, Faded(alpha), surface_.blend);
    }

    void Breathe(float t) const {
        const float swell = Swell(t, Get(BreathPeak));
        // With the return, size follows the same curve as alpha and ends where it began. Otherwise
        // it keeps growing to the final scale while the alpha falls.
        const float growth = Get(BreathReturns) != 0 ? swell : Evaluate(Ease::OutCubic, t);
        DrawCopy({}, Lerp(Get(BreathScaleFrom), Get(BreathScaleTo), growth),
                 Lerp(Get(BreathAlphaLow), Get(BreathAlphaHigh), swell));
    }

    /// Depth runs along the diagonal, from 0 at the top left corner to 2 at the bottom right.
    void Sweep(float t) const {
        const float width = Get(SweepWidth);
        // Starts and ends a full width outside the square, so the band enters and leaves unseen.
        // With a width of 0.5 the crest goes from -0.5 to 2.5.
        const float crest = Lerp(-width, 2 + width, t);
        // A line of equal depth meets the square's edge twice. The upper point follows the top
        // edge and then the right one, the other the left edge and then the bottom. Depth 0.4
        // gives (0.4, 1) and (0, 0.6); depth 1.5 gives (1, 0.5) and (0.5, 0).
        const auto vertex = [&](float depth, bool upper) {
            const float along = std::min(depth, 1.0f);
            const float beyond = depth - along;
            const Vec2 uv = upper ? Vec2{along, 1 - beyond} : Vec2{beyond, 1 - along};
            return Vertex{surface_.rect.min + surface_.rect.Size() * uv, uv,
                          Faded(std::max(1 - std::abs(depth - crest) / width, 0.0f))};
        };

        // Cut at the crest and at the square's two corners, each slice of the band is a quad.
        const float start = std::max(crest - width, 0.0f);
        // Not below `start`, as `std::clamp` needs its bounds in order.
        const float end = std::max(std::min(crest + width, 2.0f), start);
        // A width of 0.5 and a crest at 0.8 give cuts at 0.3, 0.8, 1 and 1.3, so three slices.
        const float cuts[] = {start, std::clamp(std::min(crest, 1.0f), start, end),
                              std::clamp(std::max(crest, 1.0f), start, end), end};
        for (std::size_t i = 0; i + 1 < std::size(cuts); ++i) {
            const float from = cuts[i];
            const float to = cuts[i + 1];
            // Cuts fall together when the crest or the corners lie outside the visible band.
            if (to <= from) continue;
            const Quad slice{vertex(from, false), vertex(from, true), vertex(to, true), vertex(to, false)};
            painter_.DrawQuad(surface_.sprite, surface_.rect.Size(), slice, surface_.blend);
        }
    }

    void Run(float t) const {
        // Clamped before the cast, which is undefined for a float that no int can hold. At a count
        // of 0 the loop does not run, so nothing is divided by it.
        const auto count = static_cast<int>(std::clamp(Get(RunCount), 0.0f, MaxRunners));
        // A loop moves at an even speed, as easing would show as a jerk at each repeat. A single
        // flight slows towards its end.
        const float travel = Loops() ? t : Evaluate(Ease::OutCubic, t);
        const float radius = Lerp(Get(RunRadiusFrom), Get(RunRadiusTo), travel);
        for (int runner = 0; runner < count; ++runner) {
            const float share = static_cast<float>(runner) / count;
            // Runners are spread evenly, four of them a quarter turn apart. The angle falls as
            // `travel` grows, and a whole number of turns brings each one back to its starting
            // angle, so a loop closes without a jump.
            const float angle = FirstRunnerAngle - FullTurn * (share + Get(RunTurns) * travel);
            // Runners peak one after another, which makes them twinkle.
            const float twinkle = Loops() ? 0.75f + 0.25f * std::sin(FullTurn * (3 * t + share))
                                          : Swell(t, 0.2f + 0.4f * share);
            // The radius is a share of the image's size: 0.5 reaches the middle of an edge.
            DrawCopy(surface_.rect.Size() * Vec2{std::cos(angle), std::sin(angle)} * radius,
                     Get(RunSize) * twinkle, 1);
        }
    }

    const Material& material_;
    const Surface& surface_;
    Painter& painter_;
};

}  // namespace

// The offsets take their names from `GemBlockFXPhaseUtil`, because `ResetPhase` looks them up by
// name and skips those it does not find.
Shader GemBlockFXShader() {
    return {.name = "UI/GemBlockFX",
            .properties = {{"_Loop", 0},
                           {std::string(GemBlockFXPhaseUtil::SweepOffsetId), 0},
                           {"_SweepSeconds", 0},
                           {"_SweepWidth", 0.5f},
                           {std::string(GemBlockFXPhaseUtil::BreathOffsetId), 0},
                           {"_BreathSeconds", 0},
                           {"_BreathPeak", 0.5f},
                           {"_BreathAlphaLow", 0},
                           {"_BreathAlphaHigh", 1},
                           {"_BreathScaleFrom", 1},
                           {"_BreathScaleTo", 1},
                           {"_BreathReturns", 0},
                           {std::string(GemBlockFXPhaseUtil::RunOffsetId), 0},
                           {"_RunSeconds", 0},
                           {"_RunCount", 1},
                           {"_RunSize", 0.4f},
                           {"_RunRadiusFrom", 0.5f},
                           {"_RunRadiusTo", 0.5f},
                           {"_RunTurns", 0}},
            .paint = [](const Material& material, const Surface& surface, Painter& painter) {
                EffectPainter(material, surface, painter).Paint();
            }};
}

}  // namespace brightmere
