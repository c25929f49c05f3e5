#pragma once

namespace content {

/// Registers every scene, template and data asset, and checks the data files. A bad one throws.
void RegisterAll();

}  // namespace content
