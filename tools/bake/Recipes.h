#pragma once

#include "bake/Job.h"

namespace bake {

/// The jobs that a folder's recipes.xml asks for. art/README.md describes the format.
Jobs recipeJobs(const fs::path& folder);

} // namespace bake
