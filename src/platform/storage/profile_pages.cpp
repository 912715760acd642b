#include "platform/storage/profile_pages.h"

#include <algorithm>
#include <bit>
#include <optional>
#include <set>
#include <span>
#include <utility>

#include "platform/base/text.h"

namespace fm {
namespace {

// The parts of the file's layout that a scan of its pages needs.
constexpr uint8_t kTableLeaf = 13;
constexpr size_t kLeafHeaderSize = 8;

using Bytes = std::span<const uint8_t>;

uint64_t BigEndian(Bytes bytes) {
  uint64_t value = 0;
  for (const uint8_t byte : bytes) value = value << 8 | byte;
  return value;
}

/// Reads the file's variable-length integers, and latches its first overrun.
class Reader {
 public:
  Reader(Bytes bytes, size_t at) : bytes_(bytes), at_(at) {}

  bool Failed() const { return failed_; }
  size_t At() const { return at_; }

  uint64_t Varint() {
    uint64_t value = 0;
    for (int i = 0; i < 9; ++i) {
      if (at_ >= bytes_.size()) return Fail();
      const uint8_t byte = bytes_[at_++];
      if (i == 8) return value << 8 | byte;
      value = value << 7 | (byte & 0x7F);
      if (byte < 0x80) return value;
    }
    return value;
  }

  Bytes Take(size_t count) {
    if (count > bytes_.size() - std::min(at_, bytes_.size())) return Fail(), Bytes();
    at_ += count;
    return bytes_.subspan(at_ - count, count);
  }

 private:
  uint64_t Fail() {
    failed_ = true;
    return 0;
  }

  Bytes bytes_;
  size_t at_;
  bool failed_ = false;
};

/// 0 for bytes beyond the end.
uint64_t Number(Bytes bytes, size_t at, size_t size) {
  Reader reader(bytes, at);
  const Bytes number = reader.Take(size);
  return reader.Failed() ? 0 : BigEndian(number);
}

/// A row of the settings table: the key and its value, with nothing else in the record.
std::optional<std::pair<std::string, StoredCell>> ReadRecord(Bytes record) {
  Reader header(record, 0);
  const uint64_t headerSize = header.Varint();
  const uint64_t keyType = header.Varint();
  const uint64_t valueType = header.Varint();
  if (header.Failed() || header.At() != headerSize || keyType < 13 || keyType % 2 == 0) return std::nullopt;
  Reader body(record, headerSize);
  const Bytes key = body.Take((keyType - 13) / 2);
  std::optional<StoredCell> value;
  static constexpr size_t kIntegerSizes[] = {0, 1, 2, 3, 4, 6, 8};
  if (valueType >= 1 && valueType <= 6) {
    const Bytes bits = body.Take(kIntegerSizes[valueType]);
    const int unused = 64 - static_cast<int>(bits.size()) * 8;
    value = static_cast<int64_t>(BigEndian(bits) << unused) >> unused;  // signed
  } else if (valueType == 7) {
    value = std::bit_cast<double>(BigEndian(body.Take(8)));
  } else if (valueType == 8 || valueType == 9) {
    value = static_cast<int64_t>(valueType - 8);
  } else if (valueType >= 13 && valueType % 2 == 1) {
    const Bytes text = body.Take((valueType - 13) / 2);
    value = std::string(text.begin(), text.end());
  }
  const std::string name(key.begin(), key.end());
  if (body.Failed() || body.At() != record.size() || !value || Utf8Length(name) != name.size()) return std::nullopt;
  if (const auto* text = std::get_if<std::string>(&*value); text && Utf8Length(*text) != text->size()) {
    return std::nullopt;
  }
  return std::pair(name, *value);
}

/// The file as pages, and the rows on every leaf of a table that the free list does not hold. The last page may be
/// cut short: what lies wholly before the cut is read.
class PageScan {
 public:
  /// The game's files reserve no bytes at the ends of their pages, so their whole size is usable.
  PageScan(const std::vector<uint8_t>& file, size_t pageSize)
      : file_(file), pageSize_(pageSize), pageCount_((file.size() + pageSize - 1) / pageSize) {
    FindFreePages(Number(Page(0), 32, 4));
  }

