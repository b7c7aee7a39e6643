// The entry points of libtolvane.so. The base activity declares these, and calls them all from one thread:
//
//   static native boolean nativeLaunch(String assetFolder, String dataFolder, int viewWidth, int viewHeight);
//   static native void nativeFrame(double elapsedSeconds);
//   static native void nativeTouch(int phase, int finger, float x, float y); // 0 began, 1 moved, 2 ended, 3 cancelled
//   static native void nativeKeyReleased(int keyCode);
//   static native void nativePause();
//   static native void nativeResume();
//
// A failure, such as a missing asset, is thrown to the caller as a RuntimeException.

#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "game/common/BuildSettings.h"
#include "platform/headless/HeadlessPlatform.h"
#include "platform/java/JavaHost.h"

namespace platform {
namespace {

/// The headless platform, with a real Java side.
class JavaPlatform : public HeadlessPlatform {
public:
    JavaPlatform(JavaVM& machine, const std::string& assetFolder) : HeadlessPlatform(assetFolder), javaHost(machine) {}

    engine::Host& host() override { return javaHost; }

private:
    JavaHost javaHost;
};

struct Game {
    Game(JavaVM& machine, const std::string& assetFolder, const std::string& dataFolder)
        : platform(machine, assetFolder), engine(platform, assetFolder, dataFolder) {}

    JavaPlatform platform;
    engine::Engine engine;
};

JavaVM* machine = nullptr;
std::unique_ptr<Game> launched;

/// No C++ exception may cross into the virtual machine.
template <class Work>
void guarded(JNIEnv* java, Work work) {
    try {
        work();
    } catch (const std::exception& error) {
        if (!java->ExceptionCheck()) java->ThrowNew(java->FindClass("java/lang/RuntimeException"), error.what());
    }
}

template <class Work>
void withEngine(JNIEnv* java, Work work) {
    guarded(java, [&] {
        if (!launched) throw std::logic_error("the game has not been launched");
        work(launched->engine);
        launched->platform.journal.clear(); // Nobody reads it here.
    });
}

std::string textOf(JNIEnv* java, jstring text) {
    if (!text) throw std::invalid_argument("a folder is null");
    std::string bytes(java->GetStringUTFLength(text), '\0');
    java->GetStringUTFRegion(text, 0, java->GetStringLength(text), bytes.data());
    return bytes;
}

jboolean nativeLaunch(JNIEnv* java, jclass, jstring assetFolder, jstring dataFolder, jint width, jint height) {
    guarded(java, [&] {
        if (launched) throw std::logic_error("the game has been launched already");
        if (width <= 0 || height <= 0) throw std::invalid_argument("the view has no size");
        auto game = std::make_unique<Game>(*machine, textOf(java, assetFolder), textOf(java, dataFolder));
        game->platform.size = {float(width), float(height)};
        if (game->engine.launch()) launched = std::move(game);
    });
    return launched != nullptr;
}

void nativeFrame(JNIEnv* java, jclass, jdouble elapsed) {
    withEngine(java, [&](engine::Engine& game) { game.advance(elapsed); });
}

void nativeTouch(JNIEnv* java, jclass, jint phase, jint finger, jfloat x, jfloat y) {
    withEngine(java, [&](engine::Engine& game) {
        using Phase = engine::Touch::Phase;
        if (phase < int(Phase::Began) || phase > int(Phase::Cancelled)) throw std::invalid_argument("unknown phase");
        game.touch({Phase(phase), finger, {x, y}});
    });
}

void nativeKeyReleased(JNIEnv* java, jclass, jint keyCode) {
    withEngine(java, [&](engine::Engine& game) { game.releaseKey(keyCode); });
}

void nativePause(JNIEnv* java, jclass) {
    withEngine(java, [](engine::Engine& game) { game.enterBackground(); });
}

void nativeResume(JNIEnv* java, jclass) {
    withEngine(java, [](engine::Engine& game) { game.enterForeground(); });
}

template <class Function>
JNINativeMethod method(const char* name, const char* signature, Function* function) {
    return {const_cast<char*>(name), const_cast<char*>(signature), reinterpret_cast<void*>(function)};
}

/// The class path is a setting of the build, so the methods are registered instead of being found by their names.
bool registerMethods(JNIEnv& java) {
    const JNINativeMethod methods[] = {
        method("nativeLaunch", "(Ljava/lang/String;Ljava/lang/String;II)Z", nativeLaunch),
        method("nativeFrame", "(D)V", nativeFrame),
        method("nativeTouch", "(IIFF)V", nativeTouch),
        method("nativeKeyReleased", "(I)V", nativeKeyReleased),
        method("nativePause", "()V", nativePause),
        method("nativeResume", "()V", nativeResume),
    };
    const jclass activity = java.FindClass(game::BuildSettings::kBaseActivity);
    return activity && java.RegisterNatives(activity, methods, std::size(methods)) == JNI_OK;
}

} // namespace
} // namespace platform

extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* machine, void*) {
    JNIEnv* java = nullptr;
    if (machine->GetEnv(reinterpret_cast<void**>(&java), JNI_VERSION_1_6) != JNI_OK) return JNI_ERR;
    if (!platform::registerMethods(*java)) return JNI_ERR;
    platform::machine = machine;
    engine::setLogSink(engine::logToStandardError);
    engine::startUp();
    return JNI_VERSION_1_6;
}
