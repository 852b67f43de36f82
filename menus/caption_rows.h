// The constant caption rows of the menus, generated from menus/data/: one array per sub-table,
// sorted by id, that the caption lookups search. Internal to menus/ and its tests.
#pragma once

#include <cstdint>
#include <span>

namespace brennic {

enum class TMenuCaptionTable : uint8_t { kMain, kPayroll, kCommand, kRibbon };

enum class TMenuCaptionForm : uint8_t {
  kPlain,
  kRange,        // every id from id to lastId has the caption
  kVacationHome, // second is the caption when the company books vacation homes
  kDim3RuleA,    // the plural dimension-3 caption when dimension 3 is the fund code
  kDim3RuleB,    // "Viðfangsefni"/"viðfangsefni" become "Sjóður"/"sjóður" then, once each
  kCatalogue,    // goes through the message catalogue with messageId
  kOurs,         // our own neutral wording for an entry made for one firm or outside system
};

struct TMenuCaptionRow {
  int32_t id;
  int32_t lastId;  // id itself but for a range row
  TMenuCaptionForm form;
  int32_t messageId;  // 0 but for kCatalogue
  const char16_t* caption;
  const char16_t* second;  // nullptr but for kVacationHome
};

// A block of the lists as they state it: the stated count leaves out the kOurs rows and counts
// every id of a range row.
struct TMenuCaptionBlock {
  const char16_t* file;  // the captions_<file>.tsv it stands in
  int32_t firstId;
  int32_t lastId;
  const char16_t* label;
  int32_t statedCount;
  TMenuCaptionTable table;
};

std::span<const TMenuCaptionRow> MenuCaptionRows(TMenuCaptionTable table);
std::span<const TMenuCaptionBlock> MenuCaptionBlocks();

// The row that holds id in the table, or nullptr.
const TMenuCaptionRow* FindMenuCaptionRow(TMenuCaptionTable table, int32_t id);

}  // namespace brennic
