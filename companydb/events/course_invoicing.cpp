// What a course booking bills and names: its sale lines, a participant's price after discount and
// the settlement of the participant's invoice, the course sample, CRM prospects of participants,
// participant names, and the course services that are empty in this system.
#include <memory>

#include "companydb/default_database.h"
#include "companydb/events/booking_indexes.h"
#include "companydb/events/participant_fields.h"
#include "companydb/events/range_walk.h"
#include "companydb/generated/ar_tables.h"
#include "companydb/generated/cr_tables.h"
#include "companydb/generated/em_tables.h"
#include "companydb/generated/in_tables.h"
#include "companydb/generated/so_tables.h"
#include "companydb/lookups/lookup_shapes.h"
#include "companydb/row_locking.h"
#include "companydb/sample_collection.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "db/transaction_scope.h"
#include "foundation/amounts.h"
#include "foundation/messages.h"
#include "platform/datetime.h"
#include "platform/exception.h"
#include "tables/in/items_table.h"

namespace brennic {
namespace {

using events::kNoInvoice;
using events::kParticipantsByNumber;
using events::kParticipantsOfBooking;
using lookups::FieldDate;
using lookups::FieldDateTime;
using lookups::FieldInteger;
using lookups::FieldText;

// Turns a course booking into sale lines, prices its participants and tells whether their invoices
// are settled, besides gathering course samples and looking up names. Prices are reached along a
// chain: the booking names the course, the course names the item, and the item gives the unit
// prices, each step reading the row the previous lookup placed its table on. Methods that write
// post a whole row or cancel it and pass the exception on. Lookups that find nothing mostly answer
// with an empty, zero or unsettled result, while the methods that check with true raise.
constexpr int32_t kCourseBooking = 1;        // _cbEMEtSeminar
constexpr int32_t kGuestBooking = 3;         // its participants are guests
constexpr int32_t kSaleLineFromCourse = 2;   // _cbEMSaleLineFromCourse
constexpr int32_t kPostedInvoice = 2;
constexpr int32_t kDiscountAsAmount = 1;
constexpr int32_t kCourseParticipantType = 24932;  // "EM-COURSEPARTICIPANTTYPE"
constexpr int32_t kFirstParticipant = 2;
// Sale-line index with the key origin, booking record id, participant record id, in that order.
constexpr int32_t kSaleLinesByOrigin = 5;
// Customer transaction index with the key customer, invoice number.
constexpr int32_t kTransactionsByCustomerInvoice = 13;

Variant I(int32_t value) { return Variant::Integer(value); }
Variant S(const String& text) { return Variant::Str(text); }

// The price methods belong to TTableINItems, not to the general table type. The cast to a
// reference throws std::bad_cast if the table is of another class, so no null has to be checked.
TTableINItems& Items(TvqDefaultDatabase& db) {
  return dynamic_cast<TTableINItems&>(tables::InItemsTable(db));
}

// Positions the booking's course and the course's item, each raising when it is missing.
void RequireCourseItem(TvqDefaultDatabase& db) {
  // EMBookingTable must already stand on the booking. The order is fixed, since the item code is
  // read from the course row found by the first call.
  db.EMCourseExists(FieldText(tables::EMBookingTable(db), u"Courses"), true);
  db.ItemCodeExists(FieldText(tables::EMCoursesTable(db), u"ItemCode"), true);
}

// Adds one line for one unit of the course item. The booking and items tables must already stand
// on their rows, and the caller supplies the transaction.
void AppendCourseLine(TvqTable& lines, TvqTable& booking, TTableINItems& items,
                      TDateTime addTime) {
  lines.Append();
  try {
    lines.vqFieldByName(u"BookingRecordId")->SetAsInteger(FieldInteger(booking, u"RecordId"));
    lines.vqFieldByName(u"ItemCode")->SetAsString(FieldText(items, u"ItemCode"));
    lines.vqFieldByName(u"Quantity")->SetAsFloat(1);
    lines.vqFieldByName(u"AddTime")->SetAsDateTime(addTime);
    lines.vqFieldByName(u"Origin")->SetAsInteger(kSaleLineFromCourse);
    lines.vqFieldByName(u"ItemPrice")->SetAsFloat(items.GetUnitPrice(1).GetAsFloat());
    lines.vqFieldByName(u"ItemPriceWithTax")
        ->SetAsFloat(items.GetUnitPriceWithTax(1).GetAsFloat());
    // A new line starts as not invoiced; EMParticipantSettledType accepts a line only once its
    // status is that of a posted invoice.
    lines.vqFieldByName(u"InvoiceStatus")->SetAsInteger(kNoInvoice);
    lines.vqFieldByName(u"DateFrom")->SetAsDateTime(FieldDateTime(booking, u"DateFrom"));
    lines.vqFieldByName(u"DateTo")->SetAsDateTime(FieldDateTime(booking, u"DateTo"));
    lines.Post();
  } catch (...) {
    // Drops the half-filled row so that the table is not left in the middle of an append, then
    // lets the failure reach the transaction around the walk.
    CancelQuietly(lines);
    throw;
  }
}

}  // namespace

// Bills the course once for each participant who has a payer or a number. The booking, course and
// item are checked before anything is written, and the course and item checks come before the
// check of the booking type.
int32_t TvqDefaultDatabase::CreateEMBookingSaleLinesForCourse(const String& bookingNumber) {
  EMBookingExists(bookingNumber, true);
  TvqTable& booking = tables::EMBookingTable(*this);
  RequireCourseItem(*this);
  if (FieldInteger(booking, u"BookingType") != kCourseBooking) {
    throw Exception(FormatCatalogMessage(u"Bókun númer %s er ekki námskeiðsbókun",
                                         {FormatArg(bookingNumber)}, 3030696));
  }
  // Taken once, so that all lines of one run carry the same AddTime.
  const TDateTime addTime = Now();
  const int32_t bookingRecId = FieldInteger(booking, u"RecordId");
  TvqTable& participants = tables::EMParticipantsTable(*this);
  TvqTable& lines = tables::EMBookingSaleLinesTable(*this);
  TTableINItems& items = Items(*this);
  // A failure on any line undoes those already posted. Five participants of whom the fourth fails
  // leave no lines, not three.
  return RunInTransaction(*this, [&] {
    int32_t made = 0;
    events::WalkRange(participants, kParticipantsOfBooking, {I(bookingRecId)}, {I(bookingRecId)},
                      [&] {
                        // The payer's number is preferred and the participant's own is the
                        // fallback. The value only decides whether a line is made; with both empty
                        // the participant is passed over and not counted.
                        String party = FieldText(participants, u"PayerNumber");
                        if (party.empty()) party = FieldText(participants, u"Participants");
                        if (party.empty()) return true;
                        AppendCourseLine(lines, booking, items, addTime);
                        ++made;
                        return true;
                      });
    return made;
  });
}

// Hands its prices back through the reference parameters; the return value is 0 on each path.
int32_t TvqDefaultDatabase::GetEMParticipantCourseAmount(const String& bookingNumber,
                                                         int32_t participantType,
                                                         const String& participantNumber,
                                                         double& priceWithoutTax,
                                                         double& priceWithTax, double& discount) {
  priceWithoutTax = 0;
  priceWithTax = 0;
  discount = 0;
  if (!EMBookingExists(bookingNumber, false)) return 0;
  const int32_t bookingRecId = FieldInteger(tables::EMBookingTable(*this), u"RecordId");
  if (!EMCourseExists(FieldText(tables::EMBookingTable(*this), u"Courses"), false)) return 0;
  if (!ItemCodeExists(FieldText(tables::EMCoursesTable(*this), u"ItemCode"), false)) return 0;
  TTableINItems& items = Items(*this);
  // Set before the participant is looked up, so someone not enrolled gets the full course price
  // with a discount of 0.
  priceWithTax = items.GetUnitPriceWithTax(1).GetAsFloat();
  priceWithoutTax = items.GetUnitPrice(1).GetAsFloat();
  TvqTable& participants = tables::EMParticipantsTable2(*this);
  if (!lookups::FindExact(participants, kParticipantsByNumber,
                          {I(bookingRecId), I(participantType), S(participantNumber)})) {
    return 0;
  }
  const double given = events::ParticipantDiscount(participants);
  // The discount is either an amount, taken as it stands, or a percentage of the price with tax,
  // rounded to the company's decimals. A discount of 15 on a price of 10000 is 15 as an amount and
  // 1500 as a percentage, leaving 9985 or 8500.
  discount = FieldInteger(participants, u"DiscountType") == kDiscountAsAmount
                 ? given
                 : RoundToDecimals(static_cast<int16_t>(CompanyDecimals()),
                                   given / 100 * priceWithTax);
  priceWithTax -= discount;
  // The discount is held with tax, so its tax is taken out by the item's tax code before it lowers
  // the price without tax.
  priceWithoutTax -= AmountWithoutTax(discount, FieldText(items, u"SalesTaxCode"), 0);
  return 0;
}

// Goes from the participant's course line to its posted invoice, and from there to the customer's
// transaction, whose SettledType is the answer. A break anywhere in that chain means not settled.
TComboBox_Settled TvqDefaultDatabase::EMParticipantSettledType(int32_t bookingRecID,
                                                               const String& participantNumber,
                                                               int32_t participantRecID) {
  TvqTable& lines = tables::EMBookingSaleLinesTable(*this);
  // The order of the tests matters: the status and head id are read from the line just found, and
  // SOPostedHeadExists places the posted head table on the row that gives the invoice number
  // below.
  if (!lookups::FindExact(lines, kSaleLinesByOrigin,
                          {I(kSaleLineFromCourse), I(bookingRecID), I(participantRecID)}) ||
      FieldInteger(lines, u"InvoiceStatus") != kPostedInvoice ||
      !SOPostedHeadExists(FieldInteger(lines, u"SoHeadRecId"), false)) {
    return TComboBox_Settled::_cbNotSettled;
  }
  const int32_t invoiceNumber = FieldInteger(tables::SoHeadPostedTable(*this), u"InvoiceNumber");
  TvqTable& transactions = tables::ARTransTable(*this);
  transactions.SetIndexNumber(kTransactionsByCustomerInvoice);
  // Only the nearest row is found, so both customer and invoice number are compared before the row
  // is believed.
  transactions.FindNearest({S(participantNumber), I(invoiceNumber)}, false);
  // The customer through its field: stored right-justified, the number given as typed.
  if (transactions.Eof() || transactions.IsEmpty() ||
      transactions.vqFieldByName(u"Customer")->Compare(S(participantNumber)) != 0 ||
      FieldInteger(transactions, u"InvoiceNumber") != invoiceNumber) {
    return TComboBox_Settled::_cbNotSettled;
  }
  return static_cast<TComboBox_Settled>(FieldInteger(transactions, u"SettledType"));
}

// Makes one sample item for each participant with status 0 or 2, all with the same course and
// dates. The caller owns the collection, which is empty when no participant qualifies.
std::unique_ptr<TSampleCollection> TvqDefaultDatabase::GetCourseBookingSample(
    int32_t bookingRecId) {
  EMBookingExists(bookingRecId, true);
  TvqTable& booking = tables::EMBookingTable(*this);
  // The booking's values are copied before the walk, so they do not depend on where the booking
  // table stands later.
  const String course = FieldText(booking, u"Courses");
  const int32_t dateFrom = FieldDate(booking, u"DateFrom");
  const int32_t dateTo = FieldDate(booking, u"DateTo");
  // Narrowed to one byte, so the control number has to lie between 0 and 255 to keep its value.
  const auto numberType = static_cast<uint8_t>(GetGeCtrlNumber(kCourseParticipantType));
  auto sample = std::make_unique<TSampleCollection>();
  TvqTable& participants = tables::EMParticipantsTable2(*this);
  events::WalkRange(participants, kParticipantsOfBooking, {I(bookingRecId)}, {I(bookingRecId)},
                    [&] {
                      const int32_t status = FieldInteger(participants, u"BookingStatus");
                      if (status != 0 && status != 2) return true;
                      sample->AddSampleItem(FieldText(participants, u"Participants"), numberType,
                                            TComboBox_CRMSampleLineLinkType::_cbCRLCourses,
                                            course, dateFrom, dateTo);
                      return true;
                    });
  return sample;
}

// Adds a prospect only when the number is new. An existing one is left as it is, even if the name
// given differs.
void TvqDefaultDatabase::EMCreateCRMProcpects(const String& number, const String& name) {
  TvqTable& prospects = tables::CRProspectTable(*this);
  if (lookups::FindExact(prospects, 1, {S(number)})) return;
  prospects.Insert();
  try {
    prospects.vqFieldByName(u"IdNumber")->SetAsString(number);
    prospects.vqFieldByName(u"FullName")->SetAsString(name);
    prospects.Post();
  } catch (...) {
    // Abandons the unfinished insert so that the table can be used again, and the caller still
    // gets the original exception.
    CancelQuietly(prospects);
    throw;
  }
}

// Only guest bookings have a default name, taken from the message catalogue; the other types give
// an empty text.
String TvqDefaultDatabase::GetEMParticipantDefaultName(int32_t bookingType) {
  if (bookingType != kGuestBooking) return String();
  return FormatCatalogMessage(u"Gestur", {}, 3033323);
}

String TvqDefaultDatabase::EMGetBookingsFirstGuestName(int32_t bookingRecId) {
  TvqTable& participants = tables::EMParticipantsTable2(*this);
  participants.SetIndexNumber(kFirstParticipant);
  // Zeros in the last two key parts aim at the start of the booking's rows, so the nearest row is
  // its first participant in index order.
  participants.FindNearest({I(bookingRecId), I(0), I(0)}, true);
  // A booking without participants lands on another booking's row or past the end. For booking 7
  // with none, the search may stop at booking 8, and the comparison then gives an empty name.
  if (participants.Eof() || FieldInteger(participants, u"EventBookingRecordId") != bookingRecId) {
    return String();
  }
  return FieldText(participants, u"ParticipantName");
}

// Searches index 0 by the participant's record id; a missing row gives an empty text, the same as
// a participant without a name.
String TvqDefaultDatabase::EMParticipantName(int32_t participantRecId) {
  TvqTable& participants = tables::EMParticipantsTable2(*this);
  if (!lookups::FindExact(participants, 0, {I(participantRecId)})) return String();
  return FieldText(participants, u"ParticipantName");
}

int32_t TvqDefaultDatabase::CreateEMBookingForCourse(const String&, TDateTime, TDateTime) {
  return 0;
}

bool TvqDefaultDatabase::CheckResourceAvailabilityForCourseBooking(int32_t) { return false; }

void TvqDefaultDatabase::BookResourcesForCourseBookings(int32_t bookingRecId) {
  EMBookingExists(bookingRecId, true);
}

void TvqDefaultDatabase::BookResourcesForCourseBookings(const String&) {}

void TvqDefaultDatabase::SetEMParticipantPaymentStatus(int32_t, int32_t) {}

}  // namespace brennic
