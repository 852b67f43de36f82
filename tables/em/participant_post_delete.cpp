// The participant's post and delete. Each runs in one transaction of the table's database, so
// that the booking's participant count, the registered and waiting lists, the customer rows of
// the participant and the payer, the room's guest count, the open sale lines and the remarks
// memo change together with the row or not at all; any error reaches the caller unchanged.
#include <bitset>
#include <memory>
#include <utility>

#include "companydb/default_database.h"
#include "companydb/generated/em_tables.h"
#include "db/field/field.h"
#include "db/table_open_procedures.h"
#include "db/transaction_scope.h"
#include "platform/datetime.h"
#include "platform/numbers.h"
#include "platform/string_functions.h"
#include "records/definitions/generated/em_records.h"
#include "tables/ar/customer_table.h"
#include "tables/cr/crm_person.h"
#include "tables/cr/crm_table_helpers.h"
#include "tables/em/booking_table.h"
#include "tables/em/participants_table.h"
#include "tables/ge/action_logg_table.h"
#include "tables/validation_messages.h"

namespace brennic {
namespace {

using BT = TComboBox_EMBookingTypes;
using F = CrmPersonField;

// PERSISTENT: the action-log key of a participant (index 1: link type, booking, participant),
// the remarks memo's slot and page, its write action, and the open state of a sale line.
constexpr int32_t kActionLogByLink = 1;
constexpr int32_t kParticipantLogLink = 2;
constexpr int32_t kParticipantMemo = 200;
constexpr int32_t kParticipantMemoPage = 0;
constexpr int32_t kMemoInsertOrUpdate = 0;
constexpr int32_t kSaleLineNotInvoiced = 0;
constexpr int32_t kCustomersByNumber = 1;

// The person fields whose change is written on; the customer field each goes to.
struct PersonField {
  F id;
  const char16_t* customerField;
};
constexpr PersonField kPersonFields[] = {
    {F::Name, u"Name"},       {F::Address1, u"Address1"}, {F::EMail, u"Email"},
    {F::ZipCode, u"ZipCode"}, {F::Country, u"CountryCode"}, {F::Phone, u"Phone"}};

// The record id of the booking's hotel; 0 when the booking or its hotel is gone.
int32_t HotelRecordId(TvqDefaultDatabase& company, int32_t booking) {
  if (!company.EMBookingExists(booking, false)) return 0;
  return company.EMResourceGroupOwnerRecId(
      tables::EMBookingTable(company).vqFieldByName(u"MasterResourceGroupOwnerNumber", true)
          ->GetAsString(),
      false);
}

bool AnyChanged(TCRMPerson& person) {
  for (const PersonField& field : kPersonFields) {
    if (person.Field(field.id)->Modified()) return true;
  }
  return false;
}

}  // namespace

void TTableEMParticipants::InternalPost() {
  RunInTransaction(*Database(), [&] { PostWithDependents(); });
}

void TTableEMParticipants::PostWithDependents() {
  EMParticipantsObject& row = *Obj();
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  const bool inserting = State() == dsInsert;
  const int32_t bookingId = row.EventBookingRecordId()->GetAsInteger();
  if (inserting) {
    company.EMBookChangeParticipants(bookingId, *Database(), 1);
    std::bitset<256> seated;
    seated.set(kRegistered).set(kRegisteredNeverWaiting);
    const int32_t counted = company.EMParticipantCount(bookingId, seated);
    const int32_t maximum = company.EMBookGetMaxParticipants(bookingId);
    if (maximum > 0 && counted >= maximum && row.BookingStatus()->GetAsInteger() == kRegistered) {
      row.BookingStatus()->SetAsInteger(kWaiting);
    }
    if (row.BookingTime()->GetAsDateTime() == 0) row.BookingTime()->SetAsDateTime(Now());
  }
  const String number = row.Participants()->GetAsString();
  const int32_t kind = row.ParticipantsType()->GetAsInteger();
  if (AnyChanged(*fCRMParticipant)) {
    if ((kind == kCustomer || kind == kMember) && !OnlySpaces(number)) {
      StorePersonCustomer(*fCRMParticipant, number);
    } else if (OnlySpaces(number)) {
      TakeTypedPersonData();
    }
  }
  const String payer = row.PayerNumber()->GetAsString();
  if (AnyChanged(*fCRMPayer) && !OnlySpaces(payer)) StorePersonCustomer(*fCRMPayer, payer);
  // A number the user blanked names no booking: the row loses its old booking's id.
  if (fBookingNumber->Modified()) {
    row.EventBookingRecordId()->SetAsInteger(
        company.GetEMBookingID(fBookingNumber->GetAsString()));
  }
  const int32_t booking = row.EventBookingRecordId()->GetAsInteger();
  if (BookingType == BT::_cbEMEtHotelBooking) {
    const String room = row.Resource()->GetAsString();
    const String oldRoom = inserting ? String() : StoredValue(*row.Resource()).AsString();
    if (inserting || room != oldRoom) {
      const String bookingNumber = company.EMGetBookingNumber(booking);
      const int32_t hotel = HotelRecordId(company, booking);
      if (!OnlySpaces(room)) company.LinkGuestToRoom(bookingNumber, hotel, room);
      if (!inserting && !OnlySpaces(oldRoom)) {
        company.UnlinkGuestFromRoom(bookingNumber, hotel, oldRoom);
      }
    }
  } else if (!inserting) {
    bool changed = false;
    for (TvqField* field : {row.SalesPerson(), row.Discount(), row.DiscountType()}) {
      changed = changed || StoredValue(*field).AsString() != field->GetAsString();
    }
    if (changed) {
      company.UpdateEMBookingSaleLine(booking, row.RecordId()->GetAsInteger(),
                                      row.SalesPerson()->GetAsString(),
                                      StrToFloatDef(row.Discount()->GetAsString(), 0),
                                      row.DiscountType()->GetAsInteger());
    }
  }
  const bool remarksChanged = fExtraDesc->Modified();
  const String remarks = fExtraDesc->GetAsString();
  TBoundTable::InternalPost();
  if (remarksChanged) {
    const auto [tableId, recordId] = RemarksOwner();
    company.InsertUpdateGeMemo(tableId, recordId, kParticipantMemo, kParticipantMemoPage,
                               remarks, kMemoInsertOrUpdate, Database());
  }
}

// Edits the customer with the number, or inserts it with that number, writing each changed
// person field; the customer class's own rules run on the post.
void TTableEMParticipants::StorePersonCustomer(TCRMPerson& person, const String& number) {
  // On this table's database, so that the customer rows go with the participant's transaction.
  auto customers = std::make_unique<TTableARCustomer>();
  customers->SetDatabase(Database());
  customers->Open();
  TvqField& numberField = *customers->vqFieldByName(u"Number", true);
  customers->SetIndexNumber(kCustomersByNumber);
  if (customers->Findkey({Variant::Str(number)})) {
    customers->Edit();
  } else {
    customers->Insert();
    numberField.SetAsString(number);
  }
  try {
    for (const PersonField& field : kPersonFields) {
      TvqField& changed = *person.Field(field.id);
      if (!changed.Modified()) continue;
      const String value =
          field.id == F::Country ? UpperCase(changed.GetAsString()) : changed.GetAsString();
      customers->vqFieldByName(field.customerField, true)->SetAsString(value);
    }
    customers->Post();
  } catch (...) {
    customers->Cancel();
    throw;
  }
}

// A participant without a number keeps what was typed on its own row; the typed address and
// post code have no place there and are not kept.
void TTableEMParticipants::TakeTypedPersonData() {
  EMParticipantsObject& row = *Obj();
  row.ParticipantsType()->SetAsInteger(kFreeText);
  const std::pair<F, TvqField*> own[] = {{F::Name, row.ParticipantName()},
                                         {F::EMail, row.ParticipantEmail()},
                                         {F::Phone, row.ParticipantPhone()},
                                         {F::Country, row.ParticipantCountryCode()}};
  for (const auto& [id, field] : own) {
    TvqField& typed = *fCRMParticipant->Field(id);
    if (!typed.Modified()) continue;
    field->SetAsString(id == F::Country ? UpperCase(typed.GetAsString()) : typed.GetAsString());
  }
}

void TTableEMParticipants::InternalDelete() {
  RunInTransaction(*Database(), [&] { DeleteWithDependents(); });
}

void TTableEMParticipants::DeleteWithDependents() {
  EMParticipantsObject& row = *Obj();
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  const int32_t booking = row.EventBookingRecordId()->GetAsInteger();
  const int32_t participant = row.RecordId()->GetAsInteger();
  const int32_t status = row.BookingStatus()->GetAsInteger();
  company.EMBookChangeParticipants(booking, *Database(), -1);
  DeleteActionLogRows(booking, participant);
  const String room = row.Resource()->GetAsString();
  if (BookingType == BT::_cbEMEtHotelBooking) {
    if (!OnlySpaces(room)) {
      const String bookingNumber = company.EMGetBookingNumber(booking);
      const int32_t hotel = HotelRecordId(company, booking);
      company.UnlinkGuestFromRoom(bookingNumber, hotel, room);
    }
  } else if (company.EMBookingSaleLineExists(booking, participant)) {
    TvqTable& lines = tables::EMBookingSaleLinesTable(company);
    if (lines.vqFieldByName(u"InvoiceStatus", true)->GetAsInteger() == kSaleLineNotInvoiced) {
      lines.Delete();
    }
  }
  TBoundTable::InternalDelete();
  // A registered participant of a booking that is gone cannot be taken off its list: the
  // re-sequencing raises and the delete is rolled back.
  if (status == kRegistered) {
    company.ChangeParticipantBookingStatus(booking);
  }
}

void TTableEMParticipants::DeleteActionLogRows(int32_t bookingId, int32_t participantId) {
  crm::DeleteRangeOf(*OpenTableForDatabase(Database(), fActionLog, false), kActionLogByLink,
                     {Variant::Integer(kParticipantLogLink), Variant::Integer(bookingId),
                      Variant::Integer(participantId)});
}

}  // namespace brennic
