/*
 * Implements the vehicle inspection tables: remark codes, inspection heads and their lines, plus
 * the vehicle columns that heads and appointments show. Long texts are not columns of the row;
 * they appear as lookup fields, are loaded from the company's memo store in DoLookupFields and are
 * written back in InternalPost when modified. Each post or delete that touches memos or lines runs
 * in one transaction with the row itself. Lines refer to remark codes by code, and the flags on a
 * code decide which values a line may hold.
 */
#include "tables/so/vehicle_check_tables.h"

#include "companydb/default_database.h"
#include "companydb/generated/so_tables.h"
#include "db/enum_values.h"
#include "db/field/field.h"
#include "db/table_class_registry.h"
#include "db/table_ids.h"
#include "db/table_open_procedures.h"
#include "db/transaction_scope.h"
#include "foundation/messages.h"
#include "platform/variant.h"
#include "tables/class_added_indexes.h"
#include "tables/company_table_setup.h"
#include "tables/so/vehicle_codes.h"
#include "tables/validation_messages.h"

namespace brennic {
namespace {

// PERSISTENT: the memo kinds of the rows.
constexpr int32_t kCodeCommentsMemo = 101;
// InternalDelete of the head searches this index with the head's record id alone, so the key has
// to begin with the head.
constexpr int32_t kVehicleCheckLinesByHead = 0;
// Serves as both a count and a position: nine indexes are numbered 0 to 8, so the one added in
// DoAfterOpen becomes number 9.
constexpr int32_t kHeadIndexCountBeforeVehicleIndex = 9;
constexpr int32_t kInspectionRemarkList = 1082;

constexpr int32_t kViewEmployees = 10250;
constexpr int32_t kViewCodes = 9016;

// Ties a lookup field to its stored memo: name finds the field, miscId finds the text.
struct MemoDef {
  const char16_t* name;
  const char16_t* label;
  int32_t labelId;
  int32_t miscId;
};
// Row i belongs to fMemos[i]. The last number is stored with the text, so changing it would cut
// existing memos off from their field. Number 101 is also used by the remark codes; the table id
// passed along with it keeps the two apart.
constexpr MemoDef kHeadMemos[TTableSOVehicleInspectionHead::kMemoCount] = {
    {u"InspectionMemo", u"Athugasemdir", 3050214, 101},
    {u"InspectionErrorText", u"Samþykktar villur úr skoðun", 3050215, 102},
    {u"InspectionSGSResultText", u"Svar frá samgöngustofu eftir að skoðun var send", 3054673, 103},
};
constexpr int32_t kHeadMemoSize = 10005;

// Here name is the column added to the showing table and vehicleField is the source field in the
// vehicle table. They can differ: VehicleColor is read from Color.
struct ColumnDef {
  const char16_t* name;
  const char16_t* label;
  int32_t labelId;
  int32_t size;
  const char16_t* vehicleField;
};
constexpr ColumnDef kVehicleColumns[TVehicleColumns::kCount] = {
    {u"VehicleType", u"Tegund / unditegund", 3049480, 61, u"VehicleType"},
    {u"VehicleCategory", u"Ökutækisflokkur", 3049481, 31, u"VehicleCategory"},
    {u"VehicleColor", u"Litur", 3049482, 21, u"Color"},
    {u"VehicleModelYear", u"Árgerð", 3049483, 5, u"ModelYear"},
};
constexpr const char16_t* kTypeNameField = u"SOVehicleInspectionTypes";

bool Inserting(const TvqTable& table) { return table.State() == dsInsert; }

}  // namespace

// --- remark codes ---

TTableSOVehicleInspectionCode::TTableSOVehicleInspectionCode()
    : TBoundTable(u"COMPANY", IDTABLESOVEHICLEINSPECTIONCODE) {}

void TTableSOVehicleInspectionCode::DoCreateFields() {
  TBoundTable::DoCreateFields();
  HideField(Obj()->Description());
  Obj()->ExceptionValue()->SetDisplayLabel(FormatCatalogMessage(u"X-merking", {}, 3049938));
  fPossibleComments = vqFieldByName(u"PossibleComments", true);
  // Makes an edit of the text count as a change of the record, although the text is not stored in
  // the row.
  fPossibleComments->RecordModifiedOnChange = true;
}

void TTableSOVehicleInspectionCode::DoCreateCalcFields() {
  TBoundTable::DoCreateCalcFields();
  AddLookupField(u"PossibleComments", FormatCatalogMessage(u"Forskráðar skýringar", {}, 3049384),
                 ftString, 2001, nullptr, false, 0, 0);
}

void TTableSOVehicleInspectionCode::DoOnNewRecord() {
  TBoundTable::DoOnNewRecord();
  // A new code permits all three values until the user switches some off; the Validate of the
  // inspection line reads these flags.
  for (TvqField* allowed : {Obj()->AllowValue1(), Obj()->AllowValue2(), Obj()->AllowValue3()}) {
    allowed->SetAsBoolean(true);
  }
}

void TTableSOVehicleInspectionCode::DoLookupFields() {
  TBoundTable::DoLookupFields();
  // Without an active field there is nowhere to show the text, so the memo is not read.
  if (fPossibleComments == nullptr || !fPossibleComments->Active()) return;
  fPossibleComments->SetAsString(DefaultDatabase(*this).GetGeMemo(
      TableID(), RecordId()->GetAsInteger(), kCodeCommentsMemo, so::kMemoPage));
  // Loading must not look like an edit, since InternalPost writes the memo whenever this field is
  // marked modified.
  fPossibleComments->SetModified(false);
}

void TTableSOVehicleInspectionCode::DoAfterEdit() {
  TBoundTable::DoAfterEdit();
  // Validate compares against this copy to tell a renamed code from one that was merely edited.
  fCodeAtEdit = Obj()->Code()->GetAsString();
}

// A changed text alone must still reach the memo: the buffer check would call the unchanged row
// a post with nothing to write, so it stays off for this post only.
void TTableSOVehicleInspectionCode::InternalPost() {
  const bool modified = fPossibleComments != nullptr && fPossibleComments->Modified();
  // Taken before the post, which may refresh the buffer and with it the field.
  const String text = modified ? fPossibleComments->GetAsString() : String();
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  const bool bufferCheck = SameBufferCheckOnEditPost;
  if (modified) SameBufferCheckOnEditPost = false;
  try {
    // Row and memo succeed or fail together. The record id is read after the base post, so that a
    // newly inserted row already has the id its memo is filed under.
    RunInTransaction(*Database(), [&] {
      TBoundTable::InternalPost();
      if (modified) {
        company.InsertUpdateGeMemo(TableID(), RecordId()->GetAsInteger(), kCodeCommentsMemo,
                                   so::kMemoPage, text, so::kMemoNoAction, Database());
      }
    });
  } catch (...) {
    // The switch belongs to the table object and outlives this call, so it is put back on failure
    // as well as on success.
    SameBufferCheckOnEditPost = bufferCheck;
    throw;
  }
  SameBufferCheckOnEditPost = bufferCheck;
}

void TTableSOVehicleInspectionCode::InternalDelete() {
  // Read while the row is still current; the memos are then deleted by this id ahead of the row.
  const int32_t recordId = RecordId()->GetAsInteger();
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  RunInTransaction(*Database(), [&] {
    company.DeleteGeMemo(TableID(), recordId, Database(), so::kAllMemos, so::kAllMemos);
    TBoundTable::InternalDelete();
  });
}

// A renamed code must not take another's: lines find their code by the code alone.
void TTableSOVehicleInspectionCode::Validate(StringList* /*warningMessage*/) {
  TValidationMessages messages(*this);
  TvqField* codeField = Obj()->Code();
  const String code = codeField->GetAsString();
  // Saving code 100 unchanged must not fail because 100 exists, as that is the row itself.
  // Changing it to 200 makes it a rename, and an existing 200 is then refused.
  const bool renamed = State() == dsEdit && code != fCodeAtEdit;
  if (OnlySpaces(code)) {
    messages.Fail(u"Nauðsynlegt að fylla út númer athugasemdar", 3049551, codeField);
  } else if ((Inserting(*this) || renamed) &&
             DefaultDatabase(*this).SOVehicleInspectionCodeExists(code)) {
    messages.Fail(u"Til er athugasemd með númerið %s", {FormatArg(code)}, 3049552, codeField);
  }
  messages.RaiseIfAny();
}

// --- the vehicle's columns ---

void TVehicleColumns::Create(TvqTable& table, int32_t typeNameLabelId) {
  for (const ColumnDef& column : kVehicleColumns) {
    table.AddLookupField(column.name, FormatCatalogMessage(column.label, {}, column.labelId),
                         ftString, column.size, nullptr, false, 0, 0);
  }
  table.AddLookupField(kTypeNameField,
                       FormatCatalogMessage(u"Tegund skoðunar", {}, typeNameLabelId), ftString, 51,
                       nullptr, false, 0, 0);
}

void TVehicleColumns::Bind(TvqTable& table) {
  // Position i matches kVehicleColumns[i], and Fill relies on that when it picks the source field.
  for (size_t i = 0; i < kCount; ++i) vehicle[i] = table.vqFieldByName(kVehicleColumns[i].name, true);
  typeName = table.vqFieldByName(kTypeNameField, true);
}

// Writes nothing when no column is active, the number is blank or the vehicle is unknown. The
// active check comes first, so a table that shows none of these columns costs no vehicle lookup.
void TVehicleColumns::Fill(TvqTable& table, const String& vehicleNumber) {
  bool anyActive = false;
  for (TvqField* column : vehicle) anyActive = anyActive || (column != nullptr && column->Active());
  if (!anyActive || OnlySpaces(vehicleNumber)) return;
  TvqDefaultDatabase& company = DefaultDatabase(table);
  if (!company.SOVehicleExists(vehicleNumber)) return;
  // No search is made on this table here: the values are those of the row that SOVehicleExists has
  // just found. A lookup of another vehicle between the two would show the wrong data.
  TvqTable& vehicles = tables::SOVehicleTable(company);
  for (size_t i = 0; i < kCount; ++i) {
    if (vehicle[i] == nullptr || !vehicle[i]->Active()) continue;
    vehicle[i]->SetAsString(vehicles.vqFieldByName(kVehicleColumns[i].vehicleField)->GetAsString());
  }
}

void TVehicleColumns::FillTypeName(TvqTable& table, int32_t typeRecordId) {
  if (typeName == nullptr || !typeName->Active()) return;
  typeName->SetAsString(DefaultDatabase(table).SOVehicleInspectionTypesName(typeRecordId));
  // The name is derived from the type's record id, so filling it must not count as a user's
  // change.
  typeName->SetModified(false);
}

// --- inspection heads ---

TTableSOVehicleInspectionHead::TTableSOVehicleInspectionHead() {
  SetUpCompanyTable(*this, IDTABLESOVEHICLEINSPECTIONHEAD);
}

const TableClassInfo* TTableSOVehicleInspectionHead::DetailTableClass() const {
  // The line class is found by its registered name, leading underscore included; renaming it there
  // without changing this string would break the link from head to lines.
  return FindTableClassByName(u"_TTableSOVehicleInspectionLine");
}

void TTableSOVehicleInspectionHead::DoCreateFields() {
  BaseHeadTable::DoCreateFields();
  // Sets up fObj, which the lines below and the later events use, so it has to come before them.
  BindRecordObject(*this, fObj);
  fObj->VehicleNumber()->Viewid = so::kViewVehicles;
  fObj->Station()->Viewid = so::kViewDimension1;
  fObj->InspectionEmployee()->Viewid = kViewEmployees;
  fObj->InspectionTypeRecordId()->Viewid = so::kViewInspectionTypes;
  HideField(fObj->InspectionType());
  fColumns.Bind(*this);
  for (size_t i = 0; i < kMemoCount; ++i) {
    fMemos[i] = vqFieldByName(kHeadMemos[i].name, true);
    fMemos[i]->RecordModifiedOnChange = true;
  }
}

void TTableSOVehicleInspectionHead::DoCreateCalcFields() {
  BaseHeadTable::DoCreateCalcFields();
  TVehicleColumns::Create(*this, 3049960);
  for (const MemoDef& memo : kHeadMemos) {
    AddLookupField(memo.name, FormatCatalogMessage(memo.label, {}, memo.labelId), ftString,
                   kHeadMemoSize, nullptr, false, 0, 0);
  }
}

// Inspections are looked up by vehicle and date; older files lack that index. A read-only open
// (the read test among them) leaves the file as it is.
void TTableSOVehicleInspectionHead::DoAfterOpen() {
  BaseHeadTable::DoAfterOpen();
  // The test is for exactly nine indexes: once the index is added the count is ten and later opens
  // skip this. An open during a transaction skips it too and leaves the work to a later open.
  if (IndexCount() != kHeadIndexCountBeforeVehicleIndex || Database()->TransactionActive() ||
      OpenMode() == omREADONLY) {
    return;
  }
  CreateIndex(InspectionsByVehicleIndex().fields, false, kHeadIndexCountBeforeVehicleIndex,
              true, true, false, false);
}

void TTableSOVehicleInspectionHead::DoOnNewRecord() {
  BaseHeadTable::DoOnNewRecord();
  fObj->StationType()->SetAsString(u"S");
}

void TTableSOVehicleInspectionHead::DoOnCalcFields() {
  BaseHeadTable::DoOnCalcFields();
  fColumns.Fill(*this, fObj->VehicleNumber()->GetAsString());
}

void TTableSOVehicleInspectionHead::DoLookupFields() {
  BaseHeadTable::DoLookupFields();
  fColumns.FillTypeName(*this, fObj->InspectionTypeRecordId()->GetAsInteger());
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  const int32_t recordId = RecordId()->GetAsInteger();
  for (size_t i = 0; i < kMemoCount; ++i) {
    // Each memo is read only if its own field is active, so a view without the long texts does not
    // fetch them.
    if (fMemos[i] == nullptr || !fMemos[i]->Active()) continue;
    fMemos[i]->SetAsString(
        company.GetGeMemo(TableID(), recordId, kHeadMemos[i].miscId, so::kMemoPage));
    fMemos[i]->SetModified(false);
  }
}

void TTableSOVehicleInspectionHead::InternalPost() {
  std::array<bool, kMemoCount> modified{};
  std::array<String, kMemoCount> texts;
  for (size_t i = 0; i < kMemoCount; ++i) {
    // The post reads the row back into the buffer: the texts are taken before it.
    modified[i] = fMemos[i] != nullptr && fMemos[i]->Modified();
    if (modified[i]) texts[i] = fMemos[i]->GetAsString();
  }
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  // The head and its changed texts are saved as one unit; if a memo write throws, the row must not
  // remain without it.
  RunInTransaction(*Database(), [&] {
    BaseHeadTable::InternalPost();
    const int32_t recordId = RecordId()->GetAsInteger();
    for (size_t i = 0; i < kMemoCount; ++i) {
      // Untouched texts are skipped, so a post that changes only other fields leaves the stored
      // memos alone.
      if (!modified[i]) continue;
      company.InsertUpdateGeMemo(TableID(), recordId, kHeadMemos[i].miscId, so::kMemoPage, texts[i],
                                 so::kMemoNoAction, Database());
    }
  });
}

void TTableSOVehicleInspectionHead::InternalDelete() {
  const int32_t recordId = RecordId()->GetAsInteger();
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  // Lines, file links and memos go before the head, all inside one transaction, so a failure
  // partway does not leave a head stripped of its parts or parts without a head.
  RunInTransaction(*Database(), [&] {
    company.TableDeleteTransactions(&NewTable<TTableSOVehicleInspectionLine>,
                                    kVehicleCheckLinesByHead, {Variant::Integer(recordId)});
    company.DeleteGeFileLink(TableID(), recordId, Database(), so::kAllMemos, so::kAllMemos);
    company.DeleteGeMemo(TableID(), recordId, Database(), so::kAllMemos, so::kAllMemos);
    BaseHeadTable::InternalDelete();
  });
}

bool TTableSOVehicleInspectionHead::CanDelete(String& errorText) {
  // A date of 0 means the inspection has not been sent; any other value blocks the delete.
  if (fObj->DateSentToEkju()->GetAsFloat() == 0) return true;
  errorText = FormatCatalogMessage(
      u"Þessa færslu er búið að senda til Ekju. Ekki má fella hana.", {}, 3050191);
  return false;
}

void TTableSOVehicleInspectionHead::Validate(StringList* /*warningMessage*/) {
  TValidationMessages messages(*this);
  TvqField* numberField = fObj->VehicleNumber();
  const String number = numberField->GetAsString();
  if (OnlySpaces(number)) {
    messages.Fail(u"Nauðsynlegt að fylla út skráningarnúmer ökutækis", 3049553, numberField);
  } else if (!DefaultDatabase(*this).SOVehicleExists(number)) {
    messages.Fail(u"Ökutæki með skráningarnúmerið %s er ekki til", {FormatArg(number)}, 3049554,
                  numberField);
  }
  messages.RaiseIfAny();
}

// --- inspection lines ---

TTableSOVehicleInspectionLine::TTableSOVehicleInspectionLine() {
  SetUpCompanyTable(*this, IDTABLESOVEHICLEINSPECTIONLINE);
  // The same index number that the head's delete uses to find its lines.
  SetSeqNumberIndexNumber(0);
}

void TTableSOVehicleInspectionLine::DoCreateFields() {
  BaseLineTable::DoCreateFields();
  BindRecordObject(*this, fObj);
  fObj->InspectionCode()->Viewid = kViewCodes;
  fObj->InspectionValue()->SetComboKey(kInspectionRemarkList);
}

void TTableSOVehicleInspectionLine::DoCreateCalcFields() {
  BaseLineTable::DoCreateCalcFields();
  AddLookupField(u"InspectionCodeDescription", FormatCatalogMessage(u"Lýsing", {}, 3049341),
                 ftString, 121, nullptr, false, 0, 0);
  // Like the description, the section is looked up from the remark code and not stored on the
  // line.
  AddLookupField(u"InspectionCodeSection", FormatCatalogMessage(u"Kafli", {}, 3053900), ftString,
                 13, nullptr, false, 0, 0);
}

// The calling thread's company database is the line table's own on every path here.
void TTableSOVehicleInspectionLine::DoLookupFields() {
  BaseLineTable::DoLookupFields();
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  const String code = fObj->InspectionCode()->GetAsString();
  TvqField* description = vqFieldByName(u"InspectionCodeDescription", true);
  TvqField* section = vqFieldByName(u"InspectionCodeSection", true);
  // Each text is looked up only when its column is active.
  if (description->Active()) description->SetAsString(company.SOVehicleInspectionCodeDescription(code));
  if (section->Active()) section->SetAsString(company.SOVehicleInspectionCodeSection(code));
}

void TTableSOVehicleInspectionLine::Validate(StringList* /*warningMessage*/) {
  TValidationMessages messages(*this);
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  TvqField* codeField = fObj->InspectionCode();
  const String code = codeField->GetAsString();
  // An unknown code ends the validation here, because the flags checked below are read from that
  // code's row.
  if (!company.SOVehicleInspectionCodeExists(code)) {
    messages.Fail(u"Númerið %s er ekki til", {FormatArg(code)}, 3049386, codeField);
    messages.RaiseIfAny();
    return;
  }
  struct ValueRule {
    int32_t value;
    const char16_t* flag;
    int32_t messageId;
  };
  // Pairs each restricted value with the flag that permits it and the message used when the flag
  // is off.
  static constexpr ValueRule kRules[] = {
      {1, u"AllowValue1", 3049387}, {2, u"AllowValue2", 3049388}, {3, u"AllowValue3", 3049389}};
  // Read without a search of its own, so it depends on SOVehicleInspectionCodeExists having just
  // placed the table on this code.
  TvqTable& codes = tables::SOVehicleInspectionCodeTable(company);
  const int32_t value = fObj->InspectionValue()->GetAsInteger();
  for (const ValueRule& rule : kRules) {
    // With value 2 the first and third rules are passed over and the second reads AllowValue2; if
    // that is false, message 3049388 is raised. A value outside 1 to 3 matches no rule and is
    // accepted.
    if (value != rule.value || codes.vqFieldByName(rule.flag)->GetAsBoolean()) continue;
    String valueText;
    // Turns the number into its text from the remark list, so the message shows the user the
    // choice and not the stored number.
    EnumValueText(kInspectionRemarkList, value, false, valueText, true);
    messages.Fail(u"%s er ekki löglegt gildi fyrir númerið %s",
                  {FormatArg(valueText), FormatArg(code)}, rule.messageId, fObj->InspectionValue());
  }
  messages.RaiseIfAny();
}

}  // namespace brennic
