#include "engine/SafeFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

namespace engine {
namespace {

namespace fs = std::filesystem;

template <class Result>
Result checked(Result result) {
    if (result < 0) throw std::system_error(errno, std::generic_category());
    return result;
}

/// An open file or folder on which every call is checked.
class Descriptor {
public:
    Descriptor(const fs::path& path, int flags) : number(checked(::open(path.c_str(), flags | O_CLOEXEC, 0644))) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (number >= 0) ::close(number);
    }

    void write(std::string_view bytes) {
        while (!bytes.empty()) bytes.remove_prefix(size_t(checked(::write(number, bytes.data(), bytes.size()))));
    }

    void syncAndClose() {
        checked(::fsync(number));
        checked(::close(std::exchange(number, -1)));
    }

private:
    int number;
};

} // namespace

void replaceFile(const fs::path& file, std::string_view contents) {
    const fs::path folder = fs::absolute(file).parent_path();
    const fs::path draft = file.string() + ".new";
    fs::create_directories(folder);

    Descriptor out(draft, O_WRONLY | O_CREAT | O_TRUNC);
    out.write(contents);
    out.syncAndClose();
    fs::rename(draft, file);
    Descriptor(folder, O_RDONLY | O_DIRECTORY).syncAndClose();
}

} // namespace engine
