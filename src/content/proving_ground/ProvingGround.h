#pragma once

namespace content {

/// The developer scenes "ProvingGround" and "ProvingGroundOnFoot": a circuit with AI drivers on it, an apron full of
/// obstacles, and every kind of vehicle to try on them.
void RegisterProvingGround();

}  // namespace content
