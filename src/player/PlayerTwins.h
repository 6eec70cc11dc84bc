#pragma once

namespace tolvex {

class Player;

// Writes every text twin of `player` again from its value member. Change actions move only the values, and a
// player installed from a record reads the twins, so a record sent whole (the server's player data block) must
// carry twins written from the values as they stand, or the player reads back as it was when it was made.
void WriteTwins(Player& player);

}  // namespace tolvex
