/*
 * Finds the row for a menu id by binary search and turns it into text according to its form. The
 * payroll, command and ribbon lookups each search one table; MenuCaptionWithRules tries four and
 * then applies the dimension-3 rules. Some forms ask the calling thread's database, so the same id
 * can read differently on two threads.
 */
#include "menus/menu_captions.h"

#include <algorithm>

#include "companydb/default_database.h"
#include "companydb/thread_databases.h"
#include "foundation/messages.h"
#include "foundation/module_names.h"
#include "menus/caption_rows.h"

namespace brennic {
namespace {

constexpr int32_t kMainMenuCaptionMessage = 3011808;

// A null row gives an empty string. The dimension-3 forms take the default branch, so a lookup in
// a single table returns their caption unchanged.
String RowCaption(const TMenuCaptionRow* row) {
  if (!row) return String();
  switch (row->form) {
    case TMenuCaptionForm::kCatalogue:
      return FormatCatalogMessage(row->caption, {}, row->messageId);
    case TMenuCaptionForm::kVacationHome:
      return ThreadDatabase().EMHotelBookingIsVacationHome() ? row->second : row->caption;
    default:
      return row->caption;
  }
}

String TableCaption(TMenuCaptionTable table, int32_t menuId) {
  return RowCaption(FindMenuCaptionRow(table, menuId));
}

// The order counts: Dim3isFundcode is asked only once a connection and a company are known to be
// there.
bool Dim3IsFundCode() {
  TvqDefaultDatabase& database = ThreadDatabase();
  return database.Connected() && !database.Company().empty() && database.Dim3isFundcode();
}

void ReplaceFirst(String& text, std::u16string_view word, std::u16string_view by) {
  const size_t at = text.find(word);
  if (at != String::npos) text.replace(at, word.size(), by);
}

}  // namespace

// Relies on rows sorted by id with ranges that do not overlap, since one candidate is checked.
// With rows 10-14 and 20, id 12 steps back to the first row and matches; id 17 lands there too,
// but 17 > 14 gives nullptr.
const TMenuCaptionRow* FindMenuCaptionRow(TMenuCaptionTable table, int32_t id) {
  const auto rows = MenuCaptionRows(table);
  // The last row that starts at or before id; a range row covers up to its lastId.
  auto after = std::upper_bound(rows.begin(), rows.end(), id,
                                [](int32_t v, const TMenuCaptionRow& row) { return v < row.id; });
  if (after == rows.begin()) return nullptr;
  const TMenuCaptionRow& row = *(after - 1);
  return id <= row.lastId ? &row : nullptr;
}

String PayrollMenuCaption(int32_t menuId) { return TableCaption(TMenuCaptionTable::kPayroll, menuId); }

String ActionMenuCaption(int32_t menuId) { return TableCaption(TMenuCaptionTable::kCommand, menuId); }

String RibbonMenuCaption(int32_t menuId) { return TableCaption(TMenuCaptionTable::kRibbon, menuId); }

String MenuCaptionOrProvider(int32_t menuId) { return MenuCaptionById(menuId); }

String MainMenuCaption() {
  return FormatCatalogMessage(u"vq Aðalvalmynd", {}, kMainMenuCaptionMessage);
}

String MenuCaptionWithRules(int32_t menuId) {
  // The sub-tables hold disjoint ids, so the first that holds the id gives the caption and marks
  // the rule rows.
  const TMenuCaptionRow* row = nullptr;
  for (auto table : {TMenuCaptionTable::kMain, TMenuCaptionTable::kPayroll,
                     TMenuCaptionTable::kCommand, TMenuCaptionTable::kRibbon}) {
    if ((row = FindMenuCaptionRow(table, menuId))) break;
  }
  String caption = RowCaption(row);
  if (!row) return caption;
  if (row->form == TMenuCaptionForm::kDim3RuleA && Dim3IsFundCode()) {
    return ThreadDatabase().Dim3Caption(false, true);
  }
  if (row->form == TMenuCaptionForm::kDim3RuleB && Dim3IsFundCode()) {
    // The search is case-sensitive, so each spelling needs its own call.
    ReplaceFirst(caption, u"Viðfangsefni", u"Sjóður");
    ReplaceFirst(caption, u"viðfangsefni", u"sjóður");
  }
  return caption;
}

}  // namespace brennic
