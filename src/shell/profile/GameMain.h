#pragma once

/// How every feature changes money and saves.
namespace KorvelStudios::GameMain {

int PlayerMoney();
/// Books the difference, saves everything and refreshes the money displays.
void SetPlayerMoney(int value);
/// SetPlayerMoney with a sum that cannot overflow. A price is a negative amount.
void AddPlayerMoney(int amount);

/// Saves everything. A failure is logged, and play goes on.
void Save();

}  // namespace KorvelStudios::GameMain
