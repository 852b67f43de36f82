#include "tables/ge/location_tables.h"

#include "companydb/default_database.h"
#include "companydb/generated/ge_tables.h"
#include "db/field/field.h"
#include "foundation/id_numbers.h"
#include "foundation/text_helpers.h"
#include "tables/ge/ge_codes.h"
#include "tables/ge/ge_helpers.h"
#include "tables/validation_messages.h"

namespace brennic {
namespace {

// PERSISTENT: the views the fields look up.
constexpr int32_t kViewLedgerAccounts = 8192;
constexpr int32_t kViewDepartments = 10242;
constexpr int32_t kViewProjects = 10243;

}  // namespace

TTableGELocation::TTableGELocation() : TBoundTable(u"COMPANY", IDTABLEGELOCATIONS) {
  SetTableDefFileName(u"GELOC");
}

void TTableGELocation::Validate(StringList* warningMessage) {
  TBoundTable::Validate(warningMessage);
  TValidationMessages messages(*this);
  TvqField* code = Obj()->Code();
  auto* company = dynamic_cast<TvqDefaultDatabase*>(Database());
  if (ge::IsBlank(*code)) {
    messages.Fail(u"Slá verður inn auðkenni", 3045835, code);
  } else if (company != nullptr && company->GeLocationExists(code->GetAsString(), false) &&
             tables::GeLocationTable(*company).RecordId()->GetAsInteger() !=
                 RecordId()->GetAsInteger()) {
    messages.Fail(u"Þegar er til færsla fyrir tiltekið auðkenni (%s)", {code->GetAsString()},
                  3045836, code);
  }
  messages.RaiseIfAny();
}

void TTableGeRSK201::Validate(StringList* warningMessage) {
  TBoundTable::Validate(warningMessage);
  TValidationMessages messages(*this);
  const String number = Obj()->SSNumber()->GetAsString();
  if (!IsValidIdNumber(ToAnsi(number))) {
    messages.Fail(u"Kennitalan: %s er ekki lögleg.", {number}, 3040082, Obj()->SSNumber());
  }
  messages.RaiseIfAny();
}

void TTableGeRSKLink::DoCreateFields() {
  TBoundTable::DoCreateFields();
  Obj()->AccountRange()->Viewid = kViewLedgerAccounts;
  Obj()->Dim1Range()->Viewid = kViewDepartments;
}

void TTableGeEmployeeDim2Link::DoCreateFields() {
  TBoundTable::DoCreateFields();
  Obj()->Employee()->Viewid = ge::kViewEmployees;
  Obj()->Employee()->StringRJust = true;
  Obj()->Dim2()->Viewid = kViewProjects;
}

void TTableGeEmployeeDim2Link::Validate(StringList* warningMessage) {
  TBoundTable::Validate(warningMessage);
  TValidationMessages messages(*this);
  const bool noEmployee = ge::IsBlank(*Obj()->Employee());
  if (noEmployee) messages.Fail(u"Slá verður inn starfsmann", 3047556, Obj()->Employee());
  if (ge::IsBlank(*Obj()->Dim2())) {
    // Reported on the employee when that failed too.
    messages.Fail(u"Slá verður inn verkefni", 3047557,
                  noEmployee ? Obj()->Employee() : Obj()->Dim2());
  }
  messages.RaiseIfAny();
}

}  // namespace brennic
