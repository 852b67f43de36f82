// The validation messages every table class raises or collects, the mandatory-field check and the
// selection-text check. A database with OnShowValidateErrorEvent collects the messages of one
// validation into a single text, shows it once and ends the operation with a silent abort;
// without it (or with ShowDBError) the first broken rule raises error 10033.
#include "db/database.h"
#include "db/database_error.h"
#include "db/field/field.h"
#include "db/field/field_list.h"
#include "db/table/table.h"
#include "foundation/messages.h"
#include "platform/string_list.h"

namespace brennic {
namespace {

// The database's own default name: its company is then left out of the messages.
constexpr char16_t kDefaultDatabaseName[] = u"vqDatabase";

// How a field's value is read to decide whether it is missing; kNever marks types that have no
// such test.
enum class EmptyTest { kInteger, kLargeInt, kFloat, kText, kNever };

// Codes are grouped by the getter that reads them. A code missing from the list falls to kNever,
// so a mandatory field of that type is never reported as empty.
EmptyTest EmptyTestOf(int32_t code) {
  switch (code) {
    case 1000: case 1002: case 1003: case 1004: case 1006: case 1007: case 1008: case 1022:
    case 1036: case 1046:
      return EmptyTest::kInteger;
    case 1005:
      return EmptyTest::kLargeInt;
    case 1010: case 1011: case 1026: case 1040:
      return EmptyTest::kFloat;
    case 1016: case 1017: case 1018: case 1020: case 1024: case 1025: case 1030: case 1031:
    case 1032: case 1033: case 1037: case 1038: case 1039: case 1041: case 1042: case 1043:
    case 1044: case 1045: case 1047: case 1048: case 1049: case 1050: case 1051:
      return EmptyTest::kText;
    default:
      return EmptyTest::kNever;
  }
}

// Zero counts as missing for the three numeric kinds, so a mandatory number cannot be satisfied by
// entering 0.
bool MandatoryValueEmpty(const TvqField& field) {
  switch (EmptyTestOf(field.InternalDataType())) {
    case EmptyTest::kInteger: return field.GetAsInteger() == 0;
    case EmptyTest::kLargeInt: return field.GetAsLargeInt() == 0;
    case EmptyTest::kFloat: return field.GetAsFloat() == 0;
    case EmptyTest::kText: return field.GetAsString().empty();
    case EmptyTest::kNever: break;
  }
  return false;
}

bool CollectsMessages(const TvqDatabase* db, bool showDBError) {
  return db && db->OnShowValidateErrorEvent && !showDBError;
}

}  // namespace

// fValidating stays set after this returns; ThrowValidateMessageIfNeeded clears it once the rules
// have run.
void TvqTable::Validate(StringList* warningMessage) {
  fValidating = true;
  if (warningMessage) warningMessage->Clear();
}

// When collecting, the text grows by one line per broken rule: company "A", value "12" and message
// "M" give "A", a line break, then " [12] M" and a line break.
void TvqTable::ThrowOrAddValidateMessage(const String& messageStr, TvqField* field,
                                         String& toStoMessageStr) {
  String fieldPart;
  if (field) {
    String value = field->GetAsString();
    // An empty field shows the text of the field it links to, so the message still names a value.
    if (value.empty() && field->LinkToField) value = field->LinkToField->GetAsString();
    fieldPart = u" [" + value + u"] ";
  }
  TvqDatabase* db = Database();
  const String company =
      db && db->DatabaseName() != kDefaultDatabaseName ? db->Company() : String();
  if (!CollectsMessages(db, ShowDBError)) {
    // As an argument, not as the format: a value of the record may hold a "%".
    RaiseDatabaseError(u"%s", {company + u" - " + fieldPart + u" - " + messageStr},
                       kErrFieldValueInvalid, field);
  }
  // Only the first message puts the company on top; a text that already has content gets no
  // heading.
  if (toStoMessageStr.empty() && !company.empty()) toStoMessageStr = company + u"\n";
  toStoMessageStr += fieldPart + messageStr + u"\n";
}

// The flag is cleared before anything can raise or return. An OnThrowValidateMessage handler
// replaces all the reporting below, including the abort.
void TvqTable::ThrowValidateMessageIfNeeded(const String& messageStr, TvqField* field) {
  fValidating = false;
  if (messageStr.empty()) return;
  if (OnThrowValidateMessage) {
    OnThrowValidateMessage(*this, messageStr, field);
    return;
  }
  TvqDatabase* db = Database();
  if (!db || !db->OnShowValidateErrorEvent) {
    RaiseDatabaseError(u"%s", {messageStr}, kErrFieldValueInvalid, field);
  }
  db->OnShowValidateErrorEvent(this, messageStr);
  if (OnPostError) {
    const EvqDatabaseError error(messageStr, field, kErrFieldValueInvalid);
    // The action is not read back: whatever the handler chooses, Abort follows.
    TDataAction action = daAbort;
    OnPostError(*this, error, action);
  }
  Abort();
}

// Reaches only the fields owned at the time of the call, and switches on CheckMandatoryFields,
// which otherwise returns null at once.
void TvqTable::ConvertVariant() {
  CheckActive();
  fHasConvertVariant = true;
  for (auto& f : fOwnedFields) f->ConvertVariant = true;
}

// Returns the first empty mandatory field in list order, or null; raising is left to the caller.
// ValidateMandatoryField can exempt a field before its value is tested.
TvqField* TvqTable::CheckMandatoryFields() {
  if (!fHasConvertVariant || fMandatoryFieldsCount <= 0) return nullptr;
  for (int i = 0; i < fInternalFieldList->Count(); ++i) {
    TvqField* field = fInternalFieldList->Fields(i);
    if (!(field->SystemState() & SystemStateBit(sfsMandatory))) continue;
    if (ValidateMandatoryField(*field) && MandatoryValueEmpty(*field)) return field;
  }
  return nullptr;
}

String TvqTable::ValidateForSelection(TvqField& field, TvqField*& setFocusField) {
  setFocusField = nullptr;
  String result;
  // Only new records are checked, so editing a record that already holds such a text gives no
  // message here.
  if (State() != dsInsert) return result;
  const String text = field.GetAsString();
  // A single dot is allowed: "1.5" passes, "1..5" does not.
  const bool forbidden = text.find(u',') != String::npos || text.find(u"..") != String::npos ||
                         text.find(u'!') != String::npos;
  if (!forbidden) return result;
  result = field.DisplayLabel() + u" " +
           SafeFormat(u"má ekki innihalda táknin \",\" \"..\" eða \"!\"", {});
  // Set before the call below, which may raise, so the caller has the focus field either way.
  setFocusField = &field;
  const bool atOnce = !CollectsMessages(Database(), ShowDBError);
  // When collecting, result already holds the sentence, so an empty message is passed and only the
  // bracketed value and a line break are appended; passing the sentence would repeat it.
  ThrowOrAddValidateMessage(atOnce ? result : String(), &field, result);
  return result;
}

}  // namespace brennic
