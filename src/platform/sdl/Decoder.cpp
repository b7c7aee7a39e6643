/*
 * One worker thread turns queued picture files into RGBA32 surfaces with their patches, and the
 * caller collects them. A picture moves from waiting through inProgress to ready under one mutex,
 * while the decoding itself runs unlocked. Worker and callers wait on the same condition, so a
 * change that may free either one notifies all.
 */
#include "platform/sdl/Decoder.h"

#include <SDL_image.h>

#include <algorithm>

namespace platform {
namespace {

/// Decoded pixels take room, so the thread runs ahead of the uploads by no more than about one wall.
constexpr float kMostPixelsReady = 1'000'000;

float pixelsIn(const std::deque<Decoded>& pictures) {
    float pixels = 0;
    for (const Decoded& decoded : pictures) pixels += decoded.picture->size.width * decoded.picture->size.height;
    return pixels;
}

// It touches no member of the decoder, so either thread can run it without the lock.
Decoded decode(const Decoder::PicturePtr& picture) {
    Owned<SDL_Surface> pixels(IMG_Load(picture->file.c_str()));
    if (pixels && pixels->format->format != SDL_PIXELFORMAT_RGBA32) {
        pixels.reset(SDL_ConvertSurfaceFormat(pixels.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    std::vector<Patch> patches = pixels ? patchesOf(*pixels) : std::vector<Patch>();
    return {picture, std::move(pixels), std::move(patches)};
}

} // namespace

Decoder::Decoder() : thread([this](std::stop_token stop) { work(stop); }) {}

void Decoder::request(const PicturePtr& picture) {
    const std::scoped_lock lock(mutex);
    const bool isOnItsWay = picture == inProgress || std::ranges::count(waiting, picture) > 0 ||
                            std::ranges::count(ready, picture, &Decoded::picture) > 0;
    if (isOnItsWay) return;
    waiting.push_back(picture);
    changed.notify_all();
}

std::optional<Decoded> Decoder::takeReady() {
    const std::scoped_lock lock(mutex);
    if (ready.empty()) return std::nullopt;
    Decoded decoded = std::move(ready.front());
    ready.pop_front();
    changed.notify_all();
    return decoded;
}

Decoded Decoder::take(const PicturePtr& picture) {
    std::unique_lock lock(mutex);
    // Out of the queue first, so that the worker cannot begin on it during the wait below.
    std::erase(waiting, picture);
    changed.wait(lock, [&] { return inProgress != picture; });
    const auto found = std::ranges::find(ready, picture, &Decoded::picture);
    if (found == ready.end()) {
        lock.unlock();
        return decode(picture);
    }
    Decoded decoded = std::move(*found);
    ready.erase(found);
    // Taking one out makes room under the limit, which the worker may be waiting for.
    changed.notify_all();
    return decoded;
}

void Decoder::work(std::stop_token stop) {
    std::unique_lock lock(mutex);
    // The limit is tested before a picture begins: with 900,000 pixels ready, one of 600,000 is
    // still decoded.
    const auto hasWork = [&] { return !waiting.empty() && pixelsIn(ready) < kMostPixelsReady; };
    while (changed.wait(lock, stop, hasWork) && !stop.stop_requested()) {
        const PicturePtr picture = inProgress = waiting.front();
        waiting.pop_front();
        lock.unlock();
        Decoded decoded = decode(picture);
        lock.lock();
        ready.push_back(std::move(decoded));
        // Under the same lock as the push, so take() finds the picture in ready once its wait
        // ends.
        inProgress.reset();
        changed.notify_all();
    }
    SDL_TLSCleanup(); // SDL keeps an error text for each thread.
}

} // namespace platform
