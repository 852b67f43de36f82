// The checks before a participant is stored, raised together at the end with the field of the
// first failing one, and the delete check of a finished course.
#include "companydb/default_database.h"
#include "companydb/generated/em_tables.h"
#include "db/field/field.h"
#include "foundation/address_checks.h"
#include "foundation/messages.h"
#include "foundation/stock_messages.h"
#include "platform/numbers.h"
#include "platform/string_functions.h"
#include "records/definitions/generated/em_records.h"
#include "tables/cr/crm_person.h"
#include "tables/em/participants_table.h"
#include "tables/validation_messages.h"

namespace brennic {
namespace {

using BT = TComboBox_EMBookingTypes;

// PERSISTENT: the finished status of a booking, the index of a booking's participants by kind
// and number, and the room limit of a resource booking without one.
constexpr int32_t kBookingFinished = 2;
constexpr int32_t kParticipantsByParty = 6;

// A field holding nothing but spaces counts as empty, so a blank payer number is reported as
// missing and not as unknown.
bool Given(const TvqField& field) { return !OnlySpaces(field.GetAsString()); }

// A kind of participant with the caption, and its catalogue id, that name the register in the
// "does not exist" message. A null caption selects the fixed participant message instead.
struct MissingParty {
  int32_t kind;
  const char16_t* caption;
  int32_t captionId;
};
// The kinds whose number is looked up in their own register (checks 5 to 10).
constexpr MissingParty kMissingParties[] = {
    {TTableEMParticipants::kProspect, nullptr, 0},
    {TTableEMParticipants::kCustomer, u"Skuldunautur", 3018199},
    {TTableEMParticipants::kSupporter, u"Stuðningsaðili", 3018211},
    {TTableEMParticipants::kEmployee, u"Starfsmaður", 3019348},
    {TTableEMParticipants::kVendor, u"Lánardrottinn", 3018200},
    {TTableEMParticipants::kRelative, u"Aðstandandi", 3024170},
};

// Asks the register that belongs to the kind; a kind without a case passes as existing. A new kind
// with its own register needs a case here and an entry in kMissingParties, since Validate calls
// this only for kinds in that list.
bool PartyExists(TvqDefaultDatabase& company, int32_t kind, const String& number) {
  switch (kind) {
    case TTableEMParticipants::kProspect:
      return company.CRProspectExists(number, false);
    case TTableEMParticipants::kCustomer:
      return company.CustomerExists(number, false);
    case TTableEMParticipants::kSupporter:
      return company.DoSupporterExists(number, false);
    case TTableEMParticipants::kEmployee:
      return company.GeEmployeeExists(number, false);
    case TTableEMParticipants::kVendor:
      return company.VendorExists(number, false);
    case TTableEMParticipants::kRelative:
      return company.ORRelativeExists(number, false);
    default:
      return true;
  }
}

}  // namespace

// The booking id in the row wins. Only when it is 0 and a booking number has been changed and
// filled in is the number looked up, so that the price and duplicate checks can work for a row
// that has no booking id yet. Otherwise the result is 0.
int32_t TTableEMParticipants::BookingIdForChecks() {
  const int32_t bookingId = Obj()->EventBookingRecordId()->GetAsInteger();
  if (bookingId != 0 || !fBookingNumber->Modified() || !Given(*fBookingNumber)) return bookingId;
  return DefaultDatabase(*this).GetEMBookingID(fBookingNumber->GetAsString());
}

// The look-up positions on the first row of the party in the booking; when that is this row,
// the next row of the same key decides.
bool TTableEMParticipants::OtherRowHasSameParty(int32_t bookingId) {
  EMParticipantsObject& row = *Obj();
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  const int32_t kind = row.ParticipantsType()->GetAsInteger();
  const String number = row.Participants()->GetAsString();
  if (!company.EMParticipantExists(kind, number, bookingId, false)) return false;
  // A row being inserted is not stored yet, so 0 stands for its id and the first stored match
  // already counts as another row.
  const int32_t own = State() == dsInsert ? 0 : row.RecordId()->GetAsInteger();
  TvqTable& rows = tables::EMParticipantsTable(company);
  rows.SetIndexNumber(kParticipantsByParty);
  // Rows of the same party lie next to each other on this index, so the first row that differs
  // ends the search. When row 41 is edited and the look-up stops on 41 itself, a following row 57
  // with the same booking, kind and number gives true; a following row of another party gives
  // false.
  for (; !rows.Eof(); rows.Next()) {
    if (rows.vqFieldByName(u"EventBookingRecordId")->GetAsInteger() != bookingId ||
        rows.vqFieldByName(u"ParticipantsType")->GetAsInteger() != kind ||
        rows.vqFieldByName(u"Participants")->GetAsString() != number) {
      return false;
    }
    if (rows.vqFieldByName(u"RecordId")->GetAsInteger() != own) return true;
  }
  return false;
}

// Every check runs even after an earlier one has failed, since the messages are raised only by the
// last line. Several checks read a company table right after a look-up has positioned it; a
// look-up added between the two could move that table to another row.
void TTableEMParticipants::Validate(StringList* warningMessage) {
  TBoundTable::Validate(warningMessage);
  EMParticipantsObject& row = *Obj();
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  TValidationMessages messages(*this);
  const auto text = [](TvqField* field) { return field->GetAsString(); };
  const auto shown = [](TvqField* field) { return Trim(field->GetAsString()); };
  const bool hotel = BookingType == BT::_cbEMEtHotelBooking;
  const bool seminar = BookingType == BT::_cbEMEtSeminar;
  const bool inserting = State() == dsInsert;
  TvqField* participants = row.Participants();
  TvqField* payer = row.PayerNumber();
  const int32_t kind = row.ParticipantsType()->GetAsInteger();
  const int32_t payerType = row.PayerType()->GetAsInteger();

  if (payerType == kCustomerPays && !Given(*payer)) {
    messages.Fail(u"Nauðsynlegt að skrá greiðanda", 3031130, payer);
  }
  if (payerType == kCustomerPays && Given(*payer) && !company.CustomerExists(text(payer), false)) {
    messages.Fail(u"Greiðandi %s er ekki til", {FormatArg(shown(payer))}, 3031131, payer);
  }
  // A participant who pays has to be found under his kind, except on hotel bookings. An empty
  // number is passed over here and left to the next check, which demands one for seminars.
  if (payerType == kParticipantPays && !hotel && Given(*participants) &&
      !company.EMProspectExists(text(participants), kind, false)) {
    messages.Fail(u"Þátttakandi er ekki til", 3021077, participants);
  }
  if (payerType == kParticipantPays && seminar && !Given(*participants)) {
    messages.Fail(u"Skrá þarf númer þátttakanda ef hann á að vera greiðandi", 3031242,
                  participants);
  }
  if (Given(*participants)) {
    // Each kind is listed once, so this loop adds at most one message. A kind that is not in the
    // list is not checked here.
    for (const MissingParty& party : kMissingParties) {
      if (party.kind != kind || PartyExists(company, kind, text(participants))) continue;
      if (party.caption == nullptr) {
        messages.Fail(u"Þátttakandi er ekki til", 3021077, participants);
      } else {
        // The caption is fetched from the catalogue first and then set into the finished sentence,
        // which is why this goes through FailFormatted and not Fail.
        messages.FailFormatted(
            FormatNotExistsMessage(FormatCatalogMessage(party.caption, {}, party.captionId),
                                   shown(participants)),
            participants);
      }
    }
  }
  // A name alone is enough: a participant without a number passes this check, though a seminar
  // participant who pays is still refused above.
  if (!Given(*participants) && !Given(*row.ParticipantName())) {
    if (hotel) {
      messages.Fail(u"Skrá þarf gest", 3031884, participants);
    } else {
      messages.Fail(u"Skrá þarf þátttakanda", 3021076, participants);
    }
  }
  if (Given(*payer) && payerType == kCustomerPays && !company.CustomerExists(text(payer), false)) {
    messages.Fail(u"Skuldunautur %s er ekki til", {FormatArg(shown(payer))}, 3030580, payer);
  }
  if (Given(*fBookingNumber) && !company.EMBookingExists(text(fBookingNumber), false)) {
    messages.Fail(u"Bókunin %s finnst ekki", {FormatArg(text(fBookingNumber))}, 3031243,
                  fBookingNumber);
  }
  const int32_t bookingId = BookingIdForChecks();
  if (Given(*row.PriceId()) && !company.EMPriceExits(text(row.PriceId()), bookingId, false)) {
    messages.Fail(u"Verð er ekki til fyrir þessa bókun", 3021079, row.PriceId());
  }
  if (Given(*participants) && OtherRowHasSameParty(bookingId)) {
    messages.Fail(u"Nemandinn %s er þegar skráður á þetta námskeið",
                  {FormatArg(shown(participants))}, 3031124, participants);
  }
  // From here on the booking id held in the row itself is used, without the look-up by booking
  // number that BookingIdForChecks can do.
  const int32_t ownBooking = row.EventBookingRecordId()->GetAsInteger();
  // These limits are applied to new rows only, so a participant already on a finished or full
  // course can still be edited.
  if (inserting && seminar && company.EMBookingExists(ownBooking, false)) {
    TvqTable& bookings = tables::EMBookingTable(company);
    const int32_t maximum = bookings.vqFieldByName(u"MaxParticipants")->GetAsInteger();
    if (bookings.vqFieldByName(u"Status")->GetAsInteger() == kBookingFinished) {
      // No field is named, because the cause lies in the booking and not in a value of this row.
      messages.Fail(u"Ekki er hægt að skrá nemanda á námskeið sem er lokið", 3032099, nullptr);
    } else if (warningMessage != nullptr && maximum > 0 &&
               company.EMBookGetParticipantsCount(ownBooking) >= maximum &&
               row.BookingStatus()->GetAsInteger() != kRegisteredNeverWaiting) {
      messages.Warn(FormatCatalogMessage(u"Hámarksfjöldi nemenda á námskeiði er %s.  Skrái á "
                                         u"biðlista",
                                         {FormatArg(IntToStr(maximum))}, 3031078),
                    warningMessage, nullptr);
    }
  }
  const double attendance = row.AttendancePercent()->GetAsFloat();
  // Both ends are allowed: 0 and 100 pass, 100.5 is refused.
  if (attendance < 0 || attendance > 100) {
    messages.Fail(u"Mætingarprósenta verður að vera á milli 0 og 100", 3031212,
                  row.AttendancePercent());
  }
  // Text that is not a number counts as 0 and so passes. The range holds for discount type 0 only:
  // 250 is refused with that type and accepted by this check with another.
  const double discount = StrToFloatDef(row.Discount()->GetAsString(), 0);
  if (row.DiscountType()->GetAsInteger() == 0 && (discount < 0 || discount > 100)) {
    messages.Fail(u"Afsláttarprósenta verður að vera á milli 0 og 100", 3031244, row.Discount());
  }
  TvqField* salesPerson = row.SalesPerson();
  if (Given(*salesPerson) && !company.SalesPersonExists(text(salesPerson), false)) {
    messages.Fail(u"Sölumaður %s er ekki til", {FormatArg(shown(salesPerson))}, 3031297,
                  salesPerson);
  }
  // Each address field is paired with its own message id, so that one loop tests both and the
  // failure points at the right field. An empty address is allowed.
  const std::pair<TvqField*, int32_t> emails[] = {
      {fCRMParticipant->Field(CrmPersonField::EMail), 3031298},
      {fCRMPayer->Field(CrmPersonField::EMail), 3031299}};
  for (const auto& [email, id] : emails) {
    if (Given(*email) && !IsValidEmailList(text(email))) {
      messages.Fail(u"Netfangið \"%s\" er ekki löglegt", {FormatArg(text(email))}, id, email);
    }
  }
  TvqField* country = row.ParticipantCountryCode();
  if (Given(*country) && !company.CountryExists(text(country), false)) {
    messages.Fail(u"Landið \"%s\" er ekki þekkt", {FormatArg(text(country))}, 3037562, country);
  }
  TvqField* room = row.Resource();
  if (hotel && Given(*room)) {
    if (!company.EMResourceBookingExists(ownBooking, text(room), false)) {
      messages.Fail(u"Herbergi númer %s er ekki úthlutað á bókuninni.", {FormatArg(text(room))},
                    3031582, room);
    } else {
      // The look-up has left the table on this room's row in the booking, and both counts are read
      // from there.
      TvqTable& rooms = tables::EMResourceBookingTable(company);
      const int32_t guests = rooms.vqFieldByName(u"ResourceLinkCount")->GetAsInteger();
      const int32_t limit = rooms.vqFieldByName(u"MaxResourceLinkCount")->GetAsInteger();
      // Only a new row or a changed room adds a guest to the room. With a limit of 2 and 2 guests,
      // a third guest is refused, while one of the two can still be edited as long as the room
      // stays the same. A limit of 0 refuses every new guest.
      const bool moved = inserting || StoredValue(*room).AsString() != text(room);
      // A new resource booking carries -1: no limit was set for the room.
      if (limit >= 0 && guests >= limit && moved) {
        messages.Fail(u"Það er einungis hægt að bóka %s gesti á herbergi %s",
                      {FormatArg(IntToStr(limit)), FormatArg(text(room))}, 3025122, room);
      }
    }
  }
  messages.RaiseIfAny();
}

// Only a seminar booking that is found and has the finished status blocks the delete. A
// participant whose booking does not exist can be deleted, and errorText is written only on a
// refusal.
bool TTableEMParticipants::CanDelete(String& errorText) {
  if (BookingType != BT::_cbEMEtSeminar) return true;
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  if (!company.EMBookingExists(Obj()->EventBookingRecordId()->GetAsInteger(), false)) return true;
  // The status is read from the row on which EMBookingExists has just left the booking table, so
  // the two have to stay in this order.
  if (tables::EMBookingTable(company).vqFieldByName(u"Status")->GetAsInteger() !=
      kBookingFinished) {
    return true;
  }
  errorText = FormatCatalogMessage(u"Ekki er hægt að skrá nemanda af námskeiði sem er lokið", {},
                                   3032100);
  return false;
}

}  // namespace brennic
