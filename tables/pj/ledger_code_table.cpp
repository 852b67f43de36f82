/*
 * Gives the fields of a project ledger code their look-ups, hides those the company's settings
 * rule out, and checks the row. GLSveitVisible picks one of two layouts: without it the code
 * carries a ledger account and the in-house costing fields are hidden; with it that account is
 * hidden and the cost account, dimensions and reference get look-ups instead. Validate gathers
 * failures in one message list and raises them at its end, so one bad field does not mask another.
 * The account and department checks read the company's table right after an exists call, so
 * nothing may move that table in between.
 */
#include "companydb/default_database.h"
#include "companydb/generated/ge_tables.h"
#include "companydb/generated/gl_tables.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "db/table_open_procedures.h"
#include "tables/pj/code_tables.h"
#include "tables/pj/item_rules.h"
#include "tables/validation_messages.h"

namespace brennic {
namespace {

// PERSISTENT: a total account (it takes no postings).
constexpr int32_t kTotalAccountType = 1;

// A value of spaces counts as empty, so it triggers the required-field messages and skips the
// look-up checks.
bool Set(TvqField* field) { return !OnlySpaces(field->GetAsString()); }

void CheckItem(TvqDefaultDatabase& company, TValidationMessages& messages, TvqField* item) {
  const String code = item->GetAsString();
  const ItemStanding standing = ItemStandingOf(company, code);
  // An unknown number ends the check, since the other flags describe an item that was found.
  if (!standing.found) {
    messages.Fail(u"Vörunúmer %s finnst ekki í birgðaskrá.", {code}, 3011351, item);
    return;
  }
  // The two tests are independent: an inactive stock item gets both messages.
  if (standing.inactive) messages.Fail(u"Vörunúmer %s er óvirkt.", {code}, 3011352, item);
  if (standing.stockItem) {
    messages.Fail(u"Vörunúmer %s er lagervara, en slíkt er ekki leyfilegt.", {code}, 3011353, item);
  }
}

void CheckCostAccount(TvqDefaultDatabase& company, TValidationMessages& messages,
                      TvqField* account) {
  const String number = account->GetAsString();
  if (!company.GLAccountExists(number, false)) {
    messages.Fail(u"Bókhaldslykillinn %s finnst ekki í bókhaldslyklaskrá.", {number}, 3045253,
                  account);
    return;
  }
  // The row read here is the one GLAccountExists has just found, which is why an unknown number
  // returns above.
  TvqTable& accounts = tables::GLAccountTable(company);
  if (accounts.vqFieldByName(u"AccountType")->GetAsInteger() == kTotalAccountType) {
    messages.Fail(u"Bókhaldslykillinn %s er samtölulykill", {number}, 3045254, account);
  }
  if (accounts.vqFieldByName(u"LedgerClosed")->GetAsBoolean()) {
    messages.Fail(u"Bókhaldslykillinn %s er lokaður", {number}, 3045255, account);
  }
}

void CheckCostDepartment(TvqDefaultDatabase& company, TValidationMessages& messages,
                         TvqField* department) {
  const String number = department->GetAsString();
  // Closed is read only in the else branch, from the department row that Dim1Exists found.
  if (!company.Dim1Exists(number, false)) {
    messages.Fail(u"Deild %s er ekki til.", {number}, 3045256, department);
  } else if (tables::GEDim1Table(company).vqFieldByName(u"Closed")->GetAsBoolean()) {
    messages.Fail(u"Deild %s er lokuð", {number}, 3045257, department);
  }
}

}  // namespace

void TTablePjLedgerCodes::DoCreateFields() {
  TBoundTable::DoCreateFields();
  PJLedgerCodesObject& row = *Obj();
  row.LedgerAccount()->Viewid = IDTABLEGLCHARTOFACCOUNTS;
  row.ItemCode()->Viewid = IDTABLEINITEMS;
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  if (!company.GLSveitVisible()) {
    for (TvqField* field : {row.InhouseInvoiceCosting(), row.CostAccount(), row.CostDim1(),
                            row.CostDim2(), row.CostDim3(), row.CostReference()}) {
      HideField(field);
    }
    return;
  }
  HideField(row.LedgerAccount());
  row.CostAccount()->Viewid = IDTABLEGLCHARTOFACCOUNTS;
  row.CostDim1()->Viewid = IDTABLEGEDIMENSION1;
  // Dimensions 2 and 3 follow their own company settings; dimension 1 stays visible in this layout
  // because Validate demands it of in-house codes.
  if (company.Dim2Visible()) {
    row.CostDim2()->Viewid = IDTABLEGEDIMENSION2;
  } else {
    HideField(row.CostDim2());
  }
  if (company.Dim3Visible()) {
    row.CostDim3()->Viewid = IDTABLEGEDIMENSION3;
  } else {
    HideField(row.CostDim3());
  }
  row.CostReference()->Viewid = IDTABLEGEREFERENCE;
}

void TTablePjLedgerCodes::Validate(StringList* warningMessage) {
  TvqTable::Validate(warningMessage);
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  PJLedgerCodesObject& row = *Obj();
  TValidationMessages messages(*this);
  if (!Set(row.PjJobLedgerCode())) {
    messages.Fail(u"Slá verður inn auðkenni á bókunarflokk.", 3011348, row.PjJobLedgerCode());
  }
  const bool inHouse = row.InhouseInvoiceCosting()->GetAsBoolean();
  if (!company.GLSveitVisible()) {
    const String account = row.LedgerAccount()->GetAsString();
    if (!Set(row.LedgerAccount())) {
      // An in-house code may leave the account empty, but an account that is filled in must still
      // exist.
      if (!inHouse) {
        messages.Fail(u"Slá verður inn bókhaldslykil fyrir bókunarflokk.", 3011349,
                      row.LedgerAccount());
      }
    } else if (!company.GLAccountExists(account, false)) {
      messages.Fail(u"Bókhaldslykil %s fyrir bókunarflokk finnst ekki í bókhaldslyklaskrá.",
                    {account}, 3011350, row.LedgerAccount());
    }
  }
  if (Set(row.ItemCode())) CheckItem(company, messages, row.ItemCode());
  if (inHouse) {
    if (!Set(row.CostAccount())) {
      messages.Fail(
          u"Ef hakað er við innanhússviðkipti þá verður að tilgreina kostnaðarlykil", 3045181,
          row.CostAccount());
    }
    if (!Set(row.CostDim1())) {
      messages.Fail(
          u"Ef hakað er við innanhússviðkipti þá verður að tilgreina kostnaðardeild", 3045182,
          row.CostDim1());
    }
  }
  // These checks run on filled values whether or not the code is in-house, so a cost account kept
  // after the flag is cleared must still be valid.
  if (Set(row.CostAccount())) CheckCostAccount(company, messages, row.CostAccount());
  if (Set(row.CostDim1())) CheckCostDepartment(company, messages, row.CostDim1());
  // Tested only when the company ties accounts to departments. An account and a department can
  // each pass their own check and still fail here as a pair.
  if (Set(row.CostAccount()) && Set(row.CostDim1()) &&
      company.Dimension1AndGLAccountsConnected() &&
      !company.GLDimAccountExists(row.CostDim1()->GetAsString(),
                                  row.CostAccount()->GetAsString(), false)) {
    messages.Fail(u"Ekki er leyft að bóka á lykil %s í deild %s",
                  {row.CostAccount()->GetAsString(), row.CostDim1()->GetAsString()}, 3045258,
                  row.CostAccount());
  }
  messages.RaiseIfAny();
}

}  // namespace brennic
