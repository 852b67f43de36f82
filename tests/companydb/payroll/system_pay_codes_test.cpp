// The repair of the missing system pay codes: the codes it creates, the message it shows only in
// a company without a posted pay run, the financial-sector tax code under its switch, and a
// second run that creates nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "companydb/payroll/payroll_fixture.h"
#include "db/field/field.h"
#include "foundation/message_dialogs.h"

namespace brennic {
namespace {

using test::I;
using test::S;

constexpr int32_t kFinancialSectorTaxActive = 132;
const char16_t* const kAlwaysPresent[] = {u"902", u"910", u"911", u"912", u"914", u"915"};

class SystemPayCodes : public test::PayrollTablesTest {
 protected:
  SystemPayCodes() : PayrollTablesTest({u"PROTHPC", u"PRPPRJOU"}) {}

  // The codes of the other pay codes in index 0 order, with their descriptions.
  std::vector<std::string> Codes() {
    TvqTable& codes = Table(u"PrOtherPaymentCodeTable");
    codes.CancelRange();
    codes.SetIndexNumber(0);
    std::vector<std::string> rows;
    for (codes.First(); !codes.Eof(); codes.Next()) {
      rows.push_back(ToUtf8(codes.vqFieldByName(u"Code")->GetAsString() + u" " +
                            codes.vqFieldByName(u"Description")->GetAsString()));
    }
    return rows;
  }
  // The result of the repair and what it showed.
  std::pair<bool, std::string> Repair() {
    testing::internal::CaptureStderr();
    const bool result = database->DetectAndRepairMissingPayrollSystemCodes();
    return {result, testing::internal::GetCapturedStderr()};
  }
};

TEST_F(SystemPayCodes, CreatesTheMissingCodesAndAsksForTheirLedgerLinksOnlyBeforeAnyPayRun) {
  const std::string message =
      "Upplýsingar: Stofnaðir voru 2 kerfislaunaliðir \nÞú þarf að yfirfara upplýsingar í "
      "\"Launauppsetning/Bókhaldstenging\" í flipanum \"Aðrir launaliðir\"\n";
  struct Case {
    const char* name;
    bool payRunPosted;
    int32_t financialSectorTax;
    std::vector<std::string> created;
    bool result;
    std::string shown;
  };
  const Case cases[] = {
      {"no pay run posted", false, 0, {"901 Orlof", "913 Tryggingagjald"}, true, message},
      {"a pay run posted", true, 0, {"901 Orlof", "913 Tryggingagjald"}, false, ""},
      {"the financial-sector tax switched on", true, 1,
       {"901 Orlof", "913 Tryggingagjald", "917 Fjársýsluskattur"}, false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (const char16_t* property : {u"PrOtherPaymentCodeTable", u"PrPostedPayRunJournalTable"}) {
      TvqTable& table = Table(property);
      table.CancelRange();
      table.SetIndexNumber(0);
      for (table.First(); !table.Eof();) table.Delete();
    }
    for (const char16_t* code : kAlwaysPresent) Add(u"PrOtherPaymentCodeTable", {{u"Code", S(code)}});
    if (c.payRunPosted) {
      Add(u"PrPostedPayRunJournalTable", {{u"Number", I(1)}, {u"Year", S(u"2023")}});
    }
    database->SetGeCtrlNumber(kFinancialSectorTaxActive, c.financialSectorTax);
    const auto [result, shown] = Repair();
    EXPECT_EQ(result, c.result);
    EXPECT_EQ(shown, c.shown);
    std::vector<std::string> expected{"902 ", "910 ", "911 ", "912 ", "914 ", "915 "};
    expected.insert(expected.end(), c.created.begin(), c.created.end());
    EXPECT_EQ(Codes(), expected);

    // Once every code exists a second run creates nothing and shows nothing.
    const auto [again, shownAgain] = Repair();
    EXPECT_FALSE(again);
    EXPECT_EQ(shownAgain, "");
    EXPECT_EQ(Codes(), expected);
  }
}

TEST_F(SystemPayCodes, TheUnusedFieldIsHidden) {
  EXPECT_FALSE(
      Table(u"PrOtherPaymentCodeTable").vqFieldByName(u"NotUsed_WageResComTimeCode")->VisibleSystemState());
}

}  // namespace
}  // namespace brennic
