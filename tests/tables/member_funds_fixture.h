// Companies ALFA and BETA of a sample installation for the member organisation's fund tables,
// with ledger rows in both, so that a fund or grant can be booked in either.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "companydb/planned_company_fixture.h"
#include "companydb/setting_ids.h"
#include "db/table_ids.h"
#include "platform/numbers.h"
#include "platform/text.h"
#include "support/collected_validation.h"
#include "support/field_values.h"
#include "support/row_insert.h"

namespace brennic::test {

// ALFA: accounts 1000 (postable) and 1900 (a heading), bank account alfaBank, department D1 and
// dimension-2 value K1. BETA: account 5000 and heading 5900, bank account betaBank, department
// B1. Both show departments. The company list holds ALFA, BETA and "../X".
class MemberFundsTest : public PlannedCompanyTest {
 protected:
  // tables: at least COMPANY, DOFUNDS, GLACCNTS, GLBNKACC, GEDIM1 and GEDIM2.
  explicit MemberFundsTest(std::initializer_list<const char16_t*> tables)
      : PlannedCompanyTest(tables) {
    using test_support::I;
    using test_support::S;
    TvqDefaultDatabase& alfa = *database;
    for (const char16_t* id : {u"ALFA", u"BETA", u"../X"}) {
      InsertRowInto(*alfa.Factory(IDTABLECOMPANY, u"SYSTEM"), {{u"CompanyId", S(id)}});
    }
    Plain(alfa, IDTABLEGLCHARTOFACCOUNTS, {{u"Number", S(u"1000")}, {u"AccountType", I(0)}});
    Plain(alfa, IDTABLEGLCHARTOFACCOUNTS, {{u"Number", S(u"1900")}, {u"AccountType", I(1)}});
    alfaBank = Plain(alfa, IDTABLEGLBANKACCOUNTS, {{u"BankAccount", S(u"111")}});
    Plain(alfa, IDTABLEGEDIMENSION1, {{u"Number", S(u"D1")}});
    Plain(alfa, IDTABLEGEDIMENSION2, {{u"Number", S(u"K1")}});
    alfa.SetGeCtrlNumber(kGeDim1, 1);
    alfa.SetGeCtrlNumber(kGeDim2, 1);
    alfa.ClearStoreValue();
    const auto beta = alfa.OtherCompanyDatabase(u"BETA");
    Plain(*beta, IDTABLEGLCHARTOFACCOUNTS, {{u"Number", S(u"5000")}, {u"AccountType", I(0)}});
    Plain(*beta, IDTABLEGLCHARTOFACCOUNTS, {{u"Number", S(u"5900")}, {u"AccountType", I(1)}});
    betaBank = Plain(*beta, IDTABLEGLBANKACCOUNTS, {{u"BankAccount", S(u"222")}});
    Plain(*beta, IDTABLEGEDIMENSION1, {{u"Number", S(u"B1")}});
    beta->SetGeCtrlNumber(kGeDim1, 1);
  }
  // A row stored past the table class.
  static int32_t Plain(TvqDefaultDatabase& db, int32_t tableId, FieldValues values) {
    return InsertRowInto(*db.Factory(tableId, u"COMPANY"), values);
  }
  static String Id(int32_t recordId) { return IntToStr(recordId); }
  // The refusal holds one message for each part, each part in one of them, and points at focus
  // (when given); no parts: nothing was refused.
  static void ExpectRefusal(const CollectedValidation& refusal,
                            const std::vector<const char16_t*>& parts, const char16_t* focus) {
    EXPECT_EQ(CollectedMessages(refusal.text).size(), parts.size()) << ToUtf8(refusal.text);
    for (const char16_t* part : parts) {
      EXPECT_NE(refusal.text.find(part), String::npos) << ToUtf8(part) << "\n"
                                                       << ToUtf8(refusal.text);
    }
    if (focus != nullptr) {
      EXPECT_EQ(refusal.focus, focus);
    }
  }

  int32_t alfaBank = 0, betaBank = 0;
};

}  // namespace brennic::test
