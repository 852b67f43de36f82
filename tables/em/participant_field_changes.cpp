// What a participant's field change fills in. A look-up that finds nothing leaves the dependent
// fields as they were.
#include "companydb/default_database.h"
#include "companydb/generated/ar_tables.h"
#include "db/field/field.h"
#include "foundation/locale_manager.h"
#include "platform/numbers.h"
#include "platform/string_functions.h"
#include "records/definitions/generated/em_records.h"
#include "tables/cr/crm_person.h"
#include "tables/em/participants_table.h"
#include "tables/validation_messages.h"

namespace brennic {
namespace {

using BT = TComboBox_EMBookingTypes;

// PERSISTENT: the look-up views of a participant's number by kind, and the remarks memo.
constexpr int32_t kCustomerView = 8448;
constexpr int32_t kMemberView = 10569;
constexpr int32_t kParticipantRemarksMemo = 200;
constexpr int32_t kParticipantRemarksPage = 0;

// The participant's discount is kept as text; an unreadable one counts as none.
double StoredDiscount(const TvqField& discount) {
  return StrToFloatDef(discount.GetAsString(), 0);
}

// The positioned customer's discount, when it is higher than the participant's.
void TakeHigherCustomerDiscount(TvqTable& customers, TvqField& discount) {
  const double customerDiscount = customers.vqFieldByName(u"Discount", true)->GetAsFloat();
  if (customerDiscount > StoredDiscount(discount)) discount.SetAsFloat(customerDiscount);
}

// What a look-up shows is no typed change: only the user's own edits of the person fields are
// written on at the post.
void LookUpPerson(TCRMPerson& person, int32_t kind, const String& number) {
  person.DoOnLookupfields(kind, number, String());
  for (size_t id = 0; id < kCrmPersonFieldCount; ++id) {
    if (TvqField* field = person.Field(static_cast<CrmPersonField>(id))) field->SetModified(false);
  }
}

}  // namespace

void TTableEMParticipants::DoFieldChange(TvqField& field) {
  TBoundTable::DoFieldChange(field);
  EMParticipantsObject& row = *Obj();
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  const String number = row.Participants()->GetAsString();
  if (&field == row.Participants()) {
    if (OnlySpaces(number)) return;
    if (row.ParticipantsType()->GetAsInteger() == kFreeText && company.CustomerExists(number, false)) {
      row.ParticipantsType()->SetAsInteger(kCustomer);
    }
    const int32_t kind = row.ParticipantsType()->GetAsInteger();
    LookUpPerson(*fCRMParticipant, kind, number);
    const bool found = (kind == kCustomer && company.CustomerExists(number, false)) ||
                       (kind == kMember && company.ORMemberExists(number, false));
    if (!found) return;
    // A member is a customer row too: the customer table holds its name and discount.
    if (!company.CustomerExists(number, false)) return;
    TvqTable& customers = tables::ARCustomerTable(company);
    row.ParticipantName()->SetAsString(customers.vqFieldByName(u"Name", true)->GetAsString());
    row.ParticipantEmail()->SetAsString(customers.vqFieldByName(u"Email", true)->GetAsString());
    row.ParticipantCountryCode()->SetAsString(
        customers.vqFieldByName(u"CountryCode", true)->GetAsString());
    TakeHigherCustomerDiscount(customers, *row.Discount());
    if (fExtraDesc->Active()) {
      AssignValueNoChangeEvent(
          fExtraDesc,
          Variant::Str(company.GetGeMemo(fCRMParticipant->TableID(), fCRMParticipant->RecordID(),
                                         kParticipantRemarksMemo, kParticipantRemarksPage)));
      fExtraDesc->SetModified(false);
    }
  } else if (&field == row.ParticipantsType()) {
    const int32_t kind = row.ParticipantsType()->GetAsInteger();
    row.Participants()->Viewid =
        kind == kCustomer ? kCustomerView : (kind == kMember ? kMemberView : 0);
  } else if (&field == row.PayerNumber()) {
    const String payer = row.PayerNumber()->GetAsString();
    if (OnlySpaces(StoredValue(field).AsString()) && !OnlySpaces(payer) &&
        company.CustomerExists(payer, false)) {
      row.PayerType()->SetAsInteger(kCustomerPays);
      TakeHigherCustomerDiscount(tables::ARCustomerTable(company), *row.Discount());
    }
    LookUpPerson(*fCRMPayer, kCustomer, payer);
  } else if (&field == row.ParticipantCountryCode()) {
    const String code = row.ParticipantCountryCode()->GetAsString();
    if (UpperCase(code) != code) row.ParticipantCountryCode()->SetAsString(UpperCase(code));
  } else if (&field == fCRMParticipant->Field(CrmPersonField::Name)) {
    row.ParticipantName()->SetAsString(field.GetAsString());
  } else if (&field == fCRMParticipant->Field(CrmPersonField::Country)) {
    row.ParticipantCountryCode()->SetAsString(field.GetAsString());
  } else if (&field == row.RelativeSSNumber()) {
    const String idNumber = row.RelativeSSNumber()->GetAsString();
    if (company.SystemCountry() == _scIceland && company.NationNumberExists(idNumber, false)) {
      row.RelativeName()->SetAsString(company.NationName(idNumber));
    }
  } else if ((&field == row.Resource() || &field == row.EventBookingRecordId()) &&
             BookingType == BT::_cbEMEtHotelBooking &&
             row.EventBookingRecordId()->GetAsInteger() != 0) {
    row.IsPresent()->SetAsBoolean(company.IsRoomCheckedIn(row.EventBookingRecordId()->GetAsInteger(),
                                                          row.Resource()->GetAsString()));
  }
}

}  // namespace brennic
