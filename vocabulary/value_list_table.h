// The constant table behind the value lists, generated from vocabulary/data into
// generated/value_lists.cpp. Internal to the vocabulary and its tests.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace brennic {

// How an entry's long text (and, with shortIsLong, its short text) is produced.
enum class TextSource : uint8_t {
  kFixed,                     // the text as it stands
  kCatalogue,                 // FormatCatalogMessage with the entry's message id, no arguments
  kCatalogueLineFeed,         // FormatCatalogMessage with a line feed for its one "%s"
  kSafeFormatCarriageReturn,  // SafeFormat with a carriage return for its one "%s"
  kPlainFormat,               // formatted without arguments
  kTableFileName,             // the registry's file base name of the table id
};

// How a list picks its entry for a value.
enum class ValueSelect : uint8_t {
  kByValue,     // the entry of the value's low byte, if any
  kEveryValue,  // the list's one entry, for every value
  kTableId,     // the list's one entry, given the whole value
};

struct ValueTextEntry {
  uint8_t value;  // the low byte: -1 is 255
  TextSource source;
  bool shortIsLong;  // one text for both forms
  int32_t messageId;
  std::u16string_view shortText;
  std::u16string_view longText;
};

struct ValueListRow {
  int32_t list;
  int32_t count;  // the highest value of the choice list; -1 for none
  ValueSelect select;
  uint16_t firstEntry;  // the list's entries, sorted by value byte
  uint16_t entryCount;
};

// Every list in rising number; every entry, list by list.
std::span<const ValueListRow> ValueListRows();
std::span<const ValueTextEntry> ValueTextEntries();

}  // namespace brennic
