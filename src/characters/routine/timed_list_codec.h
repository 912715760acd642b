/*
 * Reads and prints timed lists in content, taking either a map from thing to delay or a plain
 * list, whose delays are all 0.
 */
#pragma once

#include "characters/routine/timed_list.h"
#include "platform/content/codec.h"

namespace fm {

template <class T>
struct Codec<TimedList<T>> {
  static void Read(const Node& node, TimedList<T>& list, LoadContext& context) {
    // Entries are replaced, not added to, so a list in content does away with defaults.
    list.entries.clear();
    if (!node.IsMap()) {
      for (const T& what : ReadValue<std::vector<T>>(node, context)) list.entries.push_back({what, 0});
      return;
    }
    for (const auto& [what, delay] : node.Entries()) {
      list.entries.push_back({ReadValue<T>(what, context), delay.AsFloat()});
    }
  }

  static std::string Print(const TimedList<T>& list) {
    std::vector<std::string> items;
    for (const auto& [what, delay] : list.entries) {
      // Delays are printed even when they are 0, unlike in the short form.
      items.push_back(Codec<T>::Print(what) + ": " + Codec<float>::Print(delay));
    }
    return PrintList(items);
  }

  static void Visit(TimedList<T>& list, const ReferenceVisitor& visitor) {
    // Only the things can hold references; the delays are skipped.
    for (auto& entry : list.entries) VisitValue(entry.what, visitor);
  }
};

}  // namespace fm
