#pragma once

namespace game {

/// Whether the player has that much gold. If not, "notEnoughGold" opens, and its ok leads to the gold market.
[[nodiscard]] bool requireGold(long long amount);
/// Whether the player has that much Zuz. If not, "notEnoughZuz" opens.
[[nodiscard]] bool requireZuz(long long amount);

}  // namespace game
