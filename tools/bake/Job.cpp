/*
 * Runs independent jobs on a set of threads and writes their results to disk. The threads draw job
 * numbers from one shared counter. A failed job is reported and the others carry on, so jobs must
 * not write the same path.
 */
#include "bake/Job.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <thread>

namespace bake {
namespace {

void write(const Asset& asset, const fs::path& folder) {
    const fs::path path = folder / asset.path;
    fs::create_directories(path.parent_path());
    std::ofstream file(path, std::ios::binary);
    file << asset.bytes;
    // Closed before the check, because buffered bytes may fail only when they are flushed.
    file.close();
    if (!file) throw std::runtime_error("cannot write " + path.string());
}

bool run(const Job& job, const fs::path& folder) {
    // An exception that left a thread would end the program.
    try {
        for (const Asset& asset : job.make()) write(asset, folder);
        return true;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "bake: %s: %s\n", job.name.c_str(), error.what());
        return false;
    }
}

} // namespace

bool runJobs(const Jobs& jobs, const fs::path& folder) {
    std::atomic<size_t> next = 0;
    std::atomic<bool> allWell = true;
    const auto work = [&] {
        for (size_t i = next++; i < jobs.size(); i = next++) {
            if (!run(jobs[i], folder)) allWell = false;
        }
    };
    // The number of cores may be reported as 0.
    std::vector<std::thread> workers(std::max(1u, std::thread::hardware_concurrency()));
    for (auto& worker : workers) worker = std::thread(work);
    for (auto& worker : workers) worker.join();
    return allWell;
}

Job copyJob(const fs::path& from, const std::string& to) {
    return {to, [from, to] {
                // Opened when the job runs, so a missing file fails that job alone.
                std::ifstream file(from, std::ios::binary);
                if (!file) throw std::runtime_error("cannot read " + from.string());
                return std::vector<Asset>{{to, {std::istreambuf_iterator<char>(file), {}}}};
            }};
}

} // namespace bake
