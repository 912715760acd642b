#pragma once

#include "platform/base/launch_state.h"
#include "platform/scene/signal.h"

namespace fm {

enum class ItemName;

/// Paying with the player's coins, and keeping the screens that show them true.
struct Balances {
  Balances() = delete;

  /// For the screens that `Refresh` does not know of, such as the teaser's store.
  static inline Signal<>& onRefreshed = LaunchState<Signal<>>();

  /// Rewrites every label of coins, stars or stock that is on show.
  static void Refresh();
  /// These take nothing, and give false, when the balance is short.
  static bool SpendCoins(int price);
  static bool SpendStars(int price);
  /// Negative to take.
  static void AddToStock(ItemName item, int count);
};

}  // namespace fm
