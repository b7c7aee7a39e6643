/*
 * Opens the game's window, with a GL surface where possible, and reads back its size.
 */
#include "platform/sdl/SdlWindow.h"

namespace platform {

Owned<SDL_Window> openWindow(const std::string& title, const engine::SurfaceFormat& format) {
    // SDL reads these attributes when it creates a GL window, so they must be set before the loop
    // below.
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, format.redBits);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, format.greenBits);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, format.blueBits);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, format.alphaBits);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, format.depthBits);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, format.stencilBits);

    // The second try leaves out the GL flag, and only when it fails too is there an error.
    for (const Uint32 surface : {Uint32(SDL_WINDOW_OPENGL), Uint32(0)}) {
        Owned<SDL_Window> window(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 960,
                                                  640, surface | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
        if (window) return window;
    }
    throw SdlError("cannot open a window");
}

// In window coordinates, which on a high-density display can be fewer than the pixels.
engine::Size sizeOf(SDL_Window& window) {
    int width = 0, height = 0;
    SDL_GetWindowSize(&window, &width, &height);
    return {float(width), float(height)};
}

} // namespace platform
