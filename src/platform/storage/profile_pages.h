#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <variant>
#include <vector>

namespace fm {

/// A stored value as the profile's file holds it, before the game's types are applied.
using StoredCell = std::variant<int64_t, double, std::string>;

inline constexpr size_t kDefaultPageSize = 4096;

/// The size of the file's pages that its header gives, unless that is damaged.
size_t PageSizeOf(const std::vector<uint8_t>& file);
/// The rows of the settings table, read from the file's pages without its tree, so that a damaged page costs only the
/// rows on it. Pages on the free list are left out, and of two rows of one key the one added later is kept.
std::map<std::string, StoredCell> ReadLeafPages(const std::vector<uint8_t>& file, size_t pageSize);

}  // namespace fm
