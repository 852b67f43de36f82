#include "tables/member_history_managers_fixture.h"

#include "tables/member_table_files.h"

namespace brennic::test {

using test_support::I;
using test_support::S;

std::string DayText(int32_t date) {
  if (date == 0) return "open";
  const TDateTypeRec parts = DateRecParts(static_cast<uint32_t>(date));
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", parts.Year, parts.Month, parts.Day);
  return text;
}

MemberHistoryManagersTest::MemberHistoryManagersTest()
    : PlannedCompanyTest({BRENNIC_MEMBER_TABLE_FILES, u"ARWORKPL", u"ARWORKPD", u"ORMEAPGR",
                          u"ORMEETHE", u"ORMEETLI", u"GEGROUPS"}) {
  for (const char16_t* number : {u"M1", u"M2", u"C1", u"C2"}) {
    InsertRowInto(tables::ARCustomerTable(*database),
                  {{u"Number", S(number)}, {u"Name", S(u"Nafn")}, {u"RecType", I(2)}});
  }
  for (const char16_t* workplace : {u"W1", u"W2"}) {
    InsertRowInto(tables::ARWorkPlaceTable(*database),
                  {{u"Customer", S(u"C1")}, {u"Number", S(workplace)}, {u"Name", S(u"Verk")}});
  }
}

}  // namespace brennic::test
