// Company ALFA of a sample installation with the files of the dues-remittance journals, open and
// posted, and what their rules read and delete: funds, customers, members, groups, memos, the
// import hash and report, receivables transactions, posted ledger journals and the outside
// service's log. The clock stands at noon on 15 June 2024.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "companydb/planned_company_fixture.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "support/field_values.h"
#include "support/pinned_clock.h"
#include "support/row_insert.h"
#include "tables/or/journal_head_table.h"
#include "tables/or/journal_line_table.h"

namespace brennic::test {

// PERSISTENT: the settings the journal rules read.
inline constexpr int32_t kJournalAutomaticReference = 24706;
inline constexpr int32_t kJournalReferenceCounter = 24731;
inline constexpr int32_t kJournalUseMembershipCompanyInFunds = 25917;
inline constexpr int32_t kJournalFirstFundCode = 24704;
inline constexpr int32_t kJournalAllowSameMemberTwice = 24873;

// The packed date of the day.
inline int32_t JournalDay(int year, int month, int day) {
  return static_cast<int32_t>((year << 16) | (month << 8) | day);
}

class DuesJournalTest : public PlannedCompanyTest {
 protected:
  DuesJournalTest()
      : PlannedCompanyTest({u"ORJHEAD", u"ORPJHEAD", u"ORJLINE", u"ORPJLINE", u"DOFUNDS",
                            u"ARCUST", u"ARWORKPL", u"NATION", u"GEMEMO", u"GEMD5HAS", u"IDBXMLH",
                            u"ARTRANS", u"GLPJHEAD", u"GLPJLINE", u"ORJKLOG", u"MEMBCOMP",
                            u"ORGRHEAD", u"ORGRLINE", u"ORGRLINK", u"GELINKS", u"ORMEMSHP",
                            u"CRATLNK", u"ARCONTCT", u"GENUMBER", u"ARCBAL", u"GEPERIOD",
                            u"GEFILELI", u"GLJLINEX", u"GLACCNTS", u"ORJCALC", u"ORSALMAP",
                            u"ORMPAYED", u"ORMEMCAH", u"ARWORKPD", u"ISTARF95", u"GEGROUPS",
                            u"ORMEAPGR", u"GEACTLOG"}),
        clock(EncodeDate(2024, 6, 15) + 0.5) {}

  std::unique_ptr<TTableORJournalHead> Heads(bool posted = false) {
    auto heads = std::make_unique<TTableORJournalHead>();
    if (posted) SetUpPostedJournalTable(*heads, IDTABLEORPOSTEDJOURNALHEAD);
    heads->SetDatabase(database.get());
    heads->Open();
    return heads;
  }
  std::unique_ptr<TTableORJournalLine> Lines(bool posted = false) {
    auto lines = std::make_unique<TTableORJournalLine>();
    if (posted) SetUpPostedJournalTable(*lines, IDTABLEORPOSTEDJOURNALLINE);
    lines->SetDatabase(database.get());
    lines->Open();
    return lines;
  }
  // A fund row of the fund table, valid in the journals of the membership companies listed.
  void Fund(const String& code, const String& name, const String& membershipNumbers = String()) {
    InsertRowInto(*database->Factory(IDTABLEDOFUNDS, u"COMPANY"),
                  {{u"FundCode", Variant::Str(code)},
                   {u"Name", Variant::Str(name)},
                   {u"MembershipNumber", Variant::Str(membershipNumbers)}});
  }
  // Slot i's configured fund code and heading (control strings 24704 + 2(i-1), 24705 + 2(i-1)).
  void ConfigureSlot(int32_t slot, const String& code, const String& heading) {
    database->SetGeCtrlString(kJournalFirstFundCode + 2 * (slot - 1), code);
    database->SetGeCtrlString(kJournalFirstFundCode + 1 + 2 * (slot - 1), heading);
  }

  test_support::PinnedClock clock;
};

}  // namespace brennic::test
