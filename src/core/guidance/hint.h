#pragma once

#include <string>
#include <vector>

namespace fm {

template <class T>
class Type;
enum class ItemName;

struct Hint {
  static void Describe(Type<Hint>& type);
  Hint();

  std::string hint;
  int costToReveal = 0;  // stars
  /// Once it is revealed, the panel offers `itemToPurchase`.
  bool hasBuyOption = false;
  ItemName itemToPurchase;
  /// Above 0, the instruction step to show when the item is bought.
  int contextIndex = -100;
};

/// The hints of one instruction step, in the order in which they are revealed.
struct ContextualHints {
  static void Describe(Type<ContextualHints>& type);

  std::vector<Hint> hints;
};

}  // namespace fm
