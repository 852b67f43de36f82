// The ledger's bank accounts and the accounting period of a date.
#include <gtest/gtest.h>

#include "companydb/generated/gl_tables.h"
#include "companydb/planned_company_fixture.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "foundation/packed_dates.h"
#include "platform/datetime.h"
#include "platform/exception.h"
#include "tables/ge/account_period_table.h"
#include "tables/gl/bank_account_tables.h"

namespace brennic {
namespace {

class LedgerLookups : public test::PlannedCompanyTest {
 protected:
  LedgerLookups() : PlannedCompanyTest({u"GEPERIOD", u"PRYEAR", u"GLBNKACC"}) {}
};

TEST_F(LedgerLookups, ThePeriodOfADateIsTheOneThatHoldsIt) {
  auto periods = database->Factory<TTableGeAccountPeriod>();
  // 2021 and 2023, with no period for 2022.
  for (int year : {2021, 2023}) {
    periods->Append();
    periods->vqFieldByName(u"FromDate")->SetAsDate(PackDateRec(year, 1, 1));
    periods->Post();
  }
  const struct {
    TDateTime date;
    bool firstWhenZero;
    int32_t periodId;
  } cases[] = {
      {EncodeDate(2021, 1, 1), false, 2021},  {EncodeDate(2021, 12, 31), false, 2021},
      {EncodeDate(2022, 6, 1), false, 0},     {EncodeDate(2020, 12, 31), false, 0},
      {EncodeDate(2023, 12, 31), false, 2023}, {EncodeDate(2024, 1, 1), false, 0},
      {0, false, 0},                          {0, true, 2021},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(ToUtf8(DateTimeToStr(c.date)));
    EXPECT_EQ(database->AccountPeriodIdForDate(c.date, c.firstWhenZero), c.periodId);
  }
}

TEST_F(LedgerLookups, ABankAccountIsFoundByItsNumberAndAMissingOneRaisesOnlyWhenAsked) {
  auto accounts = database->Factory<TTableGLBankAccount>();
  accounts->Append();
  accounts->vqFieldByName(u"BankAccount")->SetAsString(u"0101-26-1");
  accounts->Post();
  const int32_t recordId = accounts->vqFieldByName(u"RecordId")->GetAsInteger();
  EXPECT_TRUE(database->GLBankaccountExits(u"0101-26-1", true));
  EXPECT_EQ(tables::GLBankAccountTable(*database).vqFieldByName(u"RecordId")->GetAsInteger(),
            recordId);
  EXPECT_FALSE(database->GLBankaccountExits(u"0101-26-2", false));
  EXPECT_FALSE(database->GLBankaccountExits(u"", false));
  try {
    database->GLBankaccountExits(u"0101-26-2", true);
    ADD_FAILURE() << "no error";
  } catch (const Exception& error) {
    EXPECT_EQ(error.Message(), u"Bankareikningur \"0101-26-2\" er ekki til.");
  }
}

}  // namespace
}  // namespace brennic
