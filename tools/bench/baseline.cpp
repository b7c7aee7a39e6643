// The least that an SDL program can do, to measure the game against: one picture at 60 frames a second.

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>

int main(int count, char** words) {
    if (count != 2 || SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_Window* window = SDL_CreateWindow("Baseline", 0, 0, 960, 640, SDL_WINDOW_OPENGL);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
    SDL_Texture* picture = IMG_LoadTexture(renderer, words[1]);
    if (!picture) return 1;
    for (int frame = 0; !SDL_QuitRequested(); ++frame) {
        SDL_RenderCopy(renderer, picture, nullptr, nullptr);
        SDL_RenderPresent(renderer);
        if (frame == 0) std::fputs("first frame shown\n", stderr);
        SDL_Delay(16);
    }
    SDL_Quit();
    return 0;
}
