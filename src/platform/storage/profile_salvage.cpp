#include "platform/storage/profile_salvage.h"

#include <sqlite3.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <limits>
#include <utility>
#include <vector>

#include "platform/storage/profile_pages.h"

namespace fm {
namespace {

void KeepRow(StoredSettings::Values& values, std::string key, StoredCell value) {
  if (auto* text = std::get_if<std::string>(&value)) values[std::move(key)] = std::move(*text);
  if (const auto* number = std::get_if<int64_t>(&value); number && std::in_range<int>(*number)) {
    values[std::move(key)] = static_cast<int>(*number);
  }
  if (const auto* number = std::get_if<double>(&value);
      number && std::abs(*number) <= std::numeric_limits<float>::max()) {
    values[std::move(key)] = static_cast<float>(*number);
  }
}

/// The rows that the table still reaches, from one end until it meets damage.
void ReadTable(sqlite3* connection, const char* order, StoredSettings::Values& values) {
  sqlite3_stmt* rows = nullptr;
  const std::string sql = std::string("SELECT key, value FROM settings ORDER BY rowid ") + order;
  if (sqlite3_prepare_v2(connection, sql.c_str(), -1, &rows, nullptr) == SQLITE_OK) {
    // The later end keeps what the earlier one found.
    StoredSettings::Values found;
    while (sqlite3_step(rows) == SQLITE_ROW) ReadRow(rows, found);
    values.merge(found);
  }
  sqlite3_finalize(rows);
}

}  // namespace

void ReadRow(sqlite3_stmt* row, StoredSettings::Values& values) {
  const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(row, 0));
  if (!key) return;
  std::string name(key, sqlite3_column_bytes(row, 0));
  switch (sqlite3_column_type(row, 1)) {
    case SQLITE_INTEGER:
      return KeepRow(values, std::move(name), static_cast<int64_t>(sqlite3_column_int64(row, 1)));
    case SQLITE_FLOAT:
      return KeepRow(values, std::move(name), sqlite3_column_double(row, 1));
    case SQLITE_TEXT: {
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, 1));
      return KeepRow(values, std::move(name), std::string(text, sqlite3_column_bytes(row, 1)));
    }
    default:
      return;
  }
}

StoredSettings::Values SalvageProfile(const std::string& path) {
  std::ifstream stream(path, std::ios::binary);
  std::vector<uint8_t> file{std::istreambuf_iterator<char>(stream), {}};
  const size_t pageSize = PageSizeOf(file);

  // A page that is cut short would read as if the rest of it held zeros, so only whole pages are shown to the table.
  StoredSettings::Values values;
  std::vector<uint8_t> whole(file.begin(),
                             file.begin() + static_cast<std::ptrdiff_t>(file.size() / pageSize * pageSize));
  sqlite3* connection = nullptr;
  if (sqlite3_open(":memory:", &connection) == SQLITE_OK &&
      sqlite3_deserialize(connection, "main", whole.data(), static_cast<sqlite3_int64>(whole.size()),
                          static_cast<sqlite3_int64>(whole.size()), SQLITE_DESERIALIZE_READONLY) == SQLITE_OK) {
    ReadTable(connection, "ASC", values);
    ReadTable(connection, "DESC", values);
  }
  sqlite3_close(connection);

  // A damaged header may give another size than the one that the game's files have.
  auto rows = ReadLeafPages(file, pageSize);
  if (auto usual = ReadLeafPages(file, kDefaultPageSize); usual.size() > rows.size()) rows = std::move(usual);
  for (auto& [key, value] : rows) {
    if (!values.contains(key)) KeepRow(values, key, std::move(value));
  }
  return values;
}

}  // namespace fm
