#include "platform/java/JavaHost.h"

namespace platform {
namespace {

void callStatic(JNIEnv& java, const std::string& classPath, const std::string& method,
                const std::optional<std::string>& argument) {
    const jclass owner = java.FindClass(classPath.c_str());
    if (!owner) return;
    const jmethodID id = java.GetStaticMethodID(owner, method.c_str(), argument ? "(Ljava/lang/String;)V" : "()V");
    if (!id) return;
    if (!argument) return java.CallStaticVoidMethod(owner, id);
    if (const jstring text = java.NewStringUTF(argument->c_str())) java.CallStaticVoidMethod(owner, id, text);
}

} // namespace

void JavaHost::call(const std::string& classPath, const std::string& method,
                    const std::optional<std::string>& argument) {
    JNIEnv* java = nullptr;
    if (machine.GetEnv(reinterpret_cast<void**>(&java), JNI_VERSION_1_6) != JNI_OK) return;
    // The frame releases the class and the string, however far the call gets.
    if (java->PushLocalFrame(2) == JNI_OK) {
        callStatic(*java, classPath, method, argument);
        java->PopLocalFrame(nullptr);
    }
    java->ExceptionClear(); // A missing or throwing method leaves one, and it would break the next call.
}

} // namespace platform
