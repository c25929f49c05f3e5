#pragma once

#include "engine/core/Routine.h"

/// The engine core's own side of routines, clocks, workers and scenes: what Frame::Run drives.
namespace engine::detail {

enum class Resumption { Update, FixedStep, EndOfFrame };

/// A routine started `whileActive` is one that StopActiveRoutines ends.
RoutineHandle StartFiber(Owner owner, Routine routine, bool whileActive);
void StopActiveRoutines(Owner owner);
void ResumeRoutines(Resumption when);
void DropAllRoutines();

void BeginFrameTime(float realSeconds);
/// Enters the next fixed step if one is due; otherwise returns to frame time.
bool NextFixedStep();

void RunWorkerContinuations();
void StopWorkers();

void RunSceneLoads();
void UnloadAllScenes();

}  // namespace engine::detail
