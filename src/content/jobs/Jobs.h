#pragma once

namespace content {

/// The passengers, the jobs' map icons, the tablet and the job screens.
void RegisterJobs();

/// Gives the scene being built its job loop. It also needs checkpoints and a map.
void AddJobs();

}  // namespace content
