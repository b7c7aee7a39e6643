// Makes the game's asset folder: pictures from the drawings, the synthesised sounds, and the font.

#include <cstdio>
#include <map>

#include "bake/Goods.h"
#include "bake/Image.h"
#include "bake/Recipes.h"
#include "bake/sound/Sounds.h"

namespace bake {
namespace {

// Turns the command line into a list of jobs and runs them against the output folder. Control
// passes from main to bakeAll, which takes one group or gathers all of them, and jobsOf turns each
// group's name into jobs. A sound job only holds a function, so synthesis waits until the job is
// run. The exit code is 0 on success, 1 when baking fails and 2 when a required folder is not
// given.
constexpr const char* kUsage = "usage: bake --art FOLDER --out FOLDER [--only sounds|font|SUBFOLDER]\n";

Jobs soundJobs() {
    Jobs jobs;
    for (const sound::Recipe& recipe : sound::recipes()) {
        const std::string path(recipe.path);
        // The job keeps a reference to the recipe, not a copy. That holds because recipes() spans
        // a static array, which outlives the jobs.
        jobs.push_back({path, [path, &recipe] { return std::vector<Asset>{{path, sound::encode(recipe)}}; }});
    }
    return jobs;
}

Jobs jobsOf(const std::string& group, const fs::path& art) {
    if (group == "sounds") return soundJobs();
    if (group == "font") return {copyJob(BAKE_FONT, "fonts/arial.ttf"), copyJob(BAKE_FONT_LICENCE, "fonts/LICENCE")};
    if (group == "goods") return goodsJobs(art / group);
    return recipeJobs(art / group);
}

/// The sounds come first: the music is the longest job, and should not be left for last.
std::vector<std::string> allGroups(const fs::path& art) {
    std::vector<std::string> groups{"sounds", "font"};
    for (const auto& entry : fs::directory_iterator(art)) {
        if (entry.is_directory()) groups.push_back(entry.path().filename());
    }
    return groups;
}

bool bakeAll(const fs::path& art, const fs::path& out, const std::string& only) {
    useOnlyFont(BAKE_FONT);
    Jobs jobs;
    for (const std::string& group : only.empty() ? allGroups(art) : std::vector{only}) {
        for (Job& job : jobsOf(group, art)) jobs.push_back(std::move(job));
    }
    return runJobs(jobs, out);
}

} // namespace
} // namespace bake

int main(int count, char** words) {
    std::map<std::string, std::string> options;
    // Words are read in pairs, so a last word without a value is dropped: "--art a --out" stores
    // only --art and ends in the usage text.
    for (int i = 1; i + 1 < count; i += 2) options[words[i]] = words[i + 1];
    if (!options.contains("--art") || !options.contains("--out")) {
        std::fputs(bake::kUsage, stderr);
        return 2;
    }
    try {
        // Without --only this lookup yields an empty string, which bakeAll takes as all groups.
        return bake::bakeAll(options["--art"], options["--out"], options["--only"]) ? 0 : 1;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "bake: %s\n", error.what());
        return 1;
    }
}
