#pragma once

namespace Vantor {
struct ResourcesSettings;
}

namespace content {

/// Reads the driving data, so that a bad file stops start-up, and names the driver's axes and buttons.
void RegisterDriving();

/// The player's controller for desktop and for phone, and the camera. Where a scene has a GameController they come with
/// the test driver's instruments and tools.
void AddPlayerTemplates(Vantor::ResourcesSettings& resources);

}  // namespace content
