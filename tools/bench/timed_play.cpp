/*
 * Drives the game frame by frame and files what the frames cost under the name of a scene. The
 * constructor brings the game into play and draws once; after that Wait, WaitWhile and Tap all go
 * through Frame. Frame times the update and the building of the draw list, and passes some of the
 * built frames to DrawBothWays, which times the engine's drawing against the bare one.
 */
#include "tools/bench/timed_play.h"

#include <stdexcept>

#include "hosts/headless/offscreen_display.h"
#include "tools/bench/stopwatch.h"

namespace brightmere::bench {
namespace {

constexpr double PatienceSeconds = 120;
constexpr double SecondsBetweenLooks = 0.25;
/// The buttons have slid in and the banner has loaded by then.
constexpr double SettlingSeconds = 3;

/// The driver draws on threads of its own; reading a pixel waits for them.
void AwaitDriver(SDL_Renderer& target) {
    constexpr SDL_Rect OnePixel{0, 0, 1, 1};
    Uint32 pixel = 0;
    SDL_RenderReadPixels(&target, &OnePixel, SDL_PIXELFORMAT_ARGB8888, &pixel, sizeof pixel);
}

// Splits quads into two triangles each, so four corners become six indices. The second quad starts
// at vertex 4 and gives 4, 5, 6, 4, 6, 7; a batch of three quads from quad 2 starts at index 12
// and has 18.
BareFrame ToBare(const DrawList& list, const SDL_Rect& viewport) {
    constexpr std::array QuadIndices{0, 1, 2, 0, 2, 3};
    constexpr int PerQuad = QuadIndices.size();
    BareFrame frame{.size = {viewport.w, viewport.h}};
    for (const DrawList::Corners& quad : list.Quads()) {
        // Must come before the corners are added, since the count so far is the quad's first
        // vertex.
        for (const int corner : QuadIndices) frame.indices.push_back(std::ssize(frame.vertices) + corner);
        frame.vertices.insert(frame.vertices.end(), quad.begin(), quad.end());
    }
    for (const DrawList::Batch& batch : list.Batches()) {
        SDL_Point size{};
        SDL_QueryTexture(batch.texture, nullptr, nullptr, &size.x, &size.y);
        frame.batches.push_back({batch.texture, size, batch.BlendMode(),
                                 static_cast<int>(batch.firstQuad) * PerQuad,
                                 static_cast<int>(batch.quadCount) * PerQuad});
    }
    return frame;
}

void RunWhile(drive::Player& player, const std::function<bool()>& condition,
              const std::function<void()>& step) {
    const double deadline = player.GetHost().RealTime() + PatienceSeconds;
    // The condition is tested before the clock, so a game that gets there late still passes, and
    // nothing is run if it is there already.
    while (condition()) {
        if (player.GetHost().RealTime() > deadline) throw std::runtime_error("the game does not go on");
        step();
    }
}

}  // namespace

void EnterPlay(drive::Player& player) {
    drive::GameState state;
    // Keeps the state it looked at, so that the step below picks its button from the same look.
    const auto isOutside = [&] { return !IsPlaying(state = drive::ReadGameState()); };
    RunWhile(player, isOutside, [&] {
        if (const auto button = WayIntoPlay(state)) player.Tap(*button);
        player.Wait(SecondsBetweenLooks);
    });
}

// The frame given back copies the corners but refers to the textures by pointer, so it is of use
// just as long as they live.
BareFrame DrawScreen(drive::Player& player) {
    OffscreenDisplay& display = player.GetHost().Display();
    const DrawList& list = display.GetRenderer().Build(display.Viewport());
    display.GetRenderer().Submit();
    AwaitDriver(display.Target());
    return ToBare(list, display.Viewport());
}

TimedPlay::TimedPlay(const Board& board, int drawEvery)
    : profile_(board), player_(profile_.Options()), drawEvery_(drawEvery) {
    EnterPlay(player_);
    player_.Wait(SettlingSeconds);
    // Whatever a first draw costs extra is thereby charged to no scene.
    DrawScreen(player_);
}

// The reference given back points into the scene's series, and the next cost filed there may move
// it.
const Cost& TimedPlay::Frame(const std::string& scene, const std::function<void()>& runFrame) {
    OffscreenDisplay& display = player_.GetHost().Display();
    const DrawList* list = nullptr;
    Cost cost{.update = MillisecondsOf(runFrame)};
    // A frame that changed nothing on screen builds no list: its cost is the update and the check,
    // and it is not drawn.
    cost.own = cost.update + MillisecondsOf([&] {
                   if (display.GetRenderer().IsStale())
                       list = &display.GetRenderer().Build(display.Viewport());
               });
    if (list) cost.drawCalls = static_cast<double>(list->DrawCalls());
    // Counts built frames per scene, so with `drawEvery` 3 the first, fourth and seventh are
    // drawn. `drawEvery` must not be 0.
    if (list && framesBuilt_[scene]++ % drawEvery_ == 0) DrawBothWays(*list, cost);
    return costs_[scene].emplace_back(cost);
}

const Cost& TimedPlay::Frame(const std::string& scene) {
    return Frame(scene, [this] { player_.RunFrames(); });
}

void TimedPlay::Wait(const std::string& scene, double seconds) {
    // Part of a frame counts as a whole one: a product of 12.5 runs 13 frames.
    for (int frame = 0; frame < seconds * HeadlessHost::FramesPerSecond; ++frame) Frame(scene);
}

void TimedPlay::WaitWhile(const std::string& scene, const std::function<bool()>& condition) {
    RunWhile(player_, condition, [&] { Frame(scene); });
}

// Finger down and finger up take a frame each, so a tap files two costs.
void TimedPlay::Tap(const std::string& scene, Vec2 at) {
    Frame(scene, [&] { player_.Down(0, at); });
    Frame(scene, [&] { player_.Up(0); });
}

void TimedPlay::DrawBothWays(const DrawList& list, Cost& cost) {
    OffscreenDisplay& display = player_.GetHost().Display();
    const BareFrame bare = ToBare(list, display.Viewport());
    // Going second may help or harm, so the order flips with each drawn frame, across scenes.
    bareGoesFirst_ = !bareGoesFirst_;
    for (const bool isBare : {bareGoesFirst_, !bareGoesFirst_}) {
        (isBare ? cost.bare : cost.whole) = MillisecondsOf([&] {
            isBare ? bare.Draw(display.Target()) : display.GetRenderer().Submit();
            // Part of the timing, and it keeps work left by the first drawing from falling on the
            // second.
            AwaitDriver(display.Target());
        });
    }
    // The engine's figure includes update and build: 2 ms of its own and 5 ms of drawing make 7.
    // The bare figure is drawing alone.
    cost.whole += cost.own;
}

}  // namespace brightmere::bench
