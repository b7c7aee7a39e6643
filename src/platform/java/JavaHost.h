#pragma once

#include <jni.h>

#include "engine/Platform.h"

namespace platform {

/// Calls static methods of the Java side. It leaves neither a pending exception nor a local reference behind.
class JavaHost : public engine::Host {
public:
    explicit JavaHost(JavaVM& machine) : machine(machine) {}

    void call(const std::string& classPath, const std::string& method,
              const std::optional<std::string>& argument) override;

private:
    JavaVM& machine;
};

} // namespace platform
