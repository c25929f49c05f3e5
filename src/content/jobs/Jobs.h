#pragma once

namespace content {

/// The passengers, the jobs' map icons, the tablet and the job screens.
void RegisterJobs();
/// Reads the passengers' file.
void CheckPassengers();
/// Reads the tutorials' tours.
void CheckTours();

/// Gives the scene being built its job loop. It also needs checkpoints and a map.
void AddJobs();
/// The tutorials of a first visit to the city. It needs the walker and the job loop.
void AddJobTutorials();

}  // namespace content
