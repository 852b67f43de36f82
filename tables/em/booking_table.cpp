// The event booking's field set-up, new-row defaults, field changes, checks and delete check; the
// detail tables it hands out.
#include "tables/em/booking_table.h"

#include <cmath>
#include <vector>

#include "companydb/default_database.h"
#include "companydb/generated/ar_tables.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "db/table_open_procedures.h"
#include "foundation/address_checks.h"
#include "foundation/icelandic_collation.h"
#include "foundation/messages.h"
#include "foundation/packed_dates.h"
#include "foundation/stock_messages.h"
#include "platform/datetime.h"
#include "platform/string_functions.h"
#include "records/base_tables/bind_record_object.h"
#include "records/definitions/generated/em_records.h"
#include "tables/company_table_setup.h"
#include "tables/em/booking_schedule_tables.h"
#include "tables/em/booking_tables.h"
#include "tables/em/em_resource_tables.h"
#include "tables/em/generated/least_tables.h"
#include "tables/em/participants_table.h"
#include "tables/validation_messages.h"

namespace brennic {
namespace {

using BT = TComboBox_EMBookingTypes;

// PERSISTENT: the group type of event types, the record type from which a customer row is no
// receivables customer, the payment type "charge to the customer's account", the confirmed
// status, and the whole-day values of an empty date.
constexpr int32_t kGroupEMEventType = 24;
constexpr int32_t kChargeToAccount = 3;
constexpr int32_t kConfirmed = 2;
constexpr int32_t kNoDay = 0;
constexpr int32_t kNoDayOld = -700000;

bool Same(const String& a, const String& b) { return CompareTextIcelandic(a, b) == 0; }
// A value made up of spaces counts as not given, so padded fields are treated as empty.
bool Given(const TvqField& field) { return !OnlySpaces(field.GetAsString()); }

// Adds the one bit and keeps the field's other state bits. A null field is ignored.
void NotVisible(TvqField* field) {
  if (field) field->SetSystemState(field->SystemState() | SystemStateBit(sfsNOTVisible));
}

struct Label {
  const char16_t* text;
  int32_t id;
};
// What one booking type changes in the field set-up: notVisible fields get the not-visible state
// bit, hidden ones go through HideField, and labels pairs a field name with its new caption.
struct TypeSetUp {
  BT type;
  std::vector<const char16_t*> notVisible, hidden;
  std::vector<std::pair<const char16_t*, Label>> labels;
};

// Expands to bare list elements, so it can stand among other names in a braced list. It is
// undefined again right after the table that uses it.
#define DUE_DATE_AND_BALANCE                                                                  \
  u"DueDateCount", u"DueDateSplitAmount", u"DueDateSplitCurAmount", u"DueDate1", u"DueDate2", \
      u"DueDate3", u"BalanceAmount", u"BalanceCurAmount"

// Built once on the first call and shared from then on. The entry for the undefined type must stay
// last, because TypeSetUpOf falls back on the last entry for a type that has none of its own.
const std::vector<TypeSetUp>& TypeSetUps() {
  static const std::vector<TypeSetUp> setUps = {
      {BT::_cbEMEtSeminar,
       {u"SalesPerson", u"TravelAgentBookingId", u"Name", u"Reference", u"Email", u"Phone",
        u"ArCustNumber", u"Group", u"RoomCount", u"CustomerName", u"CustomerAddress",
        u"CustomerPlace", u"BookingConfirmedStatus", u"ParentEventBookingNumber"},
       {DUE_DATE_AND_BALANCE, u"DepositAmount", u"DepositCurAmount"},
       {{u"BookingNumber", {u"Númer", 3037742}},
        {u"MaxParticipants", {u"Sætafjöldi", 3031077}},
        {u"Count", {u"Fjöldi skráður", 3031145}}}},
      {BT::_cbEMEtHotelBooking,
       {u"MaxParticipants", u"Courses", u"ItemCode", u"CourseName", u"SalesPerson", u"LocationID",
        u"ParentEventBookingNumber"},
       {u"CourseGroupNumber", u"CourseGroupName", u"ClosedForRegistrationOnWeb",
        DUE_DATE_AND_BALANCE},
       {{u"Description", {u"Hópur", 3033146}},
        {u"MasterResourceGroupOwnerNumber", {u"Hótel", 3030478}},
        {u"MaxParticipants", {u"Hámarskfjöldi gesta", 3030479}},
        {u"Count", {u"Gestafj.", 3033054}}}},
      {BT::_cbEMEtConference,
       {u"Courses", u"SalesPerson", u"TravelAgentBookingId", u"Name", u"Email", u"Phone",
        u"ArCustNumber", u"CustomerName", u"CustomerAddress", u"CustomerPlace",
        u"BookingConfirmedStatus"},
       {DUE_DATE_AND_BALANCE, u"DepositAmount", u"DepositCurAmount"},
       {{u"Count", {u"Fjöldi skráður", 3031145}}}},
      // Undefined, event and job request.
      {BT::_cbEMEtUndefined,
       {u"Courses", u"RegistrationDateBegin", u"RegistrationDateEnd", u"ItemCode",
        u"BookingConfirmedStatus", u"ParentEventBookingNumber", u"RoomCount"},
       {u"CourseGroupNumber", u"CourseGroupName", u"ClosedForRegistrationOnWeb"},
       {{u"MaxParticipants", {u"Hámarksfjöldi", 3032089}},
        {u"Count", {u"Fjöldi skráður", 3031145}}}},
  };
  return setUps;
}

#undef DUE_DATE_AND_BALANCE

const TypeSetUp& TypeSetUpOf(BT type) {
  for (const TypeSetUp& setUp : TypeSetUps()) {
    if (setUp.type == type) return setUp;
  }
  return TypeSetUps().back();
}

// The day part of a date-time; a date before 1 January 1 AD counts as no day.
int32_t WholeDay(double value) { return static_cast<int32_t>(std::floor(value)); }

}  // namespace

TTableEMBooking::TTableEMBooking() {
  SetUpCompanyTable(*this, IDTABLEEMBOOKING);
  ChangeLogEntryIDField = u"BookingNumber";
  ChangeLogEntryNameField = u"ChangeLogDescription";
}

// Every registered detail lets go of this booking first, so that it never reaches back into a
// freed master. A database that is being destroyed frees the owned tables itself.
TTableEMBooking::~TTableEMBooking() {
  // A registered detail would otherwise keep this booking as its master after it is gone.
  if (fLinkedResourceBooking && fLinkedResourceBooking->MasterTable() == this) {
    // The test on MasterTable leaves a detail alone if it has since been linked to another
    // booking. The same holds for the three details below.
    fLinkedResourceBooking->LinkMaster(nullptr);
  }
  if (fLinkedParticipants && fLinkedParticipants->MasterTable() == this) {
    fLinkedParticipants->LinkMaster(nullptr);
  }
  if (fLinkedSaleLines && fLinkedSaleLines->MasterTable() == this) {
    fLinkedSaleLines->LinkMaster(nullptr);
  }
  if (fLinkedSchedule && fLinkedSchedule->MasterTable() == this) {
    fLinkedSchedule->LinkMaster(nullptr);
  }
  fLinkedParticipants = nullptr;
  fLinkedResourceBooking = nullptr;
  fLinkedSaleLines = nullptr;
  fLinkedSchedule = nullptr;
  if (Database() && Database()->Destroying()) return;
  // Only tables this booking opened for itself are freed. Linked details were merely let go of
  // above and belong to others.
  delete fOwnedParticipants;
  delete fOwnedResourceBooking;
  delete fOwnedResource;
}

// A linked detail takes precedence, so callers share its range and position and can move it.
// Otherwise the booking's own table is opened on demand. Linking or unlinking changes which table
// is returned, so a reference should not be kept across it.
TTableEMParticipants& TTableEMBooking::TableEMParticipants() {
  if (fLinkedParticipants) return *fLinkedParticipants;
  return *OpenTableForDatabase(Database(), fOwnedParticipants, false);
}

TTableEMResourceBooking& TTableEMBooking::TableEMResourceBooking() {
  if (fLinkedResourceBooking) return *fLinkedResourceBooking;
  return *OpenTableForDatabase(Database(), fOwnedResourceBooking, false);
}

TTableEMResource& TTableEMBooking::TableEMResource() {
  return *OpenTableForDatabase(Database(), fOwnedResource, false);
}

void TTableEMBooking::DoCreateFields() {
  TvqTable::DoCreateFields();
  // Binding comes before everything else, because the set-up below works through fObj and the
  // calculated fields' accessors.
  BindRecordObject(*this, fObj);
  BindCalcFields();
  EMBookingObject& row = *fObj;
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  row.ShowTimeAs()->FieldOptions = foShowTimeAs;
  row.LabelColor()->FieldOptions = foColorCombox;
  row.ArCustNumber()->StringRJust = true;
  row.BookingNumber()->StringTailMin = true;
  // Ties each code field to the table its values come from. The loop uses the fields without a
  // null test, so each one must exist in the record.
  const std::pair<TvqField*, int32_t> views[] = {{row.ParentEventBookingNumber(), IDTABLEEMBOOKING},
                                                 {row.LocationID(), IDTABLEEMLOCATION},
                                                 {row.CampaignId(), IDTABLECRMCAMPAIGNS},
                                                 {row.ItemCode(), IDTABLEINITEMS},
                                                 {row.Courses(), IDTABLEEMCOURSES},
                                                 {row.ArCustNumber(), IDTABLEARCUSTOMERS},
                                                 {row.SalesPerson(), IDTABLEGESALESPERSONS},
                                                 {row.CurrencyCode(), IDTABLECURRENCYHEADS},
                                                 {row.BookingTypeCode(), IDTABLEEMBOOKINGTYPE},
                                                 {row.Group(), IDTABLEGEGROUPS}};
  for (const auto& [field, view] : views) field->Viewid = view;
  // The group table holds groups of many types. This narrows the view to event types, the same
  // type Validate looks the group up under.
  row.Group()->SubViewid = kGroupEMEventType;
  HideField(ChangeLogDescription());
  Unallocated()->SetActive(true);
  BookingHasWaitingList()->FieldOptions = foWaitingList;
  for (TvqField* counted :
       {row.ReservedResources(), row.ConfirmedResources(), row.AllocatedResources(),
        ParticipantsCount(), RoomCount(), DayCount(), RoomDayCount()}) {
    counted->DisplayFormat = u"###,##0";
  }
  company.SetExchangeDecimals(row.Exchange());
  // Where currencies are not in use the two fields stay out of sight, and DoFieldChange likewise
  // leaves a customer's currency alone.
  if (!company.CurrencyVisible()) {
    NotVisible(row.CurrencyCode());
    NotVisible(row.Exchange());
  }
  for (TvqField* unused : {row.NOT_USED1(), row.NOT_USED2(), row.NOT_USED3()}) HideField(unused);
  for (TvqField* never :
       {row.EventType(), row.Options(), row.ShowTimeAs(), row.ResourcesInvoiced()}) {
    NotVisible(never);
  }
  // Comes last so that the type's captions and visibility apply on top of the general set-up.
  // BookingType must therefore be set before the fields are created.
  SetUpFieldsByBookingType();
}

void TTableEMBooking::SetUpFieldsByBookingType() {
  // Event and job request share the set-up of the undefined type, so they need no entries of their
  // own.
  const BT type = BookingType == BT::_cbEMEtEvent || BookingType == BT::_cbEMEtJobRequest
                      ? BT::_cbEMEtUndefined
                      : BookingType;
  const TypeSetUp& setUp = TypeSetUpOf(type);
  for (const char16_t* name : setUp.notVisible) NotVisible(vqFieldByName(name, true));
  for (const char16_t* name : setUp.hidden) HideField(vqFieldByName(name, true));
  for (const auto& [name, label] : setUp.labels) {
    // The field is used at once without a null test, unlike in NotVisible, so a caption may only
    // name a field this table has.
    vqFieldByName(name, true)->SetDisplayLabel(FormatCatalogMessage(label.text, {}, label.id));
  }
}

void TTableEMBooking::DoOnNewRecord() {
  TvqTable::DoOnNewRecord();
  EMBookingObject& row = *fObj;
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  // Read once, so the four dates agree even if midnight passes while the row is being filled.
  const TDateTime today = Date();
  for (TvqField* date :
       {row.DateFrom(), row.DateTo(), row.RegistrationDateBegin(), row.RegistrationDateEnd()}) {
    date->SetAsDateTime(today);
  }
  row.Status()->SetAsInteger(0);
  // A default, not an entry: the rate of an entered currency is not looked up for it.
  AssignValueNoChangeEvent(row.CurrencyCode(), Variant::Str(company.LocalCurrency()));
  // A hotel booking gets no sales person, in line with its type set-up, which takes that field out
  // of sight. Other types start with the current user's.
  if (BookingType == BT::_cbEMEtHotelBooking) {
    row.MaxParticipants()->SetAsInteger(-1);
  } else {
    row.SalesPerson()->SetAsString(company.UserSalesPersonNumber());
  }
}

// Upper-cases the code first, so that the rate is looked up under the stored spelling: "eur"
// becomes "EUR" and gets the selling rate of today's UTC date, not of the booking's dates. Any
// rate already in the row is overwritten.
void TTableEMBooking::ApplyCurrencyRule() {
  EMBookingObject& row = *fObj;
  const String code = UpperCase(row.CurrencyCode()->GetAsString());
  row.CurrencyCode()->SetAsString(code);
  row.Exchange()->SetAsFloat(DefaultDatabase(*this).CurrencyRateSell(code, UtcTodayRec()));
}

void TTableEMBooking::DoFieldChange(TvqField& field) {
  TvqTable::DoFieldChange(field);
  // The inherited step has already run. Only the rules below are switched off.
  if (SkipDoFieldChange) return;
  EMBookingObject& row = *fObj;
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  if (&field == row.BookingNumber() || &field == row.ParentEventBookingNumber()) {
    // A booking cannot be its own parent, so entering 100 in either field while the other holds
    // 100 empties the parent. Validate repeats the test for rows that bypass this rule.
    if (Same(row.ParentEventBookingNumber()->GetAsString(), row.BookingNumber()->GetAsString())) {
      row.ParentEventBookingNumber()->SetAsString(String());
    }
  } else if (&field == row.BookingType()) {
    row.BookingTypeCode()->SetAsString(
        company.GetDefaultEMBookingTypeCode(static_cast<BT>(row.BookingType()->GetAsInteger())));
  } else if (&field == row.Courses()) {
    // Replaces a name already entered, as choosing a customer does below.
    row.Name()->SetAsString(company.EMCourseName(row.Courses()->GetAsString()));
  } else if (&field == row.ArCustNumber()) {
    // An unknown number leaves the contact details as they are, and Validate reports it later. On
    // success the shared customer table stands on the row read next.
    if (!company.CustomerExists(row.ArCustNumber()->GetAsString(), false)) return;
    TvqTable& customer = tables::ARCustomerTable(company);
    row.Name()->SetAsString(customer.vqFieldByName(u"Name", true)->GetAsString());
    row.Email()->SetAsString(customer.vqFieldByName(u"Email", true)->GetAsString());
    row.Phone()->SetAsString(customer.vqFieldByName(u"Phone", true)->GetAsString());
    if (company.CurrencyVisible()) {
      const String code = customer.vqFieldByName(u"CurrencyCode", true)->GetAsString();
      // A customer without a currency of its own is booked in the local one. The rule is then
      // applied so that the rate matches the new code.
      row.CurrencyCode()->SetAsString(OnlySpaces(code) ? company.LocalCurrency() : code);
      ApplyCurrencyRule();
    }
  } else if (&field == row.CurrencyCode()) {
    ApplyCurrencyRule();
  } else if (&field == row.Exchange()) {
    // Only the code's case is put right here. Applying the full currency rule would overwrite the
    // rate the user has just entered.
    row.CurrencyCode()->SetAsString(UpperCase(row.CurrencyCode()->GetAsString()));
  } else if (&field == row.DateFrom() || &field == row.DateTo()) {
    // Whichever date changed, it is the end that gives way: with 10 to 12 May, an end entered as 8
    // May becomes 10 May, and a start of 15 May moves the end to 15 May. The registration dates
    // follow the same rule.
    if (row.DateFrom()->GetAsDateTime() > row.DateTo()->GetAsDateTime()) {
      row.DateTo()->SetAsDateTime(row.DateFrom()->GetAsDateTime());
    }
  } else if (&field == row.RegistrationDateBegin() || &field == row.RegistrationDateEnd()) {
    if (row.RegistrationDateBegin()->GetAsDateTime() > row.RegistrationDateEnd()->GetAsDateTime()) {
      row.RegistrationDateEnd()->SetAsDateTime(row.RegistrationDateBegin()->GetAsDateTime());
    }
  }
}

void TTableEMBooking::Validate(StringList* warningMessage) {
  TvqTable::Validate(warningMessage);
  EMBookingObject& row = *fObj;
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  TValidationMessages messages(*this);
  TvqField* firstFailed = nullptr;
  // Collects the message without stopping, so one pass reports every problem, and remembers the
  // first field that failed.
  const auto fail = [&](const String& text, const FormatArgs& args, int32_t id, TvqField* field) {
    messages.Fail(text, args, id, field);
    if (!firstFailed) firstFailed = field;
  };
  // Attaches the message to the field that failed first, if there is one. With the booking number
  // missing and an unknown item, the item's message is attached to the booking number.
  const auto failOnFirst = [&](const String& text, int32_t id, TvqField* field) {
    fail(text, {}, id, firstFailed ? firstFailed : field);
  };
  const auto text = [](TvqField* field) { return field->GetAsString(); };

  TvqField* number = row.BookingNumber();
  TvqField* parent = row.ParentEventBookingNumber();
  // The comparison runs only with a number present. Otherwise an empty number and an empty parent
  // would be reported as the same.
  if (!Given(*number)) {
    fail(u"Skrá þarf inn bókunarnúmer.", {}, 3021069, number);
  } else if (Same(text(parent), text(number))) {
    fail(u"Yfirbókunarnúmer má ekki vera sama og bókunarnúmer.", {}, 3021070, parent);
  }
  TvqField* typeCode = row.BookingTypeCode();
  // Optional codes are looked up only when given, so an empty one passes. The same pattern holds
  // for the group, parent, location, campaign, item and sales person.
  if (Given(*typeCode) && !company.EMBookingTypeExists(text(typeCode), false)) {
    fail(u"Bókunartegundin %s er ekki til.", {FormatArg(text(typeCode))}, 3032020, typeCode);
  }
  TvqField* group = row.Group();
  if (Given(*group) && !company.GeGroupsExists(kGroupEMEventType, text(group))) {
    fail(u"Tegundin %s er ekki til.", {FormatArg(text(group))}, 3032054, group);
  }
  if (Given(*parent) && !company.EMBookingExists(text(parent), false)) {
    fail(u"Yfirbókunarnúmer er ekki til.", {}, 3021071, parent);
  }
  TvqField* customer = row.ArCustNumber();
  // The number is kept right-justified; the messages name it without its padding.
  const String customerNumber = Trim(text(customer));
  if (Given(*customer)) {
    // The lookup also places the shared customer table on the row whose Blocked field is read
    // next, so no other customer lookup may come between the two.
    if (!company.CustomerExists(text(customer), false)) {
      fail(u"Skuldunautur %s er ekki til.", {FormatArg(customerNumber)}, 3031377, customer);
    } else if (tables::ARCustomerTable(company).vqFieldByName(u"Blocked", true)->GetAsBoolean()) {
      fail(u"Skuldunautur %s er lokaður.", {FormatArg(customerNumber)}, 3033768, customer);
    }
  }
  TvqField* courses = row.Courses();
  // Only a seminar requires a course. For the other types a course in the row is not looked up at
  // all.
  if (BookingType == BT::_cbEMEtSeminar) {
    if (!Given(*courses)) {
      fail(u"Það verður að velja námskeið.", {}, 3037740, courses);
    } else if (!company.EMCourseExists(text(courses), false)) {
      fail(u"Námskeið %s er ekki til.", {FormatArg(text(courses))}, 3037741, courses);
    }
  }
  TvqField* location = row.LocationID();
  if (Given(*location) && !company.EMLocationExists(text(location), false)) {
    fail(u"Staðsetning er ekki til.", {}, 3021072, location);
  }
  TvqField* campaign = row.CampaignId();
  if (Given(*campaign) && !company.CRCampaignExists(text(campaign), false)) {
    fail(u"Herferðin %s er ekki til.", {FormatArg(text(campaign))}, 3032055, campaign);
  }
  TvqField* item = row.ItemCode();
  if (Given(*item) && !company.ItemCodeExists(text(item), false)) {
    failOnFirst(u"Vörunúmer er ekki til.", 3030559, item);
  }
  TvqField* email = row.Email();
  // The field may hold a list of addresses, and the check covers the list as a whole.
  if (Given(*email) && !IsValidEmailList(text(email))) {
    fail(u"Netfangið %s er ekki löglegt.", {FormatArg(text(email))}, 3031380, email);
  }
  // Equal dates pass. DoFieldChange already moves the end during entry, so this catches rows
  // filled while its rules were skipped.
  if (row.DateTo()->GetAsDateTime() < row.DateFrom()->GetAsDateTime()) {
    fail(u"Dagur frá má ekki koma fyrir seinna en dagur til.", {}, 3021073, row.DateFrom());
  }
  if (row.RegistrationDateEnd()->GetAsDateTime() < row.RegistrationDateBegin()->GetAsDateTime()) {
    fail(u"Opnun bókunar frá má ekki koma fyrir seinna en lokun bókunar.", {}, 3021074,
         row.RegistrationDateBegin());
  }
  TvqField* salesPerson = row.SalesPerson();
  if (Given(*salesPerson) && !company.SalesPersonExists(text(salesPerson), false)) {
    fail(u"Sölumaður %s er ekki til.", {FormatArg(text(salesPerson))}, 3036499, salesPerson);
  }
  // Two messages for one condition, as the system gives them.
  if (row.PaymentType()->GetAsInteger() == kChargeToAccount &&
      !company.ARCustomerExists(text(customer), false, false)) {
    // Charging to an account is tested with ARCustomerExists, not the CustomerExists used above,
    // and whether or not a number was given.
    failOnFirst(
        u"Það þarf að velja skuldunaut ef greiðslutegund er setja á reikning "
        u"viðskiptamanns",
        3027139, customer);
    // The call above has recorded a failed field by now, so both messages land on the same one.
    TvqField* focus = firstFailed ? firstFailed : customer;
    messages.FailFormatted(
        FormatNotExistsMessage(FormatCatalogMessage(u"Skuldunautur", {}, 3018199), customerNumber),
        focus);
  }
  // The mirror holds the confirmation only while it is active; otherwise the row itself does.
  TvqField* mirror = BookingConfirmedStatus();
  const bool confirmed = mirror->Active() ? mirror->GetAsBoolean()
                                          : row.ConfirmationStatus()->GetAsInteger() == kConfirmed;
  // An unconfirmed hotel booking needs a deadline from today up to the first day of the booking,
  // both included. If today is 5 June and the booking starts on 20 June, the 5th and the 20th
  // pass, the 4th has passed and the 21st is too late.
  if (BookingType == BT::_cbEMEtHotelBooking && !confirmed) {
    TvqField* deadline = row.ConfirmationDeadline();
    // Rounded down to whole days, so a time of day in the deadline does not affect the
    // comparisons.
    const int32_t day = WholeDay(deadline->GetAsDateTime());
    // Both values of an empty date are tested before the comparison with today. As small numbers
    // they would otherwise be reported as a deadline that has passed.
    if (day == kNoDay || day == kNoDayOld) {
      failOnFirst(u"Slá þarf inn staðfestingarfrest, þar sem bókun er ekki staðfest", 3039210,
                  deadline);
    } else if (day < WholeDay(Date())) {
      failOnFirst(u"Staðfestingarfrestur er liðinn, veldu aðra dagsetningu", 3039211, deadline);
    } else if (day > WholeDay(row.DateFrom()->GetAsDateTime())) {
      failOnFirst(u"Staðfestingardagsetning má ekki vera eftir upphafsdagsetningu bókunar",
                  3039212, deadline);
    }
  }
  // Must stay the last step, since the checks above only collect their messages.
  messages.RaiseIfAny();
}

bool TTableEMBooking::CanDelete(String& errorText) {
  // The answer is about the current row's record id, so the table must stand on the booking to be
  // deleted.
  return DefaultDatabase(*this).EMBooking_CanDelete(RecordId()->GetAsInteger(), errorText);
}

}  // namespace brennic
