/*
 * Keeps vehicles and licence-plate transactions together with values that lie outside their own
 * rows. Lookup fields carry those values: DoCreateCalcFields adds them by name, DoCreateFields
 * finds them by the same name, and DoLookupFields fills them from memos, a miscellaneous row or
 * group names. Filling clears the Modified flag, so at post time the flag marks what changed
 * since. InternalPost copies changed values first, posts the row, then stores the copies under its
 * record id, all in one transaction. Vehicles also have their number checked and lose their memos
 * and links on delete.
 */
#include "tables/so/vehicle_tables.h"

#include "companydb/default_database.h"
#include "companydb/generated/ge_tables.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "db/transaction_scope.h"
#include "foundation/messages.h"
#include "foundation/record_link_keys.h"
#include "platform/datetime.h"
#include "platform/numbers.h"
#include "records/definitions/generated/ge_records.h"
#include "tables/so/vehicle_codes.h"
#include "tables/validation_messages.h"

namespace brennic {
namespace {

// PERSISTENT: the memo kinds and the miscellaneous-value row the rows are stored under.
constexpr int32_t kVehicleCommentsMemo = 101;
constexpr int32_t kPlateMemoText = 100;
constexpr int32_t kPlateLinkedHead = 300;
// Together with the table id and the record id this finds a plate row's mileage, so reading and
// writing must use the same number.
constexpr int32_t kMilageSequence = 500;
constexpr int32_t kMemoTextSize = 2001;

constexpr int32_t kViewSalesPersons = 10251;
constexpr int32_t kViewGroups = 10336;
constexpr int32_t kGroupPlateNumbers = 56;
// This type and the next serve twice: as the sub-view of the code's field and as the group in
// which DoLookupFields finds the code's name. Both uses must stay in step.
constexpr int32_t kGroupPlateActions = 86;
constexpr int32_t kGroupPlateTypes = 87;
constexpr int32_t kNewPlateCount = 2;

void SetView(TvqField* field, int32_t view, int32_t subView) {
  field->Viewid = view;
  field->SubViewid = subView;
}

// The field's text, taken before the post reads the row back into the buffer.
struct PendingText {
  bool modified = false;
  String text;
};
// A missing or untouched field gives modified = false and an empty text, which tells the caller to
// write nothing. A field that was emptied gives modified = true with an empty text, so clearing a
// memo is passed on too.
PendingText TakePending(TvqField* field) {
  if (field == nullptr || !field->Modified()) return {};
  return {true, field->GetAsString()};
}

}  // namespace

// --- vehicles ---

TTableSOVehicle::TTableSOVehicle() : TBoundTable(u"COMPANY", IDTABLESOVEHICLE) {}

void TTableSOVehicle::DoCreateFields() {
  TBoundTable::DoCreateFields();
  SOVehicleObject& obj = *Obj();
  obj.VehicleCategory()->SetDisplayLabel(u"Ökutækisflokkur");
  for (TvqField* weight : {obj.ThingdEftirvHOH(), obj.ThingdEftirvOH(), obj.Capacity(),
                           obj.OwnWeight(), obj.AllowedTotalWeight(), obj.EnginePower()}) {
    weight->Decimals = 0;
  }
  SetView(obj.PlateInStorageLoaction(), so::kViewDimension1, 1);
  // The name must match the one given to AddLookupField in DoCreateCalcFields.
  fComments = vqFieldByName(u"Comments", true);
  fLastInspection = vqFieldByName(u"LastInspection", true);
}

void TTableSOVehicle::DoCreateCalcFields() {
  TBoundTable::DoCreateCalcFields();
  AddLookupField(u"Comments", FormatCatalogMessage(u"Skýringar", {}, 3049383), ftString,
                 kMemoTextSize, nullptr, false, 0, 0);
  AddLookupField(u"LastInspection", FormatCatalogMessage(u"Síðasta skoðun", {}, 3050386),
                 ftString, 11, nullptr, false, 0, 0);
}

void TTableSOVehicle::DoLookupFields() {
  TBoundTable::DoLookupFields();
  // An inactive field is left as it is, which also spares the memo read.
  if (fComments == nullptr || !fComments->Active()) return;
  fComments->SetAsString(DefaultDatabase(*this).GetGeMemo(TableID(), RecordId()->GetAsInteger(),
                                                          kVehicleCommentsMemo, so::kMemoPage));
  // Loading is not an edit. With the flag up, InternalPost would take the loaded text for a change
  // and write it back.
  fComments->SetModified(false);
}

void TTableSOVehicle::DoAfterEdit() {
  TBoundTable::DoAfterEdit();
  // Validate compares with this during an edit. An insert does not depend on it, because a new
  // number is looked up in any case.
  fNumberAtEdit = Obj()->VehicleNumber()->GetAsString();
}

void TTableSOVehicle::InternalPost() {
  const PendingText comments = TakePending(fComments);
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  // The row and its memo succeed or fail together. The record id is read only after the base post,
  // so the memo is stored under the id of the row as posted.
  RunInTransaction(*Database(), [&] {
    TBoundTable::InternalPost();
    if (comments.modified) {
      company.InsertUpdateGeMemo(TableID(), RecordId()->GetAsInteger(), kVehicleCommentsMemo,
                                 so::kMemoPage, comments.text, so::kMemoNoAction, Database());
    }
  });
}

void TTableSOVehicle::InternalDelete() {
  // The id and the number are taken while the row is still current: the memos are found by the
  // one, the links by a key built from the other.
  const int32_t recordId = RecordId()->GetAsInteger();
  const String linkKey = SoVehicleDebugText(Obj()->VehicleNumber()->GetAsString(), u'K', 0);
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  RunInTransaction(*Database(), [&] {
    // Given as both kind and page, kAllMemos covers every memo of the row, not just the comments.
    company.DeleteGeMemo(TableID(), recordId, Database(), so::kAllMemos, so::kAllMemos);
    company.ClearGeLinks(linkKey);
    TBoundTable::InternalDelete();
  });
}

// A new number, or a renamed one, must not be another vehicle's: inspections find a vehicle by
// its number alone.
void TTableSOVehicle::Validate(StringList* /*warningMessage*/) {
  TValidationMessages messages(*this);
  TvqField* numberField = Obj()->VehicleNumber();
  const String number = numberField->GetAsString();
  // Example: editing AB123 without touching its number gives renamed = false, which skips a lookup
  // that would find the vehicle itself. Changing the number to CD456 gives true, and validation
  // fails if CD456 is already registered.
  const bool renamed = State() == dsEdit && number != fNumberAtEdit;
  // Blank is tested first, so a blank number yields this one message and is not looked up.
  if (OnlySpaces(number)) {
    messages.Fail(u"Nauðsynlegt að fylla út skráningarnúmer ökutækis", 3049549, numberField);
  } else if ((State() == dsInsert || renamed) && DefaultDatabase(*this).SOVehicleExists(number)) {
    messages.Fail(u"Til er ökutæki með skráningarnúmerið %s", {FormatArg(number)}, 3049550,
                  numberField);
  }
  messages.RaiseIfAny();
}

// --- licence plates ---

TTableSoVehicleLicencePlates::TTableSoVehicleLicencePlates()
    : TBoundTable(u"COMPANY", IDTABLESOVEHICLELICENCEPLATES) {}

void TTableSoVehicleLicencePlates::DoCreateFields() {
  TBoundTable::DoCreateFields();
  SOVehicleLicencePlatesObject& obj = *Obj();
  SetView(obj.ItemCode(), so::kViewItems, 0);
  SetView(obj.Location(), so::kViewDimension1, 1);
  SetView(obj.SalesPerson(), kViewSalesPersons, 0);
  SetView(obj.NumberCode(), kViewGroups, kGroupPlateNumbers);
  SetView(obj.NumberCode2(), kViewGroups, kGroupPlateNumbers);
  SetView(obj.PlateType(), kViewGroups, kGroupPlateTypes);
  SetView(obj.PlateType2(), kViewGroups, kGroupPlateTypes);
  SetView(obj.ActionCode(), kViewGroups, kGroupPlateActions);
  obj.NotUpdatedToEkja()->SetDisplayLabel(
      FormatCatalogMessage(u"Búið að senda til samgöngustofu", {}, 3054940));
  fMemoText = vqFieldByName(u"MemoText", true);
  fLinkedSOHead = vqFieldByName(u"LinkedSOHead", true);
  fMilageStatus = vqFieldByName(u"MilageStatus", true);
  fActionDescription = vqFieldByName(u"ActionDescription", true);
  fPlateTypeDescription = vqFieldByName(u"PlateTypeDescription", true);
  fPlateType2Description = vqFieldByName(u"PlateType2Description", true);
  // These three are written away by InternalPost, outside the plate row itself. The three
  // descriptions are display only and so are left out.
  for (TvqField* stored : {fMemoText, fLinkedSOHead, fMilageStatus}) {
    stored->RecordModifiedOnChange = true;
  }
  // The fill step in DoLookupFields passes over inactive fields, so the mileage has to be active
  // to be loaded.
  fMilageStatus->SetActive(true);
}

void TTableSoVehicleLicencePlates::DoCreateCalcFields() {
  TBoundTable::DoCreateCalcFields();
  AddLookupField(u"MemoText", FormatCatalogMessage(u"Texti með línu", {}, 3050450), ftString,
                 kMemoTextSize, nullptr, false, 0, 0);
  AddLookupField(u"LinkedSOHead", FormatCatalogMessage(u"Sölureikningur HeadID", {}, 3054674),
                 ftString, 12, nullptr, false, 0, 0);
  AddLookupField(u"MilageStatus", u"Staða mælis", ftInteger, 4, nullptr, false, 0, 0);
  AddLookupField(u"ActionDescription", FormatCatalogMessage(u"Aðgerð lýsing", {}, 3054941),
                 ftString, 31, nullptr, false, 0, 0);
  AddLookupField(u"PlateTypeDescription",
                 FormatCatalogMessage(u"Tegund plötu lýsing", {}, 3054942), ftString, 31, nullptr,
                 false, 0, 0);
  AddLookupField(u"PlateType2Description",
                 FormatCatalogMessage(u"Tegund plötu 2 lýsing", {}, 3054943), ftString, 31,
                 nullptr, false, 0, 0);
}

void TTableSoVehicleLicencePlates::DoOnNewRecord() {
  TBoundTable::DoOnNewRecord();
  Obj()->TransactionDate()->SetAsDateTime(CurrentClock().NowLocal());
  Obj()->PlateCount()->SetAsInteger(kNewPlateCount);
}

void TTableSoVehicleLicencePlates::DoLookupFields() {
  TBoundTable::DoLookupFields();
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  const int32_t recordId = RecordId()->GetAsInteger();
  // Takes the value as a callable, so an inactive or missing field costs no database read.
  // Clearing Modified afterwards keeps InternalPost from storing what was merely loaded.
  auto fill = [](TvqField* field, auto&& value) {
    if (field == nullptr || !field->Active()) return;
    field->SetAsString(value());
    field->SetModified(false);
  };
  fill(fMemoText,
       [&] { return company.GetGeMemo(TableID(), recordId, kPlateMemoText, so::kMemoPage); });
  fill(fLinkedSOHead,
       [&] { return company.GetGeMemo(TableID(), recordId, kPlateLinkedHead, so::kMemoPage); });
  // The existence check leaves the shared miscellaneous table on the row it found, and the value
  // is read from there, so nothing may move that table in between. Without a stored row the
  // mileage shows as 0. It goes through text because fill sets every field as a string.
  fill(fMilageStatus, [&] {
    const bool stored = company.GeMiscRecordExists(TableID(), recordId, kMilageSequence, false);
    return IntToStr(stored ? tables::GeMiscTable(company).vqFieldByName(u"TheInteger")->GetAsInteger()
                           : 0);
  });
  // The code is turned into a number for the lookup: action code "12" asks for group 86, value 12.
  // An empty or non-numeric code becomes 0.
  auto groupName = [&](int32_t groupType, TvqField* code) {
    return company.GeGroupsNameByTala1Tala2(groupType, StrToFloatDef(code->GetAsString(), 0), 0);
  };
  fill(fActionDescription, [&] { return groupName(kGroupPlateActions, Obj()->ActionCode()); });
  fill(fPlateTypeDescription, [&] { return groupName(kGroupPlateTypes, Obj()->PlateType()); });
  fill(fPlateType2Description, [&] { return groupName(kGroupPlateTypes, Obj()->PlateType2()); });
}

void TTableSoVehicleLicencePlates::InternalPost() {
  // All three values must be taken before the base post, which reads the row back and would lose
  // the edits. The mileage is copied by hand below because it is a number, not a text.
  const PendingText memo = TakePending(fMemoText);
  const PendingText linkedHead = TakePending(fLinkedSOHead);
  const bool milageModified = fMilageStatus != nullptr && fMilageStatus->Modified();
  const int32_t milage = milageModified ? fMilageStatus->GetAsInteger() : 0;
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  RunInTransaction(*Database(), [&] {
    TBoundTable::InternalPost();
    const int32_t recordId = RecordId()->GetAsInteger();
    if (memo.modified) {
      company.InsertUpdateGeMemo(TableID(), recordId, kPlateMemoText, so::kMemoPage, memo.text,
                                 so::kMemoNoAction, Database());
    }
    if (linkedHead.modified) {
      company.InsertUpdateGeMemo(TableID(), recordId, kPlateLinkedHead, so::kMemoPage,
                                 linkedHead.text, so::kMemoNoAction, Database());
    }
    if (milageModified) WriteMilage(recordId, milage);
  });
}

// Updates the plate's mileage row or creates it if there is none. It is called inside
// InternalPost's transaction with the id of the posted row.
void TTableSoVehicleLicencePlates::WriteMilage(int32_t recordId, int32_t milage) {
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  if (company.GeMiscRecordExists(TableID(), recordId, kMilageSequence, false)) {
    // The check above has placed this shared table on the row to change, so it can be edited
    // without another search.
    TvqTable& misc = tables::GeMiscTable(company);
    misc.Edit();
    try {
      misc.vqFieldByName(u"TheInteger")->SetAsInteger(milage);
      misc.Post();
    } catch (...) {
      // Takes the shared table out of edit mode before the error goes on. Rethrowing matters:
      // InternalPost's transaction must learn that the mileage was not written.
      misc.Cancel();
      throw;
    }
    return;
  }
  // The first three values are the key that GeMiscRecordExists searches by; if one differed, the
  // next load would not find the row and would show 0.
  GEMiscObject row;
  row.CreateFields(&company);
  row.TableId()->SetAsInteger(TableID());
  row.HeadRecordId()->SetAsInteger(recordId);
  row.SequenceNumber()->SetAsInteger(kMilageSequence);
  row.TheInteger()->SetAsInteger(milage);
  company.CreateGeMiscRecord(row);
}

}  // namespace brennic
