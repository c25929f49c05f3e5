#pragma once

#include <optional>
#include <string_view>

#include "engine/core/Hook.h"
#include "engine/core/Signal.h"

/// What the shell needs from the layers above it. app/Wiring.cpp connects them.
namespace KorvelStudios::ShellHooks {

// Scene flow

/// The main menu has started: the remembered poses of the car and the walker are dropped.
inline engine::Signal<> ForgetPlayerPoses;
/// At a scene switch, before the top bar closes: the job HUDs, the music player's panel, the tutorial overlay.
inline engine::Signal<> CloseGameplayPanels;
/// At a scene switch, after the top bar closed: the level-reward screen, the map.
inline engine::Signal<> CloseTopBarScreens;
inline engine::Hook<void()> PauseMusic;

// Profile

/// Before everything is saved: the walker, then the player's car, note their poses in memory.
inline engine::Signal<> RecordPlayerPoses;
/// Takes a catalogue uid.
inline engine::Hook<void(std::string_view)> AddVehicleToGarage;
/// Whether the garage holds a vehicle of the catalogue.
inline engine::Hook<bool()> GarageHoldsKnownVehicle;
/// For the statistics. Amounts are positive.
inline engine::Hook<void(int)> BookSpending;
inline engine::Hook<void(int)> BookProfit;

// Root UI

/// Whether a full-screen panel that pauses the game is open.
inline engine::AnyOf IsFullScreenPanelOpen;
/// True hides, false shows: the on-foot HUD, the in-car buttons, the job HUDs.
inline engine::Signal<bool> SetHudsHidden;
/// In (true) or out, over so many seconds: the in-car buttons, the on-foot HUD.
inline engine::Signal<bool, float> FadeHuds;
/// The tablet's mark for an offer that the player has not seen.
inline engine::Hook<bool()> HasNewJob;
inline engine::Hook<void()> ClearNewJobMark;

// Top bar and pause screen. A button is left off the screen while its hook is not connected.

inline engine::Hook<void()> OpenPlayerProfile;
inline engine::Hook<void()> OpenMap;
/// Starts the live map behind the pause screen, and turns its camera off again.
inline engine::Hook<void()> StartMapPreview;
inline engine::Hook<void()> StopMapCamera;
/// Whether the scene has a map to open.
inline engine::Hook<bool()> HasMap;
inline engine::Hook<void()> OpenMusicPlaylist;
inline engine::Hook<void()> EnablePhotoMode;
inline engine::Hook<void()> ResetPlayerVehicle;
/// 0..1 for the vehicle that the player took last; nothing without one that can get dirty.
inline engine::Hook<std::optional<float>()> PlayerVehicleDust;
inline engine::Hook<void()> CleanPlayerVehicle;
inline engine::Hook<bool()> IsJobRunning;
/// Shows the job HUDs again, then cancels the running job.
inline engine::Hook<void()> CancelCurrentJob;

// Main menu

inline engine::Hook<void()> SpawnShowcaseVehicle;
inline engine::Hook<void(bool)> ShowDailyRewards;
inline engine::Hook<void()> CheckRental;
/// Raised from above when a rental was ended or renewed.
inline engine::Signal<> OnRentalUpdated;
inline engine::Hook<bool()> HasClothesShop;
inline engine::Hook<void(bool)> ShowClothesShop;
inline engine::Hook<void(bool)> ShowLevelRewardVehicles;

}  // namespace KorvelStudios::ShellHooks
