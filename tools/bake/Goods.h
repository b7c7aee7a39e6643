#pragma once

#include "bake/Job.h"

namespace bake {

/// One job for each drawing NNN-name.svg of the folder: the item on its shelf, on the list and on the counter.
Jobs goodsJobs(const fs::path& folder);

} // namespace bake
