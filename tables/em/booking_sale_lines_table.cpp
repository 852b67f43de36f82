/*
 * Sets up the sale lines of an event booking: calculated fields, labels, look-ups, defaults for a
 * new line, and the link that keeps the lines on the booking being viewed. Field set-up depends on
 * the booking type and on whether the company shows currencies, so BookingType has to be set
 * before the fields are created. Once linked, each scroll of the booking table narrows an active
 * line table to that booking, and new lines take their booking and customer from it. The booking's
 * post calls RefreshLineFields to pass a new rate on to lines not yet invoiced.
 */
#include "tables/em/booking_sale_lines_table.h"

#include <utility>

#include "companydb/default_database.h"
#include "companydb/generated/em_tables.h"
#include "db/field/field.h"
#include "foundation/icelandic_collation.h"
#include "platform/datetime.h"
#include "records/base/after_scroll_link.h"
#include "tables/em/booking_table.h"
#include "tables/em/calc_field_defs.h"
#include "tables/ge/ge_helpers.h"

namespace brennic {
namespace {

// In the order of TTableEMBookingSaleLines::CalcField; the six currency labels come at set-up.
constexpr EMCalcFieldDef kSaleLineCalcFields[] = {
    {u"ItemDescription2", ftString, 41, u"Lýsing2", 3027570},
    {u"CustomerName", ftString, 41, u"Nafn skuldunauts", 3031133},
    {u"Total", ftFloat, 8, u"Brúttóupphæð", 3036507},
    {u"TotalWithTax", ftFloat, 8, u"Brúttóupphæð m/VSK", 3036508},
    {u"NetAmount", ftFloat, 8, u"Samtals", 3027572},
    {u"NetAmountWithTax", ftFloat, 8, u"Samtals m/VSK", 3030415},
    {u"BookingNumber", ftString, 11, u"Bókun", 3030412},
    {u"Color", ftInteger, 4, u"Litur", 3031548},
    {u"CurNetAmount", ftFloat, 8, nullptr, 0},
    {u"CurNetAmountWithTax", ftFloat, 8, nullptr, 0},
    {u"CurItemDiscount", ftFloat, 8, nullptr, 0},
    {u"CurItemDiscountWithTax", ftFloat, 8, nullptr, 0},
    {u"BookingCurNetAmount", ftFloat, 8, nullptr, 0},
    {u"BookingCurNetAmountWithTax", ftFloat, 8, nullptr, 0},
    {u"InvoiceNumber", ftInteger, 4, u"Reikningsnúmer", 3044980},
    {u"Settled", ftBoolean, 1, u"Greitt", 3050240},
    {u"ParticipantName", ftString, 46, u"Þátttakandi", 3031634},
};

struct SaleLineLabel {
  TTableEMBookingSaleLines::CalcField field;
  const char16_t* text;
  int32_t id;
};
// These labels are kept apart from the field list because they are set only when the company shows
// currencies; otherwise the six fields are hidden.
constexpr SaleLineLabel kSaleLineCurrencyLabels[] = {
    {TTableEMBookingSaleLines::kCurNetAmount, u"Samtals í erl.", 3036509},
    {TTableEMBookingSaleLines::kCurNetAmountWithTax, u"Samtals í erl. m/VSK", 3036510},
    {TTableEMBookingSaleLines::kCurItemDiscount, u"Afsl. í erl. mynt", 3036511},
    {TTableEMBookingSaleLines::kCurItemDiscountWithTax, u"Afsl. m/VSK í erl. mynt", 3036512},
    {TTableEMBookingSaleLines::kBookingCurNetAmount, u"Samt. í gjaldm. bókunar", 3036513},
    {TTableEMBookingSaleLines::kBookingCurNetAmountWithTax, u"Samt. í gjaldm. bókunar m/VSK",
     3036514},
};

// PERSISTENT: the lookup views of the line's fields and the index of a booking's lines.
constexpr int32_t kViewItems = 9216;
constexpr int32_t kViewResources = 11355;
constexpr int32_t kViewCurrencies = 12046;
constexpr int32_t kViewResourceGroups = 11357;
constexpr int32_t kViewCustomers = 8448;
constexpr int32_t kViewParticipants = 11347;
constexpr int32_t kCourseBookingType = 1;

}  // namespace

TTableEMBookingSaleLines::TTableEMBookingSaleLines()
    : TBoundTable(u"COMPANY", IDTABLEEMBOOKINGSALELINES) {}

// Lets go of the booking table first, so that a later scroll there does not call into a destroyed
// object.
TTableEMBookingSaleLines::~TTableEMBookingSaleLines() { LinkMaster(nullptr); }

bool TTableEMBookingSaleLines::CanDelete(String& errorText) {
  return DefaultDatabase(*this).EMBookingSaleLines_CanDelete(RecordId()->GetAsInteger(),
                                                             errorText);
}

// Takes over the booking's rate only when the line is in the booking's currency. With a booking in
// EUR, a EUR line gets the new rate and a USD line keeps its own. The caller must have put the
// line in edit mode and must post it afterwards.
void TTableEMBookingSaleLines::RefreshLineFields(TTableEMBooking& booking) {
  EMBookingObject& head = *booking.Obj();
  if (CompareTextIcelandic(Obj()->CurrencyCode()->GetAsString(),
                           head.CurrencyCode()->GetAsString()) == 0) {
    Obj()->Exchange()->SetAsFloat(head.Exchange()->GetAsFloat());
  }
}

void TTableEMBookingSaleLines::DoCreateCalcFields() {
  TBoundTable::DoCreateCalcFields();
  AddEMCalcFields(*this, kSaleLineCalcFields);
}

void TTableEMBookingSaleLines::DoCreateFields() {
  TBoundTable::DoCreateFields();
  for (int i = 0; i < kCalcFieldCount; ++i) {
    // The position in the field list becomes the CalcField value, so fCalc[kColor] is the right
    // field only while the list and the enum have the same order. A new field has to go into the
    // same place in both.
    fCalc[i] = vqFieldByName(kSaleLineCalcFields[i].name, true);
  }
  EMBookingSaleslinesObject& row = *Obj();
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  const std::pair<TvqField*, int32_t> views[] = {
      {row.ItemCode(), kViewItems},           {row.ResourceCode(), kViewResources},
      {row.CurrencyCode(), kViewCurrencies},  {row.ResourceGroupId(), kViewResourceGroups},
      {row.Customer(), kViewCustomers},       {ParticipantName(), kViewParticipants}};
  // Ties each code field to the view that its look-up opens.
  for (const auto& [field, view] : views) field->Viewid = view;
  ge::Hide(*row.NOT_USED());
  row.Customer()->StringRJust = true;
  fCalc[kColor]->FieldOptions = foColorCombox;
  // Off until a caller switches them on: their look-ups move the shared sales-head and
  // receivables tables under the services that walk sale lines.
  InvoiceNumber()->SetActive(false);
  Settled()->SetActive(false);
  if (company.CurrencyVisible()) {
    for (const SaleLineLabel& label : kSaleLineCurrencyLabels) {
      fCalc[label.field]->SetDisplayLabel(ge::Label(label.text, label.id));
    }
  } else {
    ge::Hide(*row.CurrencyCode());
    ge::Hide(*row.Exchange());
    for (const SaleLineLabel& label : kSaleLineCurrencyLabels) ge::Hide(*fCalc[label.field]);
  }
  // The flag tells amounts with tax (true) from those without, so the two kinds can be given
  // different numbers of decimals.
  company.SetAmountDecimals(NetAmount(), false);
  company.SetAmountDecimals(Total(), false);
  company.SetAmountDecimals(NetAmountWithTax(), true);
  company.SetAmountDecimals(TotalWithTax(), true);
  company.SetExchangeDecimals(row.Exchange());
  // Hotel bookings use the same columns under other names: the resource is a room, the group a
  // room type and the participant a guest. The customer column is hidden for them.
  if (BookingType == TComboBox_EMBookingTypes::_cbEMEtHotelBooking) {
    row.ResourceCode()->SetDisplayLabel(ge::Label(u"Herbergi", 3030414));
    row.ResourceGroupId()->SetDisplayLabel(ge::Label(u"Herbergistegund", 3031767));
    row.ParticipantRecordID()->SetDisplayLabel(ge::Label(u"Auðkenni gestar", 3031768));
    ge::Hide(*row.Customer());
    ParticipantName()->SetDisplayLabel(ge::Label(u"Gestur", 3031635));
  } else if (static_cast<int32_t>(BookingType) == kCourseBookingType) {
    ParticipantName()->SetDisplayLabel(ge::Label(u"Nemandi", 3031636));
  }
}

void TTableEMBookingSaleLines::DoLookupFields() {
  TBoundTable::DoLookupFields();
  TvqField& name = *ParticipantName();
  // An inactive name field saves the participant look-up for each line.
  if (!name.Active()) return;
  name.SetAsString(
      DefaultDatabase(*this).EMParticipantName(Obj()->ParticipantRecordID()->GetAsInteger()));
  // Filling in the looked-up name must not make the field count as changed by the user.
  name.SetModified(false);
}

void TTableEMBookingSaleLines::DoOnNewRecord() {
  TBoundTable::DoOnNewRecord();
  EMBookingSaleslinesObject& row = *Obj();
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  // Without a linked booking table, the booking id stays what the base class left in the new row,
  // and the customer is not filled in here.
  if (MasterTable() != nullptr) {
    EMBookingObject& booking = *MasterTable()->Obj();
    row.BookingRecordId()->SetAsInteger(MasterTable()->RecordId()->GetAsInteger());
    row.Customer()->SetAsString(booking.ArCustNumber()->GetAsString());
  }
  // A new line starts in the company's local currency, not in the booking's.
  row.CurrencyCode()->SetAsString(company.LocalCurrency());
  row.AddTime()->SetAsDateTime(Now());
  const int32_t bookingRecId = row.BookingRecordId()->GetAsInteger();
  // The booking number is read next from the company's booking table, so this relies on the
  // existence check leaving that table on the booking it found. The check therefore has to stay
  // directly before the read.
  if (bookingRecId != 0 && company.EMBookingExists(bookingRecId, false)) {
    const String number =
        tables::EMBookingTable(company).vqFieldByName(u"BookingNumber", true)->GetAsString();
    // Starts empty, so a booking for which no room is filled in gives a line with an empty
    // resource code.
    String room;
    company.GetEMBookingDefaultRoom(number, room);
    row.ResourceCode()->SetAsString(room);
  }
}

// Applies the range at once for a newly linked booking table, so the lines are right before its
// first scroll. Passing null only unlinks and leaves the present range as it is.
void TTableEMBookingSaleLines::LinkMaster(TTableEMBooking* tableMaster) {
  if (fMasterLink.Link(tableMaster) && tableMaster != nullptr) MasterAfterScroll(*tableMaster);
}

// Uses the booking's record id as both ends of the range, which works only while the current index
// begins with that field.
void TTableEMBookingSaleLines::MasterAfterScroll(TvqTable& master) {
  if (MasterTable() != nullptr && Active()) {
    const Variant booking = Variant::Integer(master.RecordId()->GetAsInteger());
    SetRange({booking}, {booking});
    First();
  }
  // Runs even when the lines are inactive, so that linking this table does not cut off a handler
  // that was on the booking table before.
  fMasterLink.RunPrevious(master);
}

}  // namespace brennic
