// Decodes sprites' pictures, ahead of need on threads of its own, or at once on the caller's. A picture that
// is asked for in advance, such as the next larger one of a sprite that is growing, is then ready when a
// frame first draws it.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/draw/pixels.h"

namespace brightmere {

struct SpritePicture;

class PictureDecoder {
public:
    PictureDecoder();
    ~PictureDecoder();
    PictureDecoder(const PictureDecoder&) = delete;
    PictureDecoder& operator=(const PictureDecoder&) = delete;

    /// Starts on `picture`, known by `key`, unless it is under way or done. When too much waits to be taken,
    /// what was done first is let go.
    void Request(uint64_t key, const SpritePicture& picture);
    /// The picture with premultiplied alpha, empty when it is damaged. It waits only for one that a thread
    /// has started on, and decodes any other here.
    Pixels Take(uint64_t key, const SpritePicture& picture);

private:
    struct Job {
        uint64_t key = 0;
        std::string png;
    };

    void Work();
    void Keep(uint64_t key, Pixels pixels);

    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<Job> queue_;
    std::unordered_set<uint64_t> decoding_;
    struct Done {
        Pixels pixels;
        uint64_t serial = 0;
    };

    std::unordered_map<uint64_t, Done> done_;
    /// The keys of `done_` by the order in which they were done, so that those that are never taken go first.
    std::map<uint64_t, uint64_t> doneOrder_;
    uint64_t lastSerial_ = 0;
    size_t doneBytes_ = 0;
    bool stopping_ = false;
    std::vector<std::thread> threads_;
};

}  // namespace brightmere
