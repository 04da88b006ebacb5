/*
 * Two worker threads share a queue, a set of keys being decoded and a store of results, all
 * guarded by one mutex. A requested key moves from the queue to the set and then to the store,
 * from which it is taken or dropped for space. One condition variable announces new jobs, finished
 * ones and the stop.
 */
#include "engine/draw/picture_decoder.h"

#include <algorithm>

#include <SDL_image.h>

#include "engine/draw/sprite.h"

namespace brightmere {
namespace {

constexpr unsigned Threads = 2;
/// What may wait to be taken.
constexpr size_t MostBytesDone = size_t{8} << 20U;

Pixels Decode(const SpritePicture& picture) {
    Pixels pixels = Pixels::Decode(picture);
    if (!pixels.values.empty()) pixels.Premultiply();
    return pixels;
}

size_t BytesOf(const Pixels& pixels) {
    return pixels.values.size() * sizeof(uint32_t);
}

}  // namespace

PictureDecoder::PictureDecoder() {
    // The decoder initialises itself on first use, which is not safe on two threads at once.
    IMG_Init(IMG_INIT_PNG);
    for (unsigned i = 0; i < Threads; ++i) threads_.emplace_back([this] { Work(); });
}

// Workers look at `stopping_` before the queue, so a decode under way is finished but waiting jobs
// are abandoned.
PictureDecoder::~PictureDecoder() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    for (std::thread& thread : threads_) thread.join();
}

void PictureDecoder::Request(uint64_t key, const SpritePicture& picture) {
    {
        const std::lock_guard lock(mutex_);
        const auto isKey = [key](const Job& job) { return job.key == key; };
        if (done_.contains(key) || decoding_.contains(key) || std::ranges::any_of(queue_, isKey)) return;
        queue_.push_back({key, picture.png});
    }
    changed_.notify_one();
}

Pixels PictureDecoder::Take(uint64_t key, const SpritePicture& picture) {
    {
        std::unique_lock lock(mutex_);
        // A job that no worker has begun is withdrawn, as the caller decodes it below and a second
        // result would be wasted.
        std::erase_if(queue_, [key](const Job& job) { return job.key == key; });
        // Waiting releases the mutex, which lets the worker store its result.
        changed_.wait(lock, [&] { return !decoding_.contains(key); });
        if (const auto done = done_.find(key); done != done_.end()) {
            Pixels pixels = std::move(done->second.pixels);
            doneOrder_.erase(done->second.serial);
            done_.erase(done);
            doneBytes_ -= BytesOf(pixels);
            return pixels;
        }
    }
    // Reached too when the result was already dropped for space. The mutex is free by now, so the
    // workers carry on meanwhile.
    return Decode(picture);
}

void PictureDecoder::Work() {
    std::unique_lock lock(mutex_);
    while (true) {
        changed_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        if (stopping_) break;
        Job job = std::move(queue_.front());
        queue_.pop_front();
        decoding_.insert(job.key);
        // Decoding runs unlocked; meanwhile the key in `decoding_` stops a second request and
        // makes `Take` wait.
        lock.unlock();
        Pixels pixels = Decode({.png = std::move(job.png)});
        lock.lock();
        decoding_.erase(job.key);
        Keep(job.key, std::move(pixels));
        // Wakes all, since callers of `Take` and idle workers wait on the same variable.
        changed_.notify_all();
    }
    // SDL keeps an error text for each thread that decodes, and frees it only for threads of its own making.
    SDL_TLSCleanup();
}

// Must be called with the mutex held.
void PictureDecoder::Keep(uint64_t key, Pixels pixels) {
    doneBytes_ += BytesOf(pixels);
    done_.emplace(key, Done{std::move(pixels), ++lastSerial_});
    doneOrder_.emplace(lastSerial_, key);
    // A picture above the limit by itself is dropped at once: 2048 by 2048 pixels take 16 MiB
    // against 8, so `Take` decodes it again.
    while (doneBytes_ > MostBytesDone) {
        const auto oldest = done_.find(doneOrder_.begin()->second);
        doneBytes_ -= BytesOf(oldest->second.pixels);
        done_.erase(oldest);
        doneOrder_.erase(doneOrder_.begin());
    }
}

}  // namespace brightmere
