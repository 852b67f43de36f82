/*
 * Checks the member, the dates and the start day in that order and adds the failures to the
 * caller's messages without raising them. The search for a row with the same start is passed in as
 * a function, so tables with different indexes can share the checks.
 */
#include "tables/or/member_dated_row_checks.h"

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "foundation/messages.h"
#include "tables/validation_messages.h"

namespace brennic {

bool CheckMemberDatedRow(TvqTable& table, TValidationMessages& messages, const TMemberDatedRow& row,
                         const TMemberRowStartingOn& rowStartingOn) {
  const String member = row.member->GetAsString();
  if (!DefaultDatabase(table).ORMemberExists(member, false)) {
    messages.FailFormatted(row.member->DisplayLabel() + u" " +
                               FormatCatalogMessage(u"\"%s\" er ekki til.",
                                                    {row.member->GetText(true)}, 3022762),
                           row.member);
    return false;
  }
  // A date of 0 means not filled in: the end may be left open, the start may not. An end on the
  // start day passes.
  const uint32_t from = row.dateFrom->GetAsDate(), to = row.dateTo->GetAsDate();
  if (from == 0) {
    messages.Fail(u"\"%s\" þarf að fylla út.", FormatArgs{row.dateFrom->DisplayLabel()}, 3022763,
                  row.dateFrom);
  } else if (to != 0 && to < from) {
    messages.Fail(u"\"%s\" má ekki vera stærri en \"%s\"",
                  FormatArgs{row.dateFrom->DisplayLabel(), row.dateTo->DisplayLabel()}, 3022764,
                  row.dateTo);
  }
  // The row found may be the one being checked, which its record id shows: when row 12 is edited,
  // finding 12 is fine and finding 15 is a duplicate.
  const int32_t same = rowStartingOn(member, static_cast<int32_t>(from));
  if (same != 0 && same != table.RecordId()->GetAsInteger()) {
    messages.Fail(u"Þegar er til \"%s\" með þessari dagsetningu frá: \"%s\".",
                  FormatArgs{table.DisplayName(), row.dateFrom->GetText(true)}, 3022765,
                  row.dateFrom);
  }
  return true;
}

}  // namespace brennic
