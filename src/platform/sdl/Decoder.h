#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "engine/Assets.h"
#include "platform/sdl/Patches.h"
#include "platform/sdl/Sdl.h"

namespace platform {

/// A picture's pixels, ready to be uploaded. There are none if its file is damaged.
struct Decoded {
    std::shared_ptr<const engine::Picture> picture;
    Owned<SDL_Surface> pixels;
    std::vector<Patch> patches;
};

/// Decodes pictures ahead of need on one thread of its own, so that a department is ready before it scrolls into view.
class Decoder {
public:
    using PicturePtr = std::shared_ptr<const engine::Picture>;

    Decoder();

    /// Asking again for one that is on its way does nothing.
    void request(const PicturePtr& picture);
    /// Any picture that is ready, without waiting.
    std::optional<Decoded> takeReady();
    /// This picture, now: from the thread if that has begun on it, else decoded here.
    Decoded take(const PicturePtr& picture);

private:
    void work(std::stop_token stop);

    std::mutex mutex;
    std::condition_variable_any changed;
    std::deque<PicturePtr> waiting;
    PicturePtr inProgress;
    std::deque<Decoded> ready;
    std::jthread thread;
};

} // namespace platform
