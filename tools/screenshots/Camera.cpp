/*
 * Draws whatever it is given on the canvas of a plain window and saves the result as a PNG, one
 * frame for each call.
 */
#include "screenshots/Camera.h"

#include <SDL_image.h>

namespace screenshots {
namespace {

platform::Owned<SDL_Window> windowOfSize(engine::Size size) {
    platform::Owned<SDL_Window> window(SDL_CreateWindow("Camera", 0, 0, int(size.width), int(size.height), 0));
    if (!window) throw platform::SdlError("cannot open a window");
    return window;
}

} // namespace

Camera::Camera(std::filesystem::path folder, engine::Size size)
    : folder(std::move(folder)), size(size), window(windowOfSize(size)), canvas(*window) {
    // The parameter of the same name hides the member and has been moved from, hence this->.
    std::filesystem::create_directories(this->folder);
}

void Camera::shoot(const std::string& name, const std::function<void(engine::Canvas&)>& draw) {
    canvas.beginFrame(size);
    draw(canvas);
    const std::filesystem::path file = folder / (name + ".png");
    // The frame is read back here, with no call to present.
    if (IMG_SavePNG(canvas.snapshot().get(), file.c_str()) != 0) throw platform::SdlError(file.string());
    std::puts(file.c_str());
}

} // namespace screenshots
