// The fund controller over real table files: which funds a membership company loads (the fund
// settings' slots or the whole fund table, only funds whose list names the company as a whole
// item, from the main company the membership company names), and the wage base and share it
// calculates from an amount set on a fund.
#include "tables/or/fund_controller.h"

#include <gtest/gtest.h>

#include <vector>

#include "companydb/default_database.h"
#include "companydb/generated/system_tables.h"
#include "platform/exception.h"
#include "support/field_values.h"
#include "tables/member_funds_fixture.h"
#include "tables/or/or_exception.h"

namespace brennic::test {
namespace {

using test_support::I;
using test_support::S;

constexpr int32_t kSlotFundSetting = 24704;  // slot k at 24704 + 2(k-1)

class FundController : public MemberFundsTest {
 protected:
  FundController()
      : MemberFundsTest({u"COMPANY", u"DOFUNDS", u"GLACCNTS", u"GLBNKACC", u"GEDIM1", u"GEDIM2",
                         u"MEMBCOMP", u"ORJCALC", u"USERS", u"GECTRLS", u"CURHEADS"}) {
    // The codes and numbers differ, as in code 2 with number 20, so a lookup by number cannot
    // succeed by matching the code instead. Only BX and UP name a main company.
    Company(u"2", 20, u"");
    Company(u"12", 120, u"");
    Company(u"BX", 30, u"BETA");
    Company(u"UP", 40, u"../x");
  }
  void Company(const char16_t* code, int32_t number, const char16_t* mainCompany) {
    InsertRowInto(tables::MembershipCompanyTable(*database), {{u"Number", S(code)},
                                                              {u"LaborUnionNumber", I(number)},
                                                              {u"MainCompanyId", S(mainCompany)}});
  }
  // The database is a parameter so that a fund can also be put into another company's table, as is
  // done for BETA. An empty serves leaves the fund open to every membership company.
  static void Fund(TvqDefaultDatabase& db, const char16_t* code, const char16_t* serves,
                   int32_t type = 1, double percent = 0, int32_t condition = 0,
                   bool calculateOthers = false) {
    Plain(db, IDTABLEDOFUNDS,
          {{u"FundCode", S(code)},
           {u"MembershipNumber", S(serves)},
           {u"XMLFundID", I(type)},
           {u"FundPercent", Variant::Double(percent)},
           {u"CalculateCondition", I(condition)},
           {u"CalculateOtherFromThisFund", Variant::Boolean(calculateOthers)}});
  }
  // Writes each fund as code:slot, where -1 marks one loaded from the whole table and 0 one added
  // by name. A company the controller does not know gives an empty list, just like one without
  // funds.
  static std::vector<String> Loaded(const TORFundController& controller, const String& company) {
    std::vector<String> loaded;
    const MembershipCompanyObj* found = controller.GetMembershipCompany(company);
    if (found == nullptr) return loaded;
    for (const auto& fund : found->Funds()) {
      loaded.push_back(fund->FundCode + u":" + IntToStr(fund->SlotIndex));
    }
    return loaded;
  }
};

TEST_F(FundController, LoadsTheFundsThatServeAMembershipCompany) {
  Fund(*database, u"A", u"");
  Fund(*database, u"B", u"12,13");
  Fund(*database, u"C", u"2");
  Fund(*database, u"D", u"1,2");
  // The settings fill slots 1, 2, 4 and 5. Slot 3 is left unset and slot 5 names a fund that does
  // not exist; both are passed over, and A still reports slot 4.
  database->SetGeCtrlString(kSlotFundSetting, u"B");
  database->SetGeCtrlString(kSlotFundSetting + 2, u"C");
  database->SetGeCtrlString(kSlotFundSetting + 6, u"A");
  database->SetGeCtrlString(kSlotFundSetting + 8, u"NONE");
  struct Case {
    const char* name;
    const char16_t* company;
    bool loadAll;
    std::vector<String> loaded;
  };
  // For company 2 the slots drop B, whose list is 12,13, and keep C and A. The whole table adds D,
  // which serves 1 and 2 but is in no slot. Without a company nothing is filtered, so B stays.
  const Case cases[] = {
      // The code "2" is no whole item of "12,13".
      {"the settings' slots", u"2", false, {u"C:2", u"A:4"}},
      {"the whole table", u"2", true, {u"A:-1", u"C:-1", u"D:-1"}},
      {"another company of the slots", u"12", false, {u"B:1", u"A:4"}},
      {"no membership company", u"", false, {u"B:1", u"C:2", u"A:4"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TORFundController controller(*database);
    controller.InitFunds(c.company, c.loadAll);
    EXPECT_EQ(Loaded(controller, c.company), c.loaded);
  }
  TORFundController controller(*database);
  EXPECT_EQ(controller.GetMembershipCompany(u""), nullptr);
  // A fund that serves other membership companies only is added when asked for by name.
  EXPECT_EQ(controller.AddFund(u"B", u"2").FundCode, u"B");
  // Company 2 is already known through the fund just added, so this call does not load the slots
  // for it: the list is still B alone, not C and A.
  controller.InitFunds(20, false);
  EXPECT_EQ(Loaded(controller, u"2"), (std::vector<String>{u"B:0"}));
  // Adding a fund for no company creates an entry for the empty code, which was null before, and
  // that entry carries the number _.
  controller.AddFund(u"A", u"");
  ASSERT_NE(controller.GetMembershipCompany(u""), nullptr);
  EXPECT_EQ(controller.GetMembershipCompany(u"")->Number, u"_");
  EXPECT_EQ(controller.AddFund(u"C", 120).LoadedFor, u"12");
  EXPECT_EQ(controller.GetFund(u"C", u"12")->LoadedForNumber, 120);
}

TEST_F(FundController, ReadsTheFundsOfTheMainCompanyAndRefusesOneOutsideTheCompanyFolder) {
  Fund(*database, u"A", u"");
  // Fund A exists only in the company itself and Z only in BETA, so loading Z alone for BX shows
  // that the main company's table replaces the company's own.
  Fund(*database->OtherCompanyDatabase(u"BETA"), u"Z", u"");
  {
    TORFundController controller(*database);
    controller.InitFunds(u"BX", true);
    EXPECT_EQ(Loaded(controller, u"BX"), (std::vector<String>{u"Z:-1"}));
    // InitFunds leaves this company out without raising an error, while AddFund below raises one
    // for it. A code that is not in the table at all, such as NOPE, makes InitFunds raise too.
    controller.InitFunds(u"UP", true);
    EXPECT_FALSE(controller.MembershipCompanyExists(u"UP"));
    EXPECT_TRUE(controller.MembershipCompanyExists(30));
  }
  struct Case {
    const char* name;
    const char16_t* company;
    const char16_t* fund;
    const char16_t* part;
  };
  const Case cases[] = {
      {"a main company outside the company folder", u"UP", u"A",
       u"Fyrirtæki með auðkennið \"../x\", tengt við aðildarfélagið UP er ekki til"},
      {"a fund the main company does not keep", u"BX", u"A",
       u"Sjóður með auðkenni \"A\" er ekki til í fyrirtækinu \"BETA\""},
  };
  // Fund A does exist in the company's own table, so the error for BX shows that there is no
  // falling back to it.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TORFundController controller(*database);
    try {
      controller.AddFund(c.fund, c.company);
      ADD_FAILURE() << "no error";
    } catch (const EORException& error) {
      EXPECT_NE(error.Message().find(u"Mistókst að sækja gögn"), String::npos);
      EXPECT_NE(error.Message().find(c.part), String::npos) << ToUtf8(error.Message());
    }
    // A failed AddFund must not leave a half-made fund behind in the controller.
    EXPECT_EQ(controller.GetFund(c.fund, c.company), nullptr);
  }
  TORFundController controller(*database);
  EXPECT_THROW(controller.InitFunds(u"NOPE", false), Exception);
  EXPECT_THROW(controller.AddFund(u"A", 999), Exception);
}

TEST_F(FundController, CalculatesTheWageBaseFromTheBaseFundsAmount) {
  Fund(*database, u"DUES", u"", 1, 1.5, 7);
  Fund(*database, u"SICK", u"", 5, 1, 7);
  Fund(*database, u"OTHER", u"", 5, 1, 3);
  Plain(*database, IDTABLEORJOURNALCALCRULES,
        {{u"MembershipCompany", S(u"2")},
         {u"FundCode", S(u"SICK")},
         {u"Customer", S(u" 500")},
         {u"Percent", Variant::Double(2.5)},
         {u"CalculateCondition", I(4)}});
  TORFundController controller(*database);
  controller.InitFunds(u"2", true);
  // DUES takes 1.5 percent, so an amount of 3 means a wage base of 3 / 0.015 = 200. An amount of 4
  // is then 4 / 200 = 2 percent. SICK shares condition 7 and gets the same base; OTHER has
  // condition 3, finds no base and gives 0 for both.
  controller.SetFundAmount(u"DUES", u"2", 3);
  struct Case {
    const char* name;
    const char16_t* fund;
    double wageBase, percent;
  };
  const Case cases[] = {
      {"a fund of the dues fund's condition", u"SICK", 200, 2},
      {"the dues fund itself", u"DUES", 200, 2},
      {"a condition with no base", u"OTHER", 0, 0},
      {"a fund not loaded", u"NONE", 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_DOUBLE_EQ(controller.GetFundCalculatedTotalAmount(c.fund, u"2", 0), c.wageBase);
    EXPECT_DOUBLE_EQ(controller.GetFundCalculatedPercent(c.fund, u"2", 4), c.percent);
  }
  // An employer's own rule of the fund, else the fund's setting.
  const ORFundObj& sick = *controller.GetFund(u"SICK", u"2");
  // The rule was stored for customer 500 with a leading blank and is asked for with a trailing
  // one, so blanks around the number must not matter. Customer 501 has no rule and gets the fund's
  // own 1 percent.
  EXPECT_DOUBLE_EQ(sick.GetRealPercent(u"500 "), 2.5);
  EXPECT_DOUBLE_EQ(sick.GetCalculateCondition(u"500"), 4);
  EXPECT_DOUBLE_EQ(sick.GetRealPercent(u"501"), 1);
  // Once the amounts are cleared there is nothing to work a base out from, so it falls from 200 to
  // 0 while the funds stay loaded.
  controller.ClearFundAmounts(u"2");
  EXPECT_DOUBLE_EQ(controller.GetFundCalculatedTotalAmount(u"SICK", u"2", 0), 0);
}

}  // namespace
}  // namespace brennic::test
