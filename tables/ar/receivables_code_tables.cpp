#include "tables/ar/receivables_code_tables.h"

#include <functional>
#include <memory>
#include <vector>

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "foundation/amounts.h"
#include "foundation/messages.h"
#include "tables/ar/ar_codes.h"
#include "tables/validation_messages.h"

namespace brennic {
namespace {

// PERSISTENT: ARINTDAT index 1 is (Code, InterestDateFrom), 2 (Code, InterestDateTo).
constexpr int32_t kByCodeAndDateFrom = 1;
constexpr int32_t kByCodeAndDateTo = 2;

// The code-and-description check of the delivery terms and modes.
void ValidateCodeAndDescription(TvqTable& table, TvqField* code, const char16_t* noCode,
                                int32_t noCodeId, TvqField* description, int32_t noDescriptionId) {
  TValidationMessages messages(table);
  if (OnlySpaces(code->GetAsString())) messages.Fail(noCode, noCodeId, code);
  if (OnlySpaces(description->GetAsString())) {
    messages.Fail(u"Slá verður inn lýsingu", noDescriptionId, description);
  }
  messages.RaiseIfAny();
}

// PERSISTENT: the views of customer ledger codes and payment modes.
constexpr int32_t kLedgerCodesView = 8450;
constexpr int32_t kPaymentModesView = 8455;

}  // namespace

TTableARDeliveryTerms::TTableARDeliveryTerms()
    : TBoundTable(u"ARDTERM.DAT", u"COMPANY", IDTABLEARDELIVERYTERMS) {}

void TTableARDeliveryTerms::Validate(StringList* warningMessage) {
  TBoundTable::Validate(warningMessage);
  ValidateCodeAndDescription(*this, Obj()->Code(), u"Slá verður inn afhendingarskilmála.", 3006174,
                             Obj()->Description(), 3037426);
}

TTableARDeliveryModes::TTableARDeliveryModes()
    : TBoundTable(u"ARDMODE.DAT", u"COMPANY", IDTABLEARDELIVERYMODES) {}

void TTableARDeliveryModes::Validate(StringList* warningMessage) {
  TBoundTable::Validate(warningMessage);
  ValidateCodeAndDescription(*this, Obj()->Code(), u"Slá verður inn afhendingarhátt.", 3006175,
                             Obj()->Description(), 3037427);
}

TTableARInterestTermDate::TTableARInterestTermDate()
    : TBoundTable(u"ARINTDAT.DAT", u"COMPANY", IDTABLEARINTERESTTERMDATE) {}

bool TTableARInterestTermDate::OtherRowHolds(int32_t indexNumber, uint32_t date) {
  std::unique_ptr<TTableARInterestTermDate> others = std::make_unique<TTableARInterestTermDate>();
  others->SetBoolProp(tbpDoNotCalcFields, true);
  others->SetDatabase(Database());
  others->Open();
  others->SetIndexNumber(indexNumber);
  const std::vector<Variant> key{Variant::Str(Obj()->Code()->GetAsString()), Variant::UInt32(date)};
  others->SetRange(key, key);
  const int32_t ownId = RecordId()->GetAsInteger();
  for (others->First(); !others->Eof(); others->Next()) {
    if (others->RecordId()->GetAsInteger() != ownId) return true;
  }
  return false;
}

void TTableARInterestTermDate::Validate(StringList* warningMessage) {
  TBoundTable::Validate(warningMessage);
  ARInterestTermDateObject& row = *Obj();
  TValidationMessages messages(*this);
  if (OnlySpaces(row.Code()->GetAsString())) {
    messages.Fail(u"Slá verður inn vaxtaskilmála.", 3006179, row.Code());
  }
  const uint32_t from = row.InterestDateFrom()->GetAsDate();
  const uint32_t to = row.InterestDateTo()->GetAsDate();
  if (from == 0) {
    messages.Fail(u"Gildistími frá verður að vera útfylltur.", 3024202, row.InterestDateFrom());
  }
  if (to == 0) {
    messages.Fail(u"Gildistími til verður að vera útfylltur.", 3024203, row.InterestDateTo());
  }
  if (from >= to) {
    messages.Fail(u"Gildistími frá má ekki vera yngri en gildistími til.", 3024204,
                  row.InterestDateTo());
  }
  if (IsBelowZero(row.Rate()->GetAsFloat())) {
    messages.Fail(u"Vaxtaprósenta verður að vera jafnt og eða stærri en núll.", 3024205,
                  row.Rate());
  }
  // A taken date is the reported field whatever failed before it, the date to last.
  bool dateTaken = false;
  if (OtherRowHolds(kByCodeAndDateFrom, from)) {
    dateTaken = true;
    messages.Fail(u"Gildistími frá %s er nú þegar til", {row.InterestDateFrom()->GetText(true)},
                  3043094, row.InterestDateFrom());
  }
  if (OtherRowHolds(kByCodeAndDateTo, to)) {
    dateTaken = true;
    messages.Fail(u"Gildistími til %s er nú þegar til", {row.InterestDateTo()->GetText(true)},
                  3043095, row.InterestDateTo());
  }
  if (dateTaken) {
    messages.RaiseIfAnyOnLastField();
  } else {
    messages.RaiseIfAny();
  }
}

TTableArCustomersPaymentModes::TTableArCustomersPaymentModes()
    : TBoundTable(u"ARCUSTPM.DAT", u"COMPANY", IDTABLEARCUSTOMERSPAYMENTMODES) {
  SetBoolProp(tbpUseDefaultRec, true);
}

void TTableArCustomersPaymentModes::DoCreateFields() {
  TBoundTable::DoCreateFields();
  ArCustomersPaymentModesObject& row = *Obj();
  row.CustomerNumber()->StringRJust = true;
  row.CustomerNumber()->Viewid = ar::kViewCustomers;
  row.CustLedgerCode()->Viewid = kLedgerCodesView;
  row.PaymentMode()->Viewid = kPaymentModesView;
}

void TTableArCustomersPaymentModes::Validate(StringList* warningMessage) {
  TBoundTable::Validate(warningMessage);
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  ArCustomersPaymentModesObject& row = *Obj();
  TValidationMessages messages(*this);
  const struct {
    TvqField* field;
    const char16_t* empty;
    int32_t emptyId;
    const char16_t* unknown;
    int32_t unknownId;
    std::function<bool(const String&)> exists;
  } checks[] = {
      {row.CustomerNumber(), u"Reiturinn Skuldunautur má ekki vera tómur", 3044575,
       u"Skuldunauturinn %s er ekki til.", 3044576,
       [&](const String& n) { return company.ARCustomerExists(n, false, false); }},
      {row.CustLedgerCode(), u"Reiturinn Bókunarflokkur má ekki vera tómur", 3044577,
       u"Bókunarflokkurinn %s er ekki til.", 3044578,
       [&](const String& n) { return company.CustomerLedgerCodeExists(n, false); }},
      {row.PaymentMode(), u"Reiturinn Greiðslumáti má ekki vera tómur", 3044579,
       u"Greiðslumátinn %s er ekki til.", 3044580,
       [&](const String& n) { return company.ARPaymentModesExists(n, false); }},
  };
  for (const auto& check : checks) {
    const String value = check.field->GetAsString();
    if (OnlySpaces(value)) {
      messages.Fail(check.empty, check.emptyId, check.field);
    } else if (!check.exists(value)) {
      messages.Fail(check.unknown, {value}, check.unknownId, check.field);
    }
  }
  messages.RaiseIfAny();
}

}  // namespace brennic
