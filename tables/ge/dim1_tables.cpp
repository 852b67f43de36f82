/*
 * Sets up the department table, fits its fields to the company that opens it, and guards what may
 * be saved or deleted. The base class names the data file and binds the fields; the derived class
 * hides fields by company settings once the base open is done. Validate and CanDelete ask the
 * company database about other registers and then leave their result in messages or errorText.
 */
#include "tables/ge/dim1_tables.h"

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "db/table_open_procedures.h"
#include "foundation/locale_manager.h"
#include "platform/string_functions.h"
#include "records/base_tables/bind_record_object.h"
#include "records/base_tables/register_base_tables.h"
#include "records/definitions/generated/gebase_records.h"
#include "tables/gl/ledger_balance_tables.h"
#include "tables/validation_messages.h"

namespace brennic {
namespace {

constexpr int32_t kCofogSubView = 38;
// PERSISTENT: the control number that switches the construction-contract setup on.
constexpr int32_t kContractUseSetup = 16660;
// PERSISTENT: the balances by record type and department; type 1 is a department's.
constexpr int32_t kBalanceByDepartmentIndex = 1;
constexpr int32_t kDepartmentBalance = 1;

}  // namespace

TBaseTableGEDim1::TBaseTableGEDim1() {
  SetTableName(u"GEDIM1.DAT");
  SetDatapath(u"COMPANY");
  UseCompany = true;
  SetTableID(IDTABLEGEDIMENSION1);
  SetBoolProp(tbpUseDefaultRec, true);
}

void TBaseTableGEDim1::DoCreateFields() {
  TvqTable::DoCreateFields();
  // Binding goes by position, so the order of these pointers follows the order of the record's
  // fields; swapping the first two would make Number() return the name.
  BindFieldsByPosition(*this, 6,
                       {&fNumber, &fName, &fClosed, &fSkipVAT, &fISAT95, &fSkipIncomeVAT,
                        &fVSKNumber});
  BindRecordObject(*this, fObj);
  fObj->DimApproverer()->Viewid = IDTABLEGEEMPLOYEES;
  fObj->SiUser()->Viewid = IDTABLEUSERS;
  fObj->ISAT95()->Viewid = IDTABLEISAT95;
  // The cast gives null when the table sits on another kind of database. The municipal code is
  // then hidden, just as when municipal accounting is off.
  auto* company = dynamic_cast<TvqDefaultDatabase*>(Database());
  if (company && company->GLSveitVisible()) {
    fObj->GLSveitCOFOGCode()->Viewid = IDTABLEGEGROUPS;
    fObj->GLSveitCOFOGCode()->SubViewid = kCofogSubView;
  } else {
    HideField(fObj->GLSveitCOFOGCode());
  }
  HideField(fObj->DimType());
  ShowField(fObj->SiUser());
  ShowField(fObj->DimApproverer());
}

// Settings are read at open, when DefaultDatabase can supply the company. This method only hides
// fields and shows none again.
void TTableGEDim1::InternalOpen() {
  TBaseTableGEDim1::InternalOpen();
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  GEDim1Object* obj = Obj();
  if (!company.UseOracleLink()) {
    HideField(obj->UseOrriLink());
    HideField(obj->OrriDim1());
  }
  // Just the value 1 keeps the field visible; 0 or 2 hides it.
  if (company.GetGeCtrlNumber(kContractUseSetup) != 1) HideField(obj->IsInBuildBuisness());
  if (!company.SystemCountryIsIceLand()) {
    HideField(obj->SkipIncomeVAT());
    HideField(obj->VSKNumber());
  }
  HideField(obj->AtvgrCodeISAT2008());
  HideField(obj->Sveitarfelag());
  HideField(obj->DefaultWorkHours());
}

// The checks made here are all errors; warningMessage is only handed to the base class.
void TTableGEDim1::Validate(StringList* warningMessage) {
  TBaseTableGEDim1::Validate(warningMessage);
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  GEDim1Object* obj = Obj();
  TValidationMessages messages(*this);
  // Trimmed first, so a number of blanks counts as missing.
  if (Trim(Number()->GetAsString()).empty()) {
    messages.Fail(u"Slá verður inn númer deildar.", 3011171, Number());
  }
  if (Trim(Name()->GetAsString()).empty()) {
    messages.Fail(u"Slá verður inn heiti deildar", 3037434, Name());
  }
  // Approver, user and industry code are optional: an empty value skips the lookup, any other must
  // be found in its register.
  const String approver = obj->DimApproverer()->GetAsString();
  if (!approver.empty() && !company.GeEmployeeExists(approver, false)) {
    messages.Fail(u"Samþykkjandinn %s er ekki til", {FormatArg(approver)}, 3044070,
                  obj->DimApproverer());
  }
  const String user = obj->SiUser()->GetAsString();
  if (!user.empty() && !company.UserExists(user, false)) {
    messages.Fail(u"Notandinn %s er ekki til", {FormatArg(user)}, 3044071, obj->SiUser());
  }
  const String industry = ISAT95()->GetAsString();
  if (!industry.empty() && !company.Isat95Exists(industry, false)) {
    messages.Fail(u"Atvinnugreinin %s er ekki til", {FormatArg(industry)}, 3044072, ISAT95());
  }
  // Stays last, so that it covers the messages of all the checks above.
  messages.RaiseIfAny();
}

// Ledger balances block the delete only while departments are tied to accounts; otherwise the base
// class alone decides. errorText is set here only on refusal.
bool TTableGEDim1::CanDelete(String& errorText) {
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  if (company.Dimension1AndGLAccountsConnected()) {
    auto balances = company.Factory<TTableGLAccBalance>();
    // The index is chosen before the range because the range values are its leading key parts:
    // department "100" gives the range (1, "100"). One row in it is enough to refuse, so nothing
    // is counted.
    balances->SetIndexNumber(kBalanceByDepartmentIndex);
    balances->SetRange({Variant::Integer(kDepartmentBalance), Variant::Str(Number()->GetAsString())});
    balances->First();
    if (!balances->Eof()) {
      errorText = FormatCatalogMessage(u"Deild á sér hreyfingar og því má ekki fella hana!", {},
                                       3011172);
      return false;
    }
  }
  return TBaseTableGEDim1::CanDelete(errorText);
}

}  // namespace brennic
