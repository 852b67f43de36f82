// The resource booking's display values: the texts of its booking, group and resource, its
// caption and row number, colours from the group, the booking or a job's or request's status,
// day counts, times and, for hotels, the room's check-in and check-out; and the remarks and job
// fields of the lookup hook.
#include <cmath>
#include <initializer_list>
#include <memory>
#include <utility>

#include "companydb/database_cache.h"
#include "companydb/default_database.h"
#include "companydb/generated/ge_tables.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "foundation/icelandic_collation.h"
#include "foundation/messages.h"
#include "foundation/program_version.h"
#include "platform/datetime.h"
#include "platform/format.h"
#include "platform/numbers.h"
#include "platform/text.h"
#include "records/definitions/generated/em_records.h"
#include "records/values/generated/value_objects.h"
#include "tables/em/booking_tables.h"
#include "tables/ge/ge_helpers.h"

namespace brennic {
namespace {

// PERSISTENT: control number 25053 ("EM-JOBBOOKINGTYPE") says the job requests are project
// jobs; the memo kinds of group and row remarks; the general-group type of request statuses;
// the sale-line origin of a resource booking; the keys the request and job tables are read by.
constexpr int32_t kJobBookingTypeSetting = 25053;
// The first of three consecutive memo kinds: the row's remarks use 200, 201 and 202 (see
// DoLookupFields), while a group's extra description uses 200 alone.
constexpr int32_t kDisplayRemarkMiscId = 200;
constexpr int32_t kDisplayRemarkPage = 0;
constexpr int32_t kRequestStatusGroupType = 66;
constexpr int32_t kGroupsByTypeIndex = 1;
constexpr int32_t kSaleLineFromResourceBooking = 4;
constexpr int32_t kJobRequestKind = 1;
constexpr int32_t kUnconfirmed = 1;

// Colours (red in the low byte).
constexpr int32_t kGrey = 0x808080;
// Red plus green: with red in the low byte, the hex digits run in the opposite order to the usual
// RRGGBB notation.
constexpr int32_t kYellow = 0x00FFFF;
constexpr int32_t kAqua = 0xFFFF00;
constexpr int32_t kLime = 0x00FF00;
constexpr int32_t kRed = 0x0000FF;
constexpr int32_t kFuchsia = 0xFF00FF;

// The gate in front of the costlier reads: one shown field is enough to make the read worthwhile,
// and an empty list gives false.
bool AnyShown(std::initializer_list<TvqField*> fields) {
  for (TvqField* field : fields) {
    if (ge::Shown(field)) return true;
  }
  return false;
}

// The upper-casing works on the ANSI form of the code, hence the conversion there and back.
String UpperCaseOf(const String& code) { return FromAnsi(UpperCaseShort(ToAnsi(code))); }

// The colour of a status by the status-to-colour pairs; grey for any other.
int32_t StatusColour(int32_t status, std::initializer_list<std::pair<int32_t, int32_t>> colours) {
  for (const auto& [known, colour] : colours) {
    if (known == status) return colour;
  }
  return kGrey;
}

}  // namespace

// Scales each colour channel by 175/255 and keeps the byte order. A channel of 255 becomes 175,
// 128 becomes 87.84 and rounds to 88, and 0 stays 0, so grey 0x808080 turns into 0x585858. Bits
// above the low 24 are dropped.
int32_t DarkenedLabelColor(int32_t color) {
  int32_t result = 0;
  for (int shift = 0; shift < 24; shift += 8) {
    const double c = (color >> shift) & 0xFF;
    // nearbyint rounds halves to even under the default rounding mode.
    double darker = std::nearbyint(c - c / 255 * 80);
    if (darker < 0) darker = 0;
    if (darker > 255) darker = 255;
    result |= static_cast<int32_t>(darker) << shift;
  }
  return result;
}

// Moves the shared job table to the job with the booking's number. No such job, or a status
// outside the four listed, gives grey.
int32_t TTableEMResourceBooking::JobStatusColor() {
  TvqTable& jobs = PjJobTable();
  if (!jobs.Findkey({Variant::Str(fObj->BookingNumber()->GetAsString())})) return kGrey;
  return StatusColour(jobs.vqFieldByName(u"JobStatus", true)->GetAsInteger(),
                      {{1, kYellow}, {2, kAqua}, {3, kLime}, {4, kRed}});
}

// The colours set up on the request-status groups are read once, on the first call, and kept in
// fGeRequestStatusColors; later calls only look up the request and its status.
int32_t TTableEMResourceBooking::RequestStatusColor() {
  if (!fGeRequestStatusColors) {
    auto colours = std::make_unique<std::map<int32_t, int32_t>>();
    std::unique_ptr<TvqTable> groups = DefaultDatabase(*this).Factory(IDTABLEGEGROUPS, u"COMPANY");
    groups->SetIndexNumber(kGroupsByTypeIndex);
    groups->SetRange({Variant::Integer(kRequestStatusGroupType)},
                     {Variant::Integer(kRequestStatusGroupType)});
    // The group code is the status number. Codes that are not numbers all land on key 0, where the
    // last one read wins.
    for (groups->First(); !groups->Eof(); groups->Next()) {
      (*colours)[StrToIntDef(groups->vqFieldByName(u"Group", true)->GetAsString(), 0)] =
          groups->vqFieldByName(u"Color", true)->GetAsInteger();
    }
    // Kept only after the whole walk, so a failure halfway leaves no partial map behind and the
    // next call starts over.
    fGeRequestStatusColors = std::move(colours);
  }
  TvqTable& requests = GeRequestTable();
  if (!requests.Findkey({Variant::Integer(kJobRequestKind),
                         Variant::Str(fObj->BookingNumber()->GetAsString())})) {
    return kGrey;
  }
  const int32_t status = requests.vqFieldByName(u"Status", true)->GetAsInteger();
  // A group's own colour goes before the built-in ones, even when it is 0; ComputeDisplayValues
  // then turns that 0 into grey.
  if (const auto found = fGeRequestStatusColors->find(status);
      found != fGeRequestStatusColors->end()) {
    return found->second;
  }
  return StatusColour(status, {{1, kYellow}, {2, kAqua}, {3, kLime}, {8, kRed}, {9, kFuchsia}});
}

// Builds the caption of a job request from the job or the request behind the booking number, or
// returns an empty string when there is none, which tells the caller to keep its own caption. With
// 3 reserved, job 1234, phase "Design" and row 1234/2 the result is "(3) 1234 - Design - 1234/2".
String TTableEMResourceBooking::JobCaption(const String& reservedText, const String& rowNumber) {
  const String number = fObj->BookingNumber()->GetAsString();
  TvqTable* found = nullptr;
  String shownNumber = number;
  // The setting decides which table is asked, with no fallback from one to the other. A request
  // shows its own JobNumber in place of the booking number.
  if (DefaultDatabase(*this).GetGeCtrlNumber(kJobBookingTypeSetting) == 1) {
    if (PjJobTable().Findkey({Variant::Str(number)})) found = &PjJobTable();
  } else if (GeRequestTable().Findkey({Variant::Integer(kJobRequestKind), Variant::Str(number)})) {
    found = &GeRequestTable();
    shownNumber = found->vqFieldByName(u"JobNumber", true)->GetAsString();
  }
  if (found == nullptr) return String();
  // A table class without the phase's name gives the shorter form.
  const auto* phaseField = dynamic_cast<const TvqField*>(found->FindField(u"PhaseName"));
  const String phase = phaseField ? phaseField->GetAsString() : String();
  if (!phase.empty()) {
    return Format(u"(%s) %s - %s - %s", {reservedText, shownNumber, phase, rowNumber});
  }
  return Format(u"(%s) %s - %s", {reservedText, shownNumber, rowNumber});
}

void TTableEMResourceBooking::DoOnCalcFields() {
  TvqTable::DoOnCalcFields();
  ComputeDisplayValues();
}

// Fills the display fields in two passes: first the values common to all kinds of booking, then
// those of the table's BookingType. The second pass overwrites some of the first (event
// description, label colour), so the order must stay.
void TTableEMResourceBooking::ComputeDisplayValues() {
  EMResourceBookingObject& row = *fObj;
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  const auto field = [&](const char16_t* name) { return vqFieldByName(name, true); };
  TvqField* eventDescription = field(u"EventDescription");
  TvqField* eventName = field(u"EventName");
  TvqField* resourceDescription = field(u"ResourceDescription");
  TvqField* caption = field(u"Caption");
  TvqField* groupDescription = field(u"ResourceGroupDescription");
  TvqField* groupForeign = field(u"ResourceGroupForeignDescription");
  TvqField* groupExtra = field(u"ResourceGroupExtraDesc");
  TvqField* labelColorEx = field(u"LabelColorEx");
  TvqField* dayCount = field(u"DayCount");
  TvqField* roomDayCount = field(u"RoomDayCount");
  TvqField* roundedFrom = field(u"RoundedDateFrom");
  TvqField* roundedTo = field(u"RoundedDateTo");
  TvqField* isInvoiced = field(u"IsInvoiced");
  TvqField* currencyCode = field(u"CurrencyCode");
  TvqField* bookingHasMemo = field(u"BookingHasMemo");
  TvqField* rowNumberField = field(u"ResourceBookingNumber");
  // Most writes go through this, so that a field which is not shown is left alone.
  const auto put = [](TvqField* target, const Variant& value) {
    if (ge::Shown(target)) target->SetAsVariant(value);
  };
  const String number = row.BookingNumber()->GetAsString();
  const String groupId = row.GroupId()->GetAsString();
  const String resource = row.ResourceCode()->GetAsString();
  const int32_t owner = row.ResourceOwnerRecId()->GetAsInteger();
  const int32_t reserved = row.NumberOfResourcesReserved()->GetAsInteger();
  const TDateTime from = row.DateFrom()->GetAsDateTime();
  const TDateTime to = row.DateTo()->GetAsDateTime();

  // The booking is read only for a field that shows what it holds, so that a table read for
  // other values positions no shared booking table.
  const TRowBooking booking = AnyShown({eventDescription, eventName, caption, labelColorEx,
                                        isInvoiced, currencyCode, bookingHasMemo})
                                  ? RowBooking()
                                  : TRowBooking();

  std::shared_ptr<EMResourceGroupValueObject> group;
  String groupExtraText, descriptionText;
  // The list has to name each field that uses the group further down, including the colour, the
  // day counts and the event description; one left out would find no group when shown on its own.
  if (AnyShown({groupExtra, groupDescription, groupForeign, labelColorEx, dayCount, roomDayCount,
                roundedFrom, roundedTo, eventDescription})) {
    // May come back empty for an unknown group, so each use below tests it.
    group = company.DatabaseCache().GetEMResourceGroup(groupId, owner);
    if (group) {
      if (ge::Shown(groupExtra)) {
        groupExtraText = company.GetGeMemo(IDTABLEEMRESOURCEGROUP, group->RecordId,
                                           kDisplayRemarkMiscId, kDisplayRemarkPage);
      }
      descriptionText = group->Description;
    }
  }
  String resourceText;
  if (!resource.empty() && AnyShown({resourceDescription, eventDescription})) {
    if (const auto found = company.DatabaseCache().GetEMResource(resource, owner)) {
      resourceText = found->Description;
      // Group text first, then the resource: group "Rooms" and resource "Room 12" give "Rooms:", a
      // line break, "Room 12" and another line break.
      descriptionText = descriptionText + u":" + u"\n" + resourceText + u"\n";
    }
  }
  put(resourceDescription, Variant::Str(resourceText));
  put(groupDescription, Variant::Str(group ? group->Description : String()));
  put(groupForeign, Variant::Str(group ? group->ForeignDescription : String()));
  put(groupExtra, Variant::Str(groupExtraText));
  put(eventName, Variant::Str(booking.name));
  // Stands for hotel bookings; for undefined, event and job-request tables the group and resource
  // text replaces it below.
  put(eventDescription, Variant::Str(booking.description));
  if (!number.empty()) {
    // Parts joined by semicolons, such as "1234;ROOM;R12", or "1234;ROOM" without a resource.
    // Written without the shown test that the other fields get.
    String changeLog = number + u";" + groupId;
    if (!resource.empty()) changeLog += u";" + resource;
    field(u"ChangeLogDescription")->SetAsString(changeLog);
  }
  put(field(u"GroupIDUpperCase"), Variant::Str(UpperCaseOf(groupId)));
  put(field(u"ResourceCodeUpperCase"), Variant::Str(UpperCaseOf(resource)));
  if (TvqField* hasPrice = field(u"HasResourceBookingPrice"); ge::Shown(hasPrice)) {
    hasPrice->SetAsBoolean(company.HasEMResourceBookingPrices(RecordId()->GetAsInteger()));
  }

  // Outlives the block below because the hotel branch darkens it.
  int32_t colour = 0;
  if (ge::Shown(labelColorEx)) {
    // Three sources: the status of the job or request when DisplayGeRequestColor is on, otherwise
    // the group's colour or the booking's label colour, as DisplayResourceGroupColor says.
    if (!DisplayGeRequestColor) {
      colour = DisplayResourceGroupColor ? (group ? group->Color : 0) : booking.labelColor;
    } else {
      colour = company.GetGeCtrlNumber(kJobBookingTypeSetting) == 1 ? JobStatusColor()
                                                                    : RequestStatusColor();
    }
    // 0 counts as "no colour", so plain black cannot be shown as a label colour.
    if (colour == 0) colour = kGrey;
    labelColorEx->SetAsInteger(colour);
  }
  if (!resource.empty() && ge::Shown(field(u"ParticipantCount"))) {
    field(u"ParticipantCount")->SetAsInteger(company.EMParticipantCount(number, resource));
  }
  put(currencyCode, Variant::Str(booking.currencyCode));
  for (const auto& [time, value] : {std::pair{u"TimeFrom", from}, std::pair{u"TimeTo", to}}) {
    // Only a value with a time of day is written: 45000.5 gives "12:00", while 45000.0, a bare
    // date, leaves the field as it was.
    if (ge::Shown(field(time)) && DateOf(value) != value) {
      field(time)->SetAsString(DateTimeToText(u"hh:nn", value));
    }
  }

  const String postfix = row.BookingNumberPostfix()->GetAsString();
  // Booking 1234 with postfix 2 gives "1234/2"; without a postfix the number stands alone.
  const String rowNumber = postfix.empty() ? number : Format(u"%s/%s", {number, postfix});
  const String reservedText = IntToStr(reserved);
  using BT = TComboBox_EMBookingTypes;
  if (BookingType == BT::_cbEMEtUndefined || BookingType == BT::_cbEMEtEvent ||
      BookingType == BT::_cbEMEtJobRequest) {
    if (ge::Shown(isInvoiced)) {
      isInvoiced->SetAsBoolean(company.EMBookingSaleLineIsInvoiced(
          kSaleLineFromResourceBooking, booking.recordId, RecordId()->GetAsInteger()));
    }
    if (AnyShown({caption, rowNumberField})) {
      put(rowNumberField, Variant::Str(rowNumber));
      String text = Format(u"(%s) %s - %s", {reservedText, booking.name, rowNumber});
      if (!resource.empty()) {
        // A row with a named resource drops the count, as Validate allows no more than one of it.
        text = Format(u"%s - %s", {booking.name, rowNumber});
      } else if (BookingType == BT::_cbEMEtJobRequest) {
        // Neither a job nor a request of that number: the first form stays.
        if (const String job = JobCaption(reservedText, rowNumber); !job.empty()) text = job;
      }
      put(caption, Variant::Str(text));
    }
    put(eventDescription, Variant::Str(descriptionText));
    if (AnyShown({dayCount, roomDayCount, roundedFrom, roundedTo})) {
      // An unset date gives 0 days rather than a huge span. Otherwise the raw difference counts,
      // fractions included: noon to midnight a day and a half later is 1.5.
      double days = from <= 0 || to <= 0 ? 0 : to - from;
      double periodDays = 0;
      // The group's own period rule replaces the raw difference only if it is filled in, the price
      // type is 2 and the calculation succeeds; in any other case days keeps its value.
      if (group && !group->ResourceBookingPeriod.empty() && group->ResourcePriceType == 2 &&
          company.GetResourceBookingCalculatedPeriod(group->ResourceBookingPeriod, from, to,
                                                     periodDays)) {
        days = periodDays;
      }
      dayCount->SetAsFloat(days);
      put(roundedFrom, Variant::Date(DateOf(from)));
      put(roundedTo, Variant::Date(DateOf(to)));
    }
  } else if (BookingType == BT::_cbEMEtHotelBooking) {
    put(rowNumberField, Variant::Str(rowNumber));
    if (AnyShown({dayCount, roomDayCount})) {
      put(dayCount, Variant::Double(to - from));
      // Days times rooms: 3 days with 2 rooms reserved gives 6.
      put(roomDayCount, Variant::Double((to - from) * reserved));
    }
    TvqField* checkIn = field(u"CheckInTime");
    TvqField* checkOut = field(u"CheckOutTime");
    TDateTime checkInTime = 0, checkOutTime = 0;
    // The two times are written only when the call reports success, so the zeros they start from
    // never reach the fields.
    if (AnyShown({checkIn, checkOut}) &&
        company.EMGetLastCheckInCheckoutTime(number, resource, owner, checkInTime, checkOutTime)) {
      put(checkIn, Variant::Date(checkInTime));
      put(checkOut, Variant::Date(checkOutTime));
    }
    if (ge::Shown(caption)) {
      // Darkens from colour and not from the field's present value. The unallocated case below
      // does the same, so a row that meets both conditions is darkened once, not twice.
      if (booking.confirmationStatus == kUnconfirmed)
        put(labelColorEx, Variant::Integer(DarkenedLabelColor(colour)));
      String text = booking.name;
      if (!booking.description.empty()) text += u" - " + booking.description;
      text += u" - " + number;
      // The full form is name, description and number; without ShowAllocatedResources it gives way
      // to the short one with the count, such as "(2) Name - 1234".
      if (!ShowAllocatedResources) {
        text = Format(u"(%s) %s - %s", {reservedText, booking.name, number});
      }
      caption->SetAsString(text);
    }
    if (ShowAllocatedResources && ge::Shown(labelColorEx) && ge::Shown(caption)) {
      // Rooms reserved but not yet linked to a resource: 5 reserved and 2 linked leave 3, and the
      // caption just set is replaced by one that says so. At 0 or below it stays.
      const int32_t unallocated = reserved - row.ResourceLinkCount()->GetAsInteger();
      if (unallocated > 0) {
        caption->SetAsString(FormatCatalogMessage(
            u"Óúthlutað - Bókun: %s - %s - Fjöldi: %s",
            {eventName->GetAsString(), number, IntToStr(unallocated)}, 3039530));
        labelColorEx->SetAsInteger(DarkenedLabelColor(colour));
      }
    }
    if (ge::Shown(bookingHasMemo)) {
      bookingHasMemo->SetAsBoolean(company.EMBookingHasMemo(booking.recordId));
    }
  }
}

// Reads the row's three remarks from their memos, has the prices computed and, for job requests,
// fills the job's number and description.
void TTableEMResourceBooking::DoLookupFields() {
  TvqTable::DoLookupFields();
  // During a post nothing is read back, so remarks typed but not yet stored are not overwritten by
  // the old memos.
  if (fInInternalPost) return;
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  const int32_t recordId = RecordId()->GetAsInteger();
  for (int i = 0; i < 3; ++i) {
    TvqField* remark = fExtraDesc[i];
    // A remark the user is editing keeps the text typed.
    if (!ge::Shown(remark) || (remark->Modified() && (State() == dsEdit || State() == dsInsert))) {
      continue;
    }
    remark->SetAsString(company.GetGeMemo(IDTABLEEMRESOURCEBOOKING, recordId,
                                          kDisplayRemarkMiscId + i, kDisplayRemarkPage));
    // Loaded text must not pass for typed text, or the test above could keep it on a later call
    // instead of reading the memo again.
    remark->SetModified(false);
  }
  // Has to stay above the return below, which ends the method for all kinds but job requests.
  ComputePrices();
  TvqField* jobId = vqFieldByName(u"JobID", true);
  if (BookingType != TComboBox_EMBookingTypes::_cbEMEtJobRequest || !ge::Shown(jobId)) return;
  TvqField* jobRequestDesc = vqFieldByName(u"JobRequestDesc", true);
  const String number = fObj->BookingNumber()->GetAsString();
  // With this setting the booking number is itself the job number. Otherwise the request of that
  // number supplies both values, and if there is none the two fields are left untouched.
  if (company.GetGeCtrlNumber(kJobBookingTypeSetting) == 1) {
    jobId->SetAsString(number);
    jobRequestDesc->SetAsString(company.JobName(number));
  }
  TvqTable& requests = GeRequestTable();
  if (requests.Findkey({Variant::Integer(kJobRequestKind), Variant::Str(number)})) {
    jobId->SetAsString(requests.vqFieldByName(u"JobNumber", true)->GetAsString());
    jobRequestDesc->SetAsString(requests.vqFieldByName(u"Description", true)->GetAsString());
  }
}

}  // namespace brennic
