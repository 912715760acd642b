#pragma once

#include <string>

#include "platform/storage/stored_settings.h"

struct sqlite3_stmt;

namespace fm {

/// Adds a row of the settings table, key and value, as the game reads it: a number that the game could not have
/// written, or a value of no type of the game's, is left out, and so reads as its default.
void ReadRow(sqlite3_stmt* row, StoredSettings::Values& values);

/// What can still be read of a damaged profile: first the rows that its table still reaches from either end, then
/// those on its other pages, so that one bad page costs only the settings on it.
StoredSettings::Values SalvageProfile(const std::string& path);

}  // namespace fm
