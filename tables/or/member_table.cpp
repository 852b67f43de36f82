#include "tables/or/member_table.h"

#include <memory>

#include "companydb/default_database.h"
#include "companydb/generated/system_tables.h"
#include "db/field/field.h"
#include "db/table_open_procedures.h"
#include "db/transaction_scope.h"
#include "foundation/date_parsing.h"
#include "foundation/messages.h"
#include "foundation/text_helpers.h"
#include "platform/numbers.h"
#include "platform/string_functions.h"
#include "records/definitions/generated/ar_records.h"
#include "tables/ar/customer_lookup_table.h"
#include "tables/cr/crm_table_helpers.h"
#include "tables/ge/action_logg_table.h"
#include "tables/or/member_fee_table.h"
#include "tables/or/member_lookup_fields.h"
#include "tables/or/member_workplace.h"

namespace brennic {
namespace {

// PERSISTENT: the widths the Icelandic bank fields are padded to.
constexpr size_t kBankCodeWidth = 4, kBankGroupWidth = 2, kBankAccountWidth = 6;

// The registry's FamilyState (trimmed) as the member's MaritalStatus; other integers are 0.
int32_t MaritalStatusOf(const String& familyState) {
  int32_t state = 0;
  if (!TryStrToInt(Trim(familyState), state)) return 0;
  switch (state) {
    case 1: return 1;
    case 3: return 2;
    case 4: return 4;
    case 5:
    case 6: return 3;
    default: return 0;
  }
}

String NationText(TvqTable& nations, const char16_t* name) {
  return nations.vqFieldByName(name)->GetAsString();
}

}  // namespace

TTableORMember::TTableORMember()
    : fMemberWorkplace(std::make_unique<TMemberWorkplace>(*this)),
      fLookups(std::make_unique<TLookups>(*this)) {
  WorkingWithType = kMember;
}

TTableORMember::~TTableORMember() {
  crm::FreeOwned(fActionLog, Database());
  crm::FreeOwned(fFees, Database());
  crm::FreeOwned(fOtherMembers, Database());
}

void TTableORMember::DoFieldChange(TvqField& field) {
  TTableARCustomer::DoFieldChange(field);
  if (Obj() == nullptr) return;
  ARCustomerObject& row = *Obj();
  if (&field == row.Dead()) {
    if (field.GetAsBoolean()) row.Blocked()->SetAsBoolean(true);
  } else if (&field == row.Number()) {
    if (State() == dsInsert) CopyFromNationalRegistry();
  } else if (&field == row.SSNumber()) {
    if (const uint32_t birth = IdNumberToBirthDateRec(ToAnsi(Trim(field.GetAsString())))) {
      row.BirthDay()->SetAsDate(birth);
    }
  } else if (&field == row.BankCode()) {
    PadBankField(field, kBankCodeWidth);
  } else if (&field == row.BankAccGroup()) {
    PadBankField(field, kBankGroupWidth);
  } else if (&field == row.BankAccount()) {
    PadBankField(field, kBankAccountWidth);
  }
}

void TTableORMember::CopyFromNationalRegistry() {
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  ARCustomerObject& row = *Obj();
  if (!company.NationNumberExists(TrimLeftChar(row.Number()->GetAsString(), u' '), false)) return;
  TvqTable& nations = tables::NationTable(company);
  const String idNumber = NationText(nations, u"PersIdNumber");
  row.Name()->SetAsString(NationText(nations, u"Name"));
  row.Gender()->SetAsInteger(nations.vqFieldByName(u"Gender")->GetAsInteger());
  // The register's long address where its definition has one.
  const TvqField* address = nations.vqFindField(u"Address80");
  row.Address1()->SetAsString((address != nullptr ? address : nations.vqFieldByName(u"Address"))
                                  ->GetAsString());
  row.ZipCode()->SetAsString(NationText(nations, u"Zipcode"));
  row.SSNumber()->SetAsString(idNumber);
  if (const uint32_t birth = IdNumberToBirthDateRec(ToAnsi(Trim(idNumber)))) {
    row.BirthDay()->SetAsDate(birth);
  }
  row.SecondaryAddress1()->SetAsString(row.Address1()->GetAsString());
  row.SecondaryAddress2()->SetAsString(row.Address2()->GetAsString());
  row.SecondaryZipCode()->SetAsString(row.ZipCode()->GetAsString());
  row.MaritalStatus()->SetAsInteger(MaritalStatusOf(NationText(nations, u"FamilyState")));
  const String spouse = TrimLeftChar(NationText(nations, u"SpousePersIdNumber"), u' ');
  // The spouse's look-up moves the registry table off the member's row: read last.
  if (!spouse.empty() && company.NationNumberExists(spouse, false)) {
    row.SpouseName()->SetAsString(NationText(nations, u"Name"));
  }
}

void TTableORMember::PadBankField(TvqField& field, size_t width) {
  if (DefaultDatabase(*this).SystemCountry() != _scIceland) return;
  const String value = RemoveChar(field.GetAsString(), u' ');
  // A longer value stays as it was typed.
  if (value.empty() || value.size() > width) return;
  const String padded = String(width - value.size(), u'0') + value;
  if (padded != field.GetAsString()) field.SetAsString(padded);
}

void TTableORMember::InternalDelete() {
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  const int32_t recordId = RecordId()->GetAsInteger();
  RunInTransaction(*Database(), [&] {
    company.ORDeleteGeActionLoggs(recordId, *Database());
    TTableARCustomer::InternalDelete();
  });
}

bool TTableORMember::CanDelete(String& errorText) {
  return DefaultDatabase(*this).OrMember_CanDelete(Obj()->Number()->GetAsString(), errorText);
}

bool TTableORMember::CanDelete(String& errorText, bool& isWarning) {
  isWarning = false;
  if (!CanDelete(errorText)) return false;
  if (!OnDoInsteadOfDelete) return true;
  if (OnDoInsteadOfDelete(*this, errorText)) {
    isWarning = true;
    return false;
  }
  return true;
}

TTableGeActionLogg& TTableORMember::ActionLog() {
  return *OpenTableForDatabase(Database(), fActionLog, false);
}

TTableARCustomerLookup& TTableORMember::OtherMembers() {
  if (fOtherMembers == nullptr) {
    auto members = std::make_unique<TTableARCustomerLookup>();
    members->SetOpenMode(omNORMAL);
    members->SetDatabase(Database());
    members->Open();
    fOtherMembers = members.release();
  }
  return *fOtherMembers;
}

}  // namespace brennic
