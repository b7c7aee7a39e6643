#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace bake {

namespace fs = std::filesystem;

/// One file of the asset folder.
struct Asset {
    std::string path;
    std::string bytes;
};

/// A piece of baking that depends on no other, so that any thread can take it. It throws when it fails.
struct Job {
    std::string name;
    std::function<std::vector<Asset>()> make;
};

using Jobs = std::vector<Job>;

/// Runs the jobs on all cores and writes what they make under `folder`. Names each failure on stderr.
bool runJobs(const Jobs& jobs, const fs::path& folder);

/// A job that takes a file over as it is.
Job copyJob(const fs::path& from, const std::string& to);

} // namespace bake
