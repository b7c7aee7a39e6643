// The desktop's parts, on SDL's software renderer and its dummy devices.

#include <SDL_image.h>

#include "platform/sdl/SdlCanvas.h"
#include "platform/sdl/SdlInput.h"
#include "platform/sdl/SdlSpeaker.h"
#include "support/GameTest.h"

namespace support {
namespace {

using namespace platform;
namespace fs = std::filesystem;

TEST(SdlInput, MouseIsOneFingerAndATouchScreensImitationOfItIsDropped) {
    const Size window{1000, 500};
    SDL_Event finger{};
    // All members of the SDL_Event union begin with the type, so this sets the type of the event
    // itself.
    finger.tfinger.type = SDL_FINGERDOWN;
    finger.tfinger.fingerId = 3;
    // SDL gives finger positions as fractions of the window: 0.5 of 1000 by 500 is (500, 250).
    finger.tfinger.x = finger.tfinger.y = 0.5f;
    EXPECT_EQ(touchOf(finger, window)->point, (Vec2{500, 250}));
    EXPECT_EQ(touchOf(finger, window)->finger, 3);

    SDL_Event mouse{};
    mouse.type = SDL_MOUSEMOTION;
    EXPECT_FALSE(touchOf(mouse, window)) << "hovering";
    mouse.motion.state = SDL_BUTTON_LMASK;
    EXPECT_EQ(touchOf(mouse, window)->phase, Touch::Phase::Moved);
    // SDL marks the mouse events that it makes up from touches with this id. If they were let
    // through, one touch would arrive as two fingers.
    mouse.motion.which = SDL_TOUCH_MOUSEID;
    EXPECT_FALSE(touchOf(mouse, window));
}

// SDL reads these variables when it starts its subsystems, so they must be set before that. As a
// base class of the fixture this is constructed ahead of the SdlLibrary member. The final 1
// overrides values from the surrounding environment.
struct DummyDevices {
    DummyDevices() {
        SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
        SDL_setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 1);
        SDL_setenv("SDL_RENDER_DRIVER", "software", 1);
    }
};

struct Sdl : GameTest, DummyDevices {
    Owned<SDL_Surface> picture(const std::function<void()>& draw) {
        canvas.beginFrame({960, 640});
        draw();
        return canvas.snapshot();
    }

    // A snapshot has three bytes to a pixel, red first. Rows are pitch bytes apart, which may be
    // more than three times the width.
    static int redAt(const SDL_Surface& shot, int x, int y) {
        return static_cast<const Uint8*>(shot.pixels)[y * shot.pitch + x * 3];
    }

    // Goes by the size of the first surface, so the second must be at least as large.
    static int largestDifference(const SDL_Surface& a, const SDL_Surface& b) {
        int largest = 0;
        for (int y = 0; y < a.h; ++y) {
            for (int x = 0; x < a.w; ++x) largest = std::max(largest, std::abs(redAt(a, x, y) - redAt(b, x, y)));
        }
        return largest;
    }

    // The order matters: the library starts before the window is made, and the canvas needs the
    // window. Destruction runs the other way round.
    SdlLibrary sdl;
    Owned<SDL_Window> window{SDL_CreateWindow("", 0, 0, 960, 640, 0)};
    SdlCanvas canvas{*window};
};

TEST_F(Sdl, PictureDrawnInPatchesLooksLikeThePictureDrawnWhole) {
    const Frame shelf = assets().picture("scene2/shelf.png");
    // Shifted 100 to the left, so that column 100 of the file lands on the left edge of the
    // screen; the rectangle below cuts out the same part.
    const auto patched = picture([&] { canvas.drawFrame(shelf, {.origin = {-100, 0}}, {{}, kOpaque}); });
    const auto whole = picture([] {});
    // The second shot is still blank here. A large difference proves that the canvas has drawn
    // something at all.
    EXPECT_GT(largestDifference(*patched, *whole), 50);

    const Owned<SDL_Surface> file(IMG_Load(shelf.picture->file.c_str()));
    const SDL_Rect seen{100, 0, 960, 640};
    SDL_BlitSurface(file.get(), &seen, whole.get(), nullptr);
    EXPECT_LE(largestDifference(*patched, *whole), 4);
}

TEST_F(Sdl, CrossFadeIsHalfOfEachSceneHalfWay) {
    const auto screenshot = [this] { return picture([this] { stage().draw(canvas); }); };
    player.chooseMode(game::directMode); // Its skewed heading is the one thing drawn as geometry.
    openSettings();
    const int list = redAt(*screenshot(), 800, 20);
    press(middleOf("setting btns/home/1.png"));
    // The press has already advanced one frame, so this shot is taken 15 frames after the touch.
    step(14);
    const int between = redAt(*screenshot(), 800, 20);
    settle();
    const int title = redAt(*screenshot(), 800, 20);
    // Guards the check below: with more than 20 between the two screens, their average is at least
    // 10 from either, so a shot of one screen alone cannot pass within 3.
    EXPECT_GT(std::abs(list - title), 20);
    EXPECT_NEAR(between, (list + title) / 2, 3);
}

TEST_F(Sdl, PictureThatIsCutShortIsNamedWhetherDecodedAheadOrNot) {
    const TempFolder folder;
    fs::copy_file(assets().file("next.png"), folder.path / "cut.png");
    fs::resize_file(folder.path / "cut.png", 200);
    Assets damaged(folder.path);
    const Frame frame = damaged.picture("cut.png");
    const auto draw = [&] { canvas.drawFrame(frame, {}, {{}, kOpaque}); };
    // Loading the frame raised nothing; the damage comes to light on drawing. Decoding ahead must
    // not swallow the error or lose the file name.
    EXPECT_THAT(draw, testing::ThrowsMessage<AssetError>(testing::EndsWith("cut.png")));
    canvas.expect(frame.picture);
    EXPECT_THAT(draw, testing::ThrowsMessage<AssetError>(testing::EndsWith("cut.png")));
}

TEST_F(Sdl, EveryBakedSoundPlaysAndOnlyTheEffectThatIsMeantIsStopped) {
    ASSERT_TRUE(sdl.hasSound());
    SdlSpeaker speaker(true);
    speaker.loopMusic(assets().file("sounds/mainmusic.mp3"));
    EXPECT_TRUE(Mix_PlayingMusic());

    int count = 0;
    for (const fs::path& file : fs::recursive_directory_iterator(TOLVANE_ASSETS)) {
        const bool isEffect = (file.extension() == ".mp3" || file.extension() == ".wav") && file.stem() != "mainmusic";
        if (isEffect) speaker.playEffect(++count, file, true);
    }
    EXPECT_EQ(count, 19);
    // Ids 0 and 99 were never given out and the second 5 has already been stopped, so only one of
    // the 19 effects falls silent. Mix_Playing(-1) counts the channels in use.
    for (const EffectId id : {0, 5, 5, 99}) speaker.stopEffect(id);
    EXPECT_EQ(Mix_Playing(-1), count - 1);
    EXPECT_THROW(speaker.playEffect(100, assets().file("next.png"), false), AssetError);
}

} // namespace
} // namespace support
