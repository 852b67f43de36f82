/*
 * Fills the company for the career and membership-period tests and turns stored rows into texts
 * they can compare. The constructor stores the customer rows before the workplaces, since each
 * workplace belongs to employer C1. The row reader prints the wanted fields and then both dates
 * through DayText.
 */
#include "tables/member_history_managers_fixture.h"

#include <cstdio>
#include <utility>

#include "db/field/field.h"
#include "db/table/table.h"
#include "foundation/text_helpers.h"
#include "tables/member_table_files.h"

namespace brennic::test {

std::string DayText(int32_t date) {
  if (date == 0) return "open";
  const TDateTypeRec parts = DateRecParts(static_cast<uint32_t>(date));
  char text[16];
  // Ten characters and the closing zero fit the buffer; snprintf would cut a longer text.
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", parts.Year, parts.Month, parts.Day);
  return text;
}

std::vector<std::string> RowsByMemberAndStart(TvqTable& rows,
                                              std::initializer_list<const char16_t*> fields) {
  rows.Refresh();
  // The index stays set on the caller's table, which ends past its last row.
  rows.SetIndexNumber(1);
  std::vector<std::string> out;
  for (rows.First(); !rows.Eof(); rows.Next()) {
    std::string row;
    for (const char16_t* field : fields) {
      // A number stored as ten spaces and M1 becomes M1 followed by one space.
      row += ToUtf8(TrimLeftChar(rows.vqFieldByName(field)->GetAsString(), u' ')) + " ";
    }
    out.push_back(row + DayText(static_cast<int32_t>(rows.vqFieldByName(u"DateFrom")->GetAsDate())) +
                  " " + DayText(static_cast<int32_t>(rows.vqFieldByName(u"DateTo")->GetAsDate())));
  }
  return out;
}

MemberHistoryManagersTest::MemberHistoryManagersTest()
    : PlannedCompanyTest({BRENNIC_MEMBER_TABLE_FILES, u"ARWORKPL", u"ARWORKPD", u"ORMEAPGR",
                          u"ORMEETHE", u"ORMEETLI", u"GEGROUPS", u"ISTARF95"}) {
  for (const char16_t* number : {u"M1", u"M2", u"C1", u"C2"}) {
    InsertRowInto(tables::ARCustomerTable(*database),
                  {{u"Number", test_support::S(number)},
                   {u"Name", test_support::S(u"Nafn")},
                   {u"RecType", test_support::I(2)}});
  }
  // Both workplaces are C1's; C2 gets none.
  for (const auto& [workplace, name] : {std::pair{u"W1", u"Verk"}, std::pair{u"W2", u"Verk 2"}}) {
    InsertRowInto(tables::ARWorkPlaceTable(*database),
                  {{u"Customer", test_support::S(u"C1")},
                   {u"Number", test_support::S(workplace)},
                   {u"Name", test_support::S(name)}});
  }
}

}  // namespace brennic::test
