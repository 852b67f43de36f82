// The participant's field set-up, calculated and look-up fields, new-row defaults and its link to
// the booking it follows.
#include "tables/em/participants_table.h"

#include <utility>
#include <vector>

#include "companydb/default_database.h"
#include "companydb/generated/em_tables.h"
#include "db/field/field.h"
#include "db/table_open_procedures.h"
#include "foundation/messages.h"
#include "platform/numbers.h"
#include "platform/string_list.h"
#include "records/base/after_scroll_link.h"
#include "tables/cr/crm_person.h"
#include "tables/cr/crm_table_helpers.h"
#include "tables/em/booking_table.h"
#include "tables/em/calc_field_defs.h"
#include "tables/ge/action_logg_table.h"
#include "tables/validation_messages.h"
#include "vocabulary/value_lists.h"

namespace brennic {
namespace {

using BT = TComboBox_EMBookingTypes;
using P = TTableEMParticipants;

// PERSISTENT: the company settings of a course's participants, the value lists of the kinds
// and the states, and the remarks memo's slot and page.
constexpr int32_t kCourseParticipantTypeSetting = 24932;  // "EM-COURSEPARTICIPANTTYPE"
constexpr int32_t kCourseSalesPersonSetting = 24925;  // "EM-DEFAULTCOURSESALESPERSONNUMBER"
constexpr int32_t kPartyKindList = 401;
constexpr int32_t kSettleStatusList = 26;
constexpr int32_t kBookingStatusList = 285;
constexpr int32_t kRemarksMemo = 200;
constexpr int32_t kRemarksPage = 0;
constexpr int32_t kFinishedCourseView = 11375;
constexpr int32_t kSalesPersonView = 10251;
// The indexes that begin with EventBookingRecordId.
constexpr int32_t kParticipantsOfBooking = 1;
constexpr int32_t kParticipantsOfBookingByLine = 2;

// Adds the hidden bit to whatever state the field already has, so its other state bits survive.
// The bit is only ever added here, so a field hidden once stays hidden through later set-up. A
// null field is passed over.
void NotVisible(TvqField* field) {
  if (field) field->SetSystemState(field->SystemState() | SystemStateBit(sfsNOTVisible));
}

String Catalogue(const char16_t* text, int32_t id) { return FormatCatalogMessage(text, {}, id); }

// In the order of the calculated-field members.
constexpr EMCalcFieldDef kParticipantCalcFields[] = {
    {u"BookingName", ftString, 46, nullptr, 0},
    {u"CourseName", ftString, 41, nullptr, 0},
    {u"CourseNumber", ftString, 11, nullptr, 0},
    {u"BookingDateFrom", ftDateTime, 8, nullptr, 0},
    {u"BookingDateTo", ftDateTime, 8, nullptr, 0},
    {u"SalesPersonName", ftString, 31, nullptr, 0},
    {u"MasterBookingStatus", ftInteger, 4, nullptr, 0},
    {u"SettleStatus", ftInteger, 4, nullptr, 0},
    {u"ExtraDesc", ftString, 2001, u"Athugasemdir", 3031086},
    {u"BookingNumber", ftString, 11, u"Bókun", 3036500},
};

struct Label {
  const char16_t* field;
  const char16_t* text;
  int32_t id;
};

}  // namespace

// Both persons are built on this table before any field exists, because DoCreateCalcFields,
// DoCreateFields and the look-ups use them without a null check.
TTableEMParticipants::TTableEMParticipants()
    : TBoundTable(u"COMPANY", IDTABLEEMPARTICIPANTS),
      fCRMParticipant(std::make_unique<TCRMPerson>(*this)),
      fCRMPayer(std::make_unique<TCRMPerson>(*this)) {
  SetSeqNumberIndexNumber(1);
  fCRMParticipant->CreateIfNotExist = true;
  fCRMPayer->CreateIfNotExist = true;
}

// The link to the booking is dropped first, while this table is still whole; only then is the
// action log table released.
TTableEMParticipants::~TTableEMParticipants() {
  LinkMaster(nullptr);
  crm::FreeOwned(fActionLog, Database());
}

// A new link positions the participants on the booking's current row at once instead of waiting
// for its next scroll. Null only unlinks.
void TTableEMParticipants::LinkMaster(TTableEMBooking* tableMaster) {
  if (fMasterLink.Link(tableMaster) && tableMaster != nullptr) MasterAfterScroll(*tableMaster);
}

void TTableEMParticipants::MasterAfterScroll(TvqTable& master) {
  // The range moves only while browsing, so a scroll of the booking does not pull the range from
  // under a row being inserted or edited.
  if (Active() && State() == dsBrowse && MasterTable() != nullptr) {
    // Both indexes begin with the booking's record id, so a range of one value fits either, and
    // the caller's choice between them is kept. Another index would match that value against a
    // different column, so it is replaced.
    if (IndexNumber() != kParticipantsOfBooking && IndexNumber() != kParticipantsOfBookingByLine) {
      SetIndexNumber(kParticipantsOfBooking);
    }
    const Variant booking = Variant::Integer(master.vqFieldByName(u"RecordId")->GetAsInteger());
    // The same key at both ends keeps just one booking: for record id 57 the range runs from 57 to
    // 57.
    SetRange({booking}, {booking});
    First();
  }
  // This stands outside the condition, so it runs even when the range was left alone.
  fMasterLink.RunPrevious(master);
}

// The fields are only defined here; DoCreateFields later looks them up by name and binds them to
// the members.
void TTableEMParticipants::DoCreateCalcFields() {
  TBoundTable::DoCreateCalcFields();
  AddEMCalcFields(*this, kParticipantCalcFields);
  fCRMParticipant->DoCreateCalcFields(String(), String());
  fCRMPayer->DoCreateCalcFields(u"Payer", Catalogue(u"Greiðandi", 3031132));
}

void TTableEMParticipants::DoCreateFields() {
  TBoundTable::DoCreateFields();
  EMParticipantsObject& row = *Obj();
  // The position ties each member to its definition: entry 8 is ExtraDesc in both lists. A
  // calculated field added, removed or moved in one list needs the same change in the other, or
  // the members after it get the wrong field.
  TvqField** calc[] = {&fBookingName,     &fCourseName,          &fCourseNumber,
                       &fBookingDateFrom, &fBookingDateTo,       &fSalesPersonName,
                       &fMasterBookingStatus, &fSettleStatus,    &fExtraDesc,
                       &fBookingNumber};
  for (size_t i = 0; i < std::size(calc); ++i) {
    *calc[i] = vqFieldByName(kParticipantCalcFields[i].name, true);
  }
  // Two of these are calculated fields, so the binding above must come first. The view of
  // Participants is just a starting value: DoFieldChange replaces it when the kind changes.
  const std::pair<TvqField*, int32_t> views[] = {
      {row.PayerNumber(), IDTABLEARCUSTOMERS},      {row.ParticipantCountryCode(), IDTABLECOUNTRY},
      {row.Resource(), IDTABLEEMRESOURCE},          {row.PriceId(), IDTABLEEMPRICE},
      {row.Participants(), IDTABLEEMPARTICIPANTS},  {row.SalesPerson(), kSalesPersonView},
      {fBookingNumber, IDTABLEEMBOOKING},           {fCourseNumber, kFinishedCourseView}};
  for (const auto& [field, view] : views) field->Viewid = view;
  row.PayerNumber()->StringRJust = true;
  row.Participants()->StringRJust = true;

  // The number stored beside each text is the kind that the rest of the class compares. The two
  // own-remarks kinds are handled in RemarksOwner and DoLookupFields but are not offered for
  // choice.
  auto kinds = std::make_unique<StringList>();
  kinds->AddObject(Catalogue(u"Þátttakandi", 3028762), kFreeText);
  kinds->AddObject(Catalogue(u"Skuldunautur", 3028763), kCustomer);
  kinds->AddObject(ValueListText(kPartyKindList, kMember, false), kMember);
  row.ParticipantsType()->SetComboStringList(std::move(kinds));

  // These captions hold for every booking type unless SetUpFieldsByBookingType, which runs at the
  // end, replaces them. For a seminar the caption of BookingName is set twice and the later one
  // stays.
  const Label labels[] = {{u"BookingName", u"Nafn á bókun", 3030686},
                          {u"BookingDateFrom", u"Dags frá", 3030687},
                          {u"BookingDateTo", u"Dags til", 3030688},
                          {u"CourseName", u"Námskeið", 3037743},
                          {u"CourseNumber", u"Námskeiðsnúmer", 3030690},
                          {u"SalesPersonName", u"Nafn sölumanns", 3031209},
                          {u"SettleStatus", u"Jöfnunarstaða", 3038386},
                          {u"MasterBookingStatus", u"Staða bókunar", 3031210}};
  for (const Label& label : labels) {
    vqFieldByName(label.field, true)->SetDisplayLabel(Catalogue(label.text, label.id));
  }
  fSettleStatus->SetComboKey(kSettleStatusList);
  fMasterBookingStatus->SetComboKey(kBookingStatusList);

  // What the user types in these calculated fields is written on at the post: typing marks the
  // row changed and runs the field-change rules.
  fExtraDesc->RecordModifiedOnChange = true;
  // Without the mark the post would not see a typed number, and the row would keep its old
  // booking's record id.
  fBookingNumber->RecordModifiedOnChange = true;
  // The six fields marked here are the ones the post tests and writes on to the customer. The two
  // lists must stay in step, or a typed value may not be noticed. Each person creates its fields
  // first, since they are used straight after.
  for (TCRMPerson* person : {fCRMParticipant.get(), fCRMPayer.get()}) {
    person->DoCreateFields();
    for (CrmPersonField id : {CrmPersonField::Name, CrmPersonField::Address1,
                              CrmPersonField::EMail, CrmPersonField::ZipCode,
                              CrmPersonField::Country, CrmPersonField::Phone}) {
      person->Field(id)->RecordModifiedOnChange = true;
    }
    person->Field(CrmPersonField::ZipCode)->Viewid = IDTABLEPOSTCODES;
    person->Field(CrmPersonField::Country)->Viewid = IDTABLECOUNTRY;
    person->SetActive(true);
  }
  for (TvqField* hidden :
       {row.NOTUSED(), row.PriceId(), row.ParticipantsType(), row.Text(), row.PaymentStatus()}) {
    NotVisible(hidden);
  }
  SetUpFieldsByBookingType();
}

// Runs last in DoCreateFields, because it replaces captions and needs the calculated members
// bound. It reads BookingType once, so the type has to be set before the fields are created. Types
// other than seminar and hotel keep the general set-up.
void TTableEMParticipants::SetUpFieldsByBookingType() {
  EMParticipantsObject& row = *Obj();
  if (BookingType == BT::_cbEMEtSeminar) {
    const Label labels[] = {{u"BookingName", u"Námskeið", 3030542},
                            {u"BookingNumber", u"Númer", 3031079},
                            {u"BookingStatus", u"Staða", 3030691}};
    for (const Label& label : labels) {
      vqFieldByName(label.field, true)->SetDisplayLabel(Catalogue(label.text, label.id));
    }
    NotVisible(row.IsPresent());
  } else if (BookingType == BT::_cbEMEtHotelBooking) {
    const Label labels[] = {{u"Resource", u"Herbergi", 3030414},
                            {u"IsPresent", u"Innskráður", 3030571},
                            {u"Participants", u"Númer", 3031922}};
    for (const Label& label : labels) {
      vqFieldByName(label.field, true)->SetDisplayLabel(Catalogue(label.text, label.id));
    }
    for (TvqField* hidden :
         {row.BookingStatus(), fCourseName, fCourseNumber, fSettleStatus, row.RelativeName(),
          row.RelativeSSNumber(), row.RelativeEmail(), row.RelativePhone(), row.Discount(),
          row.Price(), row.PaymentStatus()}) {
      NotVisible(hidden);
    }
  }
}

// Each look-up is made only when its field is active, so a calculated field that is not in use
// costs no search.
void TTableEMParticipants::DoOnCalcFields() {
  TBoundTable::DoOnCalcFields();
  EMParticipantsObject& row = *Obj();
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  CalcBookingFields();
  if (fSalesPersonName->Active()) {
    fSalesPersonName->SetAsString(company.SalesPersonName(row.SalesPerson()->GetAsString()));
  }
  if (fSettleStatus->Active()) {
    const String payer = row.PayerNumber()->GetAsString();
    // The payer settles for the participant when there is one: with payer 1200 and participant
    // 3400 the status is asked for 1200, and with a blank payer for 3400.
    const String party = OnlySpaces(payer) ? row.Participants()->GetAsString() : payer;
    fSettleStatus->SetAsInteger(static_cast<int32_t>(company.EMParticipantSettledType(
        row.EventBookingRecordId()->GetAsInteger(), party, row.RecordId()->GetAsInteger())));
  }
}

void TTableEMParticipants::CalcBookingFields() {
  bool wanted = false;
  for (TvqField* field : {fBookingNumber, fBookingName, fCourseName, fCourseNumber,
                          fBookingDateFrom, fBookingDateTo, fMasterBookingStatus}) {
    wanted = wanted || field->Active();
  }
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  const int32_t bookingId = Obj()->EventBookingRecordId()->GetAsInteger();
  // The existence check also positions the booking table that is read below, so it has to come
  // before the fields are fetched. When the booking is gone, this method assigns nothing.
  if (!wanted || !company.EMBookingExists(bookingId, false)) return;
  TvqTable& bookings = tables::EMBookingTable(company);
  const auto booking = [&](const char16_t* name) { return bookings.vqFieldByName(name, true); };
  // Copying as a variant lets one helper serve text, dates and the integer status without a detour
  // through text.
  const auto set = [](TvqField* field, TvqField* from) {
    if (field->Active()) field->SetAsVariant(from->GetAsVariant());
  };
  const String course = booking(u"Courses")->GetAsString();
  set(fBookingName, booking(u"Name"));
  set(fCourseNumber, booking(u"Courses"));
  set(fBookingDateFrom, booking(u"DateFrom"));
  set(fBookingDateTo, booking(u"DateTo"));
  set(fMasterBookingStatus, booking(u"Status"));
  if (fCourseName->Active() && company.EMCourseExists(course, false)) {
    fCourseName->SetAsString(company.EMCourseName(course));
  }
  const String room = Obj()->Resource()->GetAsString();
  // A room's own dates take the place of the booking's, so this must follow the general copy. In a
  // booking from the 1st to the 7th, a guest whose room is booked from the 3rd to the 5th shows
  // the 3rd and the 5th.
  if ((fBookingDateFrom->Active() || fBookingDateTo->Active()) && !OnlySpaces(room) &&
      company.EMResourceBookingExists(bookingId, room, false)) {
    TvqTable& rooms = tables::EMResourceBookingTable(company);
    fBookingDateFrom->SetAsVariant(rooms.vqFieldByName(u"DateFrom", true)->GetAsVariant());
    fBookingDateTo->SetAsVariant(rooms.vqFieldByName(u"DateTo", true)->GetAsVariant());
  }
}

// Tells which record carries the remarks memo: the participant's own row for free text and the
// own-remarks kinds, otherwise the record behind the looked-up person. The look-up and the post
// both ask here, so the memo is written where it is read. The person must already be looked up for
// the other kinds.
std::pair<int32_t, int32_t> TTableEMParticipants::RemarksOwner() {
  const int32_t kind = Obj()->ParticipantsType()->GetAsInteger();
  if (kind == kFreeText || kind == kOwnRemarks || kind == kOwnRemarksOld) {
    return {TableID(), Obj()->RecordId()->GetAsInteger()};
  }
  return {fCRMParticipant->TableID(), fCRMParticipant->RecordID()};
}

void TTableEMParticipants::DoLookupFields() {
  TBoundTable::DoLookupFields();
  EMParticipantsObject& row = *Obj();
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  const int32_t kind = row.ParticipantsType()->GetAsInteger();
  if (kind == kFreeText) {
    fCRMParticipant->DoOnLookupfields(kFreeText, row.Participants()->GetAsString(), String());
    const std::pair<CrmPersonField, TvqField*> own[] = {
        {CrmPersonField::Name, row.ParticipantName()},
        {CrmPersonField::EMail, row.ParticipantEmail()},
        {CrmPersonField::Country, row.ParticipantCountryCode()},
        {CrmPersonField::Phone, row.ParticipantPhone()}};
    // Free text has no customer row behind it, so the person fields are filled from the
    // participant's own columns. The change event is held back because DoFieldChange would
    // otherwise treat the name and country as typed and copy them back to the row.
    for (const auto& [id, field] : own) {
      AssignValueNoChangeEvent(fCRMParticipant->Field(id), Variant::Str(field->GetAsString()));
    }
  } else if (kind != kOwnRemarks && kind != kOwnRemarksOld) {
    fCRMParticipant->DoOnLookupfields(kind, row.Participants()->GetAsString(), String());
  }
  fCRMPayer->DoOnLookupfields(kCustomer, row.PayerNumber()->GetAsString(), String());
  if (fBookingNumber->Active()) {
    AssignValueNoChangeEvent(
        fBookingNumber,
        Variant::Str(company.EMGetBookingNumber(row.EventBookingRecordId()->GetAsInteger())));
    // The post takes a modified number as typed by the user and finds the booking's record id from
    // it again, so a number that was only shown must not count as modified.
    fBookingNumber->SetModified(false);
  }
  // This follows the person's look-up because RemarksOwner may answer with that person's table and
  // record. Clearing the mark afterwards keeps the post from writing back a memo that nobody
  // edited.
  if (fExtraDesc->Active()) {
    const auto [tableId, recordId] = RemarksOwner();
    AssignValueNoChangeEvent(
        fExtraDesc, Variant::Str(company.GetGeMemo(tableId, recordId, kRemarksMemo, kRemarksPage)));
    fExtraDesc->SetModified(false);
  }
}

void TTableEMParticipants::DoOnNewRecord() {
  TBoundTable::DoOnNewRecord();
  EMParticipantsObject& row = *Obj();
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  int32_t bookingId = 0;
  if (MasterTable() != nullptr) {
    bookingId = MasterTable()->vqFieldByName(u"RecordId")->GetAsInteger();
    row.EventBookingRecordId()->SetAsInteger(bookingId);
    // The booking's country is only a fallback; a code that the base class's defaults have already
    // filled in is kept.
    if (OnlySpaces(row.ParticipantCountryCode()->GetAsString())) {
      row.ParticipantCountryCode()->SetAsString(
          MasterTable()->vqFieldByName(u"CountryCode")->GetAsString());
    }
  }
  row.PayerType()->SetAsInteger(kParticipantPays);
  if (BookingType == BT::_cbEMEtSeminar) {
    row.ParticipantsType()->SetAsInteger(company.GetGeCtrlNumber(kCourseParticipantTypeSetting));
    row.SalesPerson()->SetAsString(company.GetGeCtrlString(kCourseSalesPersonSetting));
  } else {
    row.ParticipantsType()->SetAsInteger(kCustomer);
  }
  // Without a linked booking the id is still 0, and the count is asked for that id.
  const int32_t counted = company.EMBookGetParticipantsCount(bookingId);
  // The guest gets a running number after the default name: with two participants counted, the new
  // one ends in 3.
  if (BookingType == BT::_cbEMEtHotelBooking) {
    row.ParticipantName()->SetAsString(
        company.GetEMParticipantDefaultName(static_cast<int32_t>(BookingType)) + u" " +
        IntToStr(counted + 1));
  }
  if (MasterTable() == nullptr) return;
  const int32_t maximum = MasterTable()->vqFieldByName(u"MaxParticipants")->GetAsInteger();
  // A maximum of 0 means no limit. With a maximum of 10, the tenth participant finds 9 counted and
  // keeps its status, while the next finds 10 and goes on the waiting list. This is a first
  // proposal: an insert is tested again at the post, against the count taken then.
  if (maximum > 0 && counted >= maximum &&
      row.BookingStatus()->GetAsInteger() != kRegisteredNeverWaiting) {
    row.BookingStatus()->SetAsInteger(kWaiting);
  }
}

// Reads the field as it was before the edit by switching the table's state for the moment of the
// read. The value is taken into a local before the state is restored, since afterwards the field
// gives the new value again. When a room changes from 101 to 102, this returns 101 while the field
// itself reads 102, which is how the post knows which room to unlink.
Variant TTableEMParticipants::StoredValue(TvqField& field) {
  const TDataSetState saved = SetTempState(dsOldValue);
  const Variant value = field.GetAsVariant();
  RestoreState(saved);
  return value;
}

}  // namespace brennic
