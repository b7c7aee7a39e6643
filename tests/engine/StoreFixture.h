#pragma once

#include <fcntl.h>
#include <linux/capability.h>
#include <sched.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <map>
#include <sstream>

#include "support/GameTest.h"

namespace support {

namespace fs = std::filesystem;

/// What can be read of the file: nothing where there is none.
inline std::string contentsOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream contents;
    contents << in.rdbuf();
    return contents.str();
}

inline std::vector<std::string> namesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename());
    std::ranges::sort(names);
    return names;
}

/// The plain files in a folder, with what they hold.
inline std::map<std::string, std::string> filesIn(const fs::path& folder) {
    std::map<std::string, std::string> files;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        if (fs::is_regular_file(entry.symlink_status())) files[entry.path().filename()] = contentsOf(entry.path());
    }
    return files;
}

/// What saves leave behind while they write.
inline std::vector<std::string> draftsIn(const fs::path& folder) {
    std::vector<std::string> drafts;
    std::error_code missing;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, missing)) {
        if (entry.path().filename().string().starts_with(".tolvane-draft-")) drafts.push_back(entry.path());
    }
    return drafts;
}

inline engine::Descriptor openFolder(const fs::path& folder) {
    return engine::Descriptor(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
}

/// Takes away these powers of root's, so that the rules that they pass over stop this process as they stop a player's.
inline void giveUp(std::initializer_list<int> rootsPowers) {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct powers[_LINUX_CAPABILITY_U32S_3]{};
    if (syscall(SYS_capget, &header, powers) != 0) return;
    for (const int power : rootsPowers) powers[power / 32].effective &= ~(1u << (power % 32));
    syscall(SYS_capset, &header, powers);
}

/// Permissions and owners stop this process as they stop a player's.
inline void actAsAPlayer() {
    giveUp({CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER, CAP_CHOWN});
}

/// Puts this process where it may put in disks and pull them out, unseen by any other process: false where it may not.
inline bool canPutInDisks() {
    return unshare(CLONE_NEWNS) == 0 && mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
}

/// Whether a process may put in disks, as root may where nothing forbids it. Asked of a child, which is changed by it.
inline bool mayPutInDisks() {
    const pid_t child = fork();
    if (child == 0) _exit(canPutInDisks() ? 0 : 1);
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

/// A new and empty disk at the folder, over what it held. Each has a number of its own while the disks before it are
/// in use.
inline void putInADisk(const fs::path& at) {
    if (mount("stick", at.c_str(), "tmpfs", 0, nullptr) != 0) throw std::system_error(errno, std::generic_category());
}

/// As a disk is pulled out while something on it is still in use.
inline void pullOut(const fs::path& at) {
    umount2(at.c_str(), MNT_DETACH);
}

inline void emptyFolder(const fs::path& folder) {
    for (const std::string& name : namesIn(folder)) fs::remove_all(folder / name);
}

/// Collects what is said on stderr through a pipe, which a full disk cannot stop.
class WhatIsSaid {
public:
    WhatIsSaid() {
        int ends[2];
        if (pipe(ends) != 0) throw std::runtime_error("no pipe");
        reader = ends[0];
        dup2(ends[1], STDERR_FILENO);
        close(ends[1]);
    }
    WhatIsSaid(const WhatIsSaid&) = delete;
    WhatIsSaid& operator=(const WhatIsSaid&) = delete;
    ~WhatIsSaid() {
        stopListening();
        close(reader);
        close(standardError);
    }

    std::string all() {
        stopListening();
        std::string text;
        char block[256];
        for (ssize_t count; (count = read(reader, block, sizeof block)) > 0;) text.append(block, size_t(count));
        return text;
    }

private:
    void stopListening() { dup2(standardError, STDERR_FILENO); }

    int standardError = dup(STDERR_FILENO);
    int reader = -1;
};

/// While this lives, a write to a file fails as on a full disk once the file would outgrow the room left.
class FullDisk {
public:
    explicit FullDisk(rlim_t roomLeft = 0) : signalBefore(signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &before);
        const rlimit room{roomLeft, before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &room);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &before);
        signal(SIGXFSZ, signalBefore);
    }

private:
    rlimit before{};
    sighandler_t signalBefore;
};

struct Progress : testing::Test {
    TempFolder folder;
    const fs::path file = folder.path / "progress.ini";
};

} // namespace support