  /// The newest row of each key: the one with the highest row number.
  std::map<std::string, StoredCell> Rows() const {
    std::map<std::string, std::pair<int64_t, StoredCell>> newest;
    for (size_t page = 1; page < pageCount_; ++page) {
      if (!free_.contains(page)) ReadLeaf(Page(page), newest);
    }
    std::map<std::string, StoredCell> rows;
    for (auto& [key, row] : newest) rows.emplace(key, std::move(row.second));
    return rows;
  }

 private:
  /// From 0.
  Bytes Page(size_t index) const {
    const size_t begin = std::min(file_.size(), index * pageSize_);
    return Bytes(file_).subspan(begin, std::min(pageSize_, file_.size() - begin));
  }

  void FindFreePages(uint64_t trunk) {
    for (size_t hops = 0; trunk >= 2 && trunk <= pageCount_ && hops < pageCount_ && !free_.contains(trunk - 1);
         ++hops) {
      const Bytes page = Page(trunk - 1);
      free_.insert(trunk - 1);
      const size_t leaves = std::min<size_t>(Number(page, 4, 4), pageSize_ / 4);
      for (size_t i = 0; i < leaves; ++i) free_.insert(Number(page, 8 + i * 4, 4) - 1);
      trunk = Number(page, 0, 4);
    }
  }

  void ReadLeaf(Bytes page, std::map<std::string, std::pair<int64_t, StoredCell>>& newest) const {
    if (page.empty() || page[0] != kTableLeaf) return;
    const size_t cells = Number(page, 3, 2);
    for (size_t cell = 0; cell < cells && kLeafHeaderSize + cell * 2 + 2 <= page.size(); ++cell) {
      Reader reader(page, Number(page, kLeafHeaderSize + cell * 2, 2));
      const uint64_t payloadSize = reader.Varint();
      const auto rowNumber = static_cast<int64_t>(reader.Varint());
      if (reader.Failed() || payloadSize > file_.size()) continue;
      const std::optional<std::vector<uint8_t>> payload = Payload(reader, payloadSize);
      auto row = payload ? ReadRecord(*payload) : std::nullopt;
      if (!row) continue;
      const auto kept = newest.find(row->first);
      if (kept == newest.end() || kept->second.first <= rowNumber) {
        newest.insert_or_assign(row->first, std::pair(rowNumber, std::move(row->second)));
      }
    }
  }

  /// A payload too long for its page goes on in a chain of overflow pages.
  std::optional<std::vector<uint8_t>> Payload(Reader& cell, uint64_t size) const {
    const size_t most = pageSize_ - 35;
    const size_t least = (pageSize_ - 12) * 32 / 255 - 23;
    const size_t spread = size <= most ? size : least + (size - least) % (pageSize_ - 4);
    const size_t local = spread <= most ? spread : least;
    const Bytes here = cell.Take(local);
    std::vector<uint8_t> payload(here.begin(), here.end());
    uint64_t next = size > local ? BigEndian(cell.Take(4)) : 0;
    while (payload.size() < size && !cell.Failed()) {
      if (next < 2 || next > pageCount_) return std::nullopt;
      Reader overflow(Page(next - 1), 0);
      next = BigEndian(overflow.Take(4));
      const Bytes part = overflow.Take(std::min<size_t>(pageSize_ - 4, size - payload.size()));
      if (overflow.Failed()) return std::nullopt;
      payload.insert(payload.end(), part.begin(), part.end());
    }
    if (cell.Failed()) return std::nullopt;
    return payload;
  }

  const std::vector<uint8_t>& file_;
  size_t pageSize_;
  size_t pageCount_;
  std::set<size_t> free_;  // from 0
};

}  // namespace

size_t PageSizeOf(const std::vector<uint8_t>& file) {
  const size_t size = Number(file, 16, 2);
  const size_t pageSize = size == 1 ? 65536 : size;
  return pageSize >= 512 && std::has_single_bit(pageSize) ? pageSize : kDefaultPageSize;
}

std::map<std::string, StoredCell> ReadLeafPages(const std::vector<uint8_t>& file, size_t pageSize) {
  return PageScan(file, pageSize).Rows();
}

}  // namespace fm
