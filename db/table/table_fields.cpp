// The table's special fields (found by name after each field build) and its field access.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <utility>

#include "db/database_error.h"
#include "db/field/field.h"
#include "db/field/field_list.h"
#include "db/table/table.h"
#include "db/table_open_procedures.h"
#include "foundation/icelandic_collation.h"

namespace brennic {

namespace {

// A field found by name after the build, with its built-in label (none when null).
struct SpecialField {
  // Address of the table's own member pointer, so that one loop can fill members of different
  // names.
  TvqField** field;
  const char16_t* name;
  const char16_t* label;
  int32_t id;
};

// The set of a name among the recent names' pairs of entries: its length and three of its units
// mixed, which tells apart the names a table is asked for at the cost of a few instructions (a
// hash of every unit would cost as much as the search it saves).
constexpr int kRecentFieldNameSetBits = 5;
// Mixes the length and the first, middle and last units, 16 bits each: "InUse" gives 5, 'I', 'U'
// and 'e'. Names alike in these share a set, which costs only a further compare, as SpeltAsKept
// decides the match.
size_t RecentFieldNameSet(std::u16string_view name) {
  // front() and back() are undefined on an empty name.
  if (name.empty()) return 0;
  const uint64_t key =
      static_cast<uint64_t>(name.size()) | static_cast<uint64_t>(name.front()) << 16 |
      static_cast<uint64_t>(name[name.size() / 2]) << 32 | static_cast<uint64_t>(name.back()) << 48;
  // The top 5 bits of the product give a set from 0 to 31.
  return static_cast<size_t>((key * 0x9E3779B97F4A7C15ull) >> (64 - kRecentFieldNameSetBits));
}

// A name spelt exactly as kept: its units compared as bytes, which the library does many at a
// time where a compare of char16_t goes unit by unit.
bool SpeltAsKept(const String& kept, std::u16string_view name) {
  // The sizes are compared first, so that memcmp reads no further than either name reaches.
  return kept.size() == name.size() &&
         std::memcmp(kept.data(), name.data(), name.size() * sizeof(char16_t)) == 0;
}

}  // namespace

bool IsNotRecordIdName(const String& name) { return CompareTextIcelandic(name, u"RecordId") != 0; }

// The pointers own nothing. After a new field build, a name that is no longer found must leave
// null here and not a pointer into the former build.
void TvqTable::ResetSpecialFields() {
  for (TvqField** f :
       {&fRecordId, &fLineCounter, &fInUse, &fInUseBy, &fRecordCreator, &fRecordCreated,
        &fRecordModifier, &fRecordModified, &fHeadId, &fSequenceNumber, &fLineType,
        &fSumLineIdFrom, &fSumLineIdTo, &fFixedFiller, &fLineNextSeqNumber_,
        &fLineFixedSeqNumber_, &fFixedFillerFlags_, &fMemoField, &fBlobSize, &fBlobOffset,
        &fBookmarkField, &fTableIdField, &fBalanceYear, &fBalanceMonth, &fBalYear, &fBalMonth,
        &fYearYear, &fYearMonth, &fYearWeek, &fADate}) {
    *f = nullptr;
  }
}

void TvqTable::BindSpecialFields() {
  // Must come first: BindMemoField returns early for a table without a variable tail and relies on
  // its three pointers being null by then.
  ResetSpecialFields();
  BindCalculatedSpecialFields();
  const SpecialField data[] = {
      {&fRecordId, u"RecordId", u"Auðkenni", 3054682},
      {&fLineCounter, u"LineCounter", nullptr, 0},
      {&fInUse, u"InUse", nullptr, 0},
      {&fInUseBy, u"InUseBy", nullptr, 0},
      {&fRecordCreator, u"RecordCreator", u"Stofnað af", 3054683},
      {&fRecordModifier, u"RecordModifier", u"Breytt af", 3054684},
      {&fRecordCreated, u"RecordCreated", u"Stofndagur", 3054685},
      {&fRecordModified, u"RecordModified", u"Breytt dags.", 3054686},
      {&fHeadId, u"HeadId", u"Auðkenni (headid)", 3054687},
      {&fSequenceNumber, u"SequenceNumber", u"Raðnúmer (seq)", 3054688},
      {&fLineType, u"LineType", nullptr, 0},
      {&fSumLineIdFrom, u"SumLineIdFrom", nullptr, 0},
      {&fSumLineIdTo, u"SumLineIdTo", nullptr, 0},
      {&fFixedFiller, u"FixedFiller", nullptr, 0},
  };
  for (const SpecialField& d : data) {
    *d.field = fInternalFieldList->FindField(d.name);
    if (*d.field && d.label) (*d.field)->SetDisplayLabel(TranslateTableText(d.label, d.id));
  }
  // ExtendedTermDataType compares code 1000 as an integer.
  if (fInUse) fInUse->SetInternalDataType(1000);
  // RecId stands in for the sequence number only where the table has a HeadId. It is found after
  // the loop, so it gets no label here.
  if (!fSequenceNumber && fHeadId) fSequenceNumber = fInternalFieldList->FindField(u"RecId");
  BindMemoField();
}

void TvqTable::BindCalculatedSpecialFields() {
  const SpecialField calculated[] = {
      {&fYearYear, u"YearYear", u"Ár", 3027591},
      {&fYearMonth, u"YearMonth", u"Ár/mán.", 3021422},
      {&fYearWeek, u"YearWeek", u"Ár/vika", 3021425},
      {&fADate, u"ADate", u"Dagur", 3021426},
      {&fTableIdField, u"TableIdField", nullptr, 0},
      {&fBookmarkField, u"Bookmark", nullptr, 0},
      {&fBalanceYear, u"Balanceyear", u"Staða", 3021418},
      {&fBalanceMonth, u"Balancemonth", u"Jöfnuður mánaðar", 3021419},
      {&fBalYear, u"Bal_year", u"Ár/staða", 3021420},
      {&fBalMonth, u"Bal_month", u"Mánuður/staða", 3021421},
      {&fLineNextSeqNumber_, u"LineNextSeqNumber_", nullptr, 0},
      {&fLineFixedSeqNumber_, u"LineFixedSeqNumber_", nullptr, 0},
      {&fFixedFillerFlags_, u"FixedFillerFlags_", nullptr, 0},
  };
  // FindField may return a data field or one that is no TvqField. The cast and the Calculated()
  // test turn both into null, so a stored column named ADate is not taken for the calculated one.
  for (const SpecialField& c : calculated) {
    *c.field = dynamic_cast<TvqField*>(FindField(c.name));
    if (*c.field && !(*c.field)->Calculated()) *c.field = nullptr;
    if (*c.field && c.label) (*c.field)->SetDisplayLabel(TranslateTableText(c.label, c.id));
  }
  if (fTableIdField) fTableIdField->SetViewHidden(true);
  if (fBalMonth) fBalMonth->IsMonthfield = true;
  for (TvqField* sum : {fBalanceYear, fBalanceMonth}) {
    // An assignment, so it replaces whatever options the field had.
    if (sum) sum->FieldOptions = foSumKindNone;
  }
  HideField(fLineNextSeqNumber_);
  HideField(fLineFixedSeqNumber_);
  HideField(fFixedFillerFlags_);
}

// A table with a variable tail must have TheMemo, and the binding raises without it. BlobSize and
// BlobOffset may be missing and then stay null.
void TvqTable::BindMemoField() {
  if (!VarRec()) return;
  fMemoField = fInternalFieldList->FindField(u"TheMemo");
  if (!fMemoField) {
    RaiseDatabaseError(u"No memofield in vartail table \"%s\"", {fTableName}, kErrMemoField);
  }
  fMemoField->SetDisplayLabel(TranslateTableText(u"Texti", 3021428));
  fBlobSize = fInternalFieldList->FindField(u"BlobSize");
  fBlobOffset = fInternalFieldList->FindField(u"BlobOffset");
}

// The four date parts count only when all are bound. The check raises before fADateField changes,
// so a refused call leaves the table as it was. With the parts present, a null value hides them
// and any other shows them.
void TvqTable::SetADateField(TvqField* value) {
  const bool hasParts = fYearYear && fYearMonth && fYearWeek && fADate;
  if (hasParts && !fYearMonthFields) {
    RaiseDatabaseError(u"YearMonthFields must be set in table \"%s\"", {DirectoryAndName()},
                       kErrFieldValueInvalid);
  }
  fADateField = value;
  if (!hasParts) return;
  for (TvqField* f : {fYearYear, fYearMonth, fYearWeek, fADate}) f->SetVisible(value != nullptr);
}

// --- access ---

int TvqTable::vqFieldCount() const { return fInternalFieldList->Count(); }
TvqField* TvqTable::vqFields(int index) const { return fInternalFieldList->Fields(index); }
// Gives null for an unknown name, where vqFieldByName raises for an unknown data field.
TvqField* TvqTable::vqFindField(std::u16string_view name) const {
  return fInternalFieldList->FindField(name);
}

// Looks among the recent names, then the data fields, then the made fields, and last asks
// FieldByName. A data field therefore wins over a calculated field of the same name.
TvqField* TvqTable::vqFieldByName(std::u16string_view name, bool searchForCalcField) const {
  // Two entries per set, the later found first: names that share a set (a sales line's shown
  // values ask for dozens each record) take turns instead of putting each other out.
  static_assert(std::tuple_size_v<decltype(fRecentFieldNames)> == 2 << kRecentFieldNameSetBits);
  RecentFieldName* const set = &fRecentFieldNames[2 * RecentFieldNameSet(name)];
  for (int way = 0; way < 2; ++way) {
    const RecentFieldName& recent = set[way];
    // The generation is tested before the name is read, because an entry of an older generation
    // may point to a name that is gone. A calculated field is passed over when the caller wants
    // data fields only, so that such a call still ends in the raise below.
    if (recent.generation == fFieldNamesGeneration && (recent.dataField || searchForCalcField) &&
        SpeltAsKept(*recent.name, name)) {
      // After the swap, "recent" refers to the other entry, so the result is taken from set[0].
      if (way == 1) std::swap(set[0], set[1]);
      return set[0].field;
    }
  }
  // Keeps the address of the container's own key, not a copy, so any change of the names must
  // change fFieldNamesGeneration. The older entry drops out: with B and A in a set, asking for A
  // makes it A and B, and a new C then leaves C and A.
  const auto remember = [&](const String& keptName, TvqField* field, bool dataField) {
    set[1] = set[0];
    set[0] = {&keptName, field, fFieldNamesGeneration, dataField};
    return field;
  };
  if (const auto* data = fInternalFieldList->FindEntry(name)) {
    return remember(data->first, data->second, true);
  }
  if (!searchForCalcField) return fInternalFieldList->FieldByName(name, true);  // raises
  if (const auto made = fMadeFieldNames.find(name); made != fMadeFieldNames.end()) {
    // Kept only while the data fields have no field of the name: any change of them forgets it.
    return remember(made->first, made->second, false);
  }
  // A field found only here is not remembered. The result is null if it is no TvqField.
  return dynamic_cast<TvqField*>(FieldByName(String(name)));
}

// The field's own number when it has one (-1 means none), else its position among Fields. Gives -1
// for a field that is not in the table.
int32_t TvqTable::FieldNumber(const TField* field) const {
  if (const auto* f = dynamic_cast<const TvqField*>(field); f && f->InternalFieldNumber() != -1) {
    return f->InternalFieldNumber();
  }
  for (int i = 0; i < FieldCount(); ++i) {
    if (Fields(i) == field) return i;
  }
  return -1;
}

// The first data field that starts at the offset, or null. AddFilterCondition uses it to match
// another table object's field to this table's own.
TvqField* TvqTable::FieldByRecordOffset(int32_t offset) const {
  for (int i = 0; i < fInternalFieldList->Count(); ++i) {
    if (fInternalFieldList->Fields(i)->RecOffset() == offset) return fInternalFieldList->Fields(i);
  }
  return nullptr;
}

void TvqTable::ActivateAllFields() {
  for (auto& f : fOwnedFields) f->SetActive(true);
}

void TvqTable::ActivateAllCalcFields(bool justModifiable, bool doActivate) {
  // Counts on fOwnedFields holding the data fields first: with 12 data fields and 15 owned,
  // indexes 12 to 14 are handled.
  for (size_t i = static_cast<size_t>(vqFieldCount()); i < fOwnedFields.size(); ++i) {
    TvqField& f = *fOwnedFields[i];
    if (!justModifiable || f.RecordModifiedOnChange) f.SetActive(doActivate);
  }
}

void TvqTable::SetFieldsReadOnly(bool onOff) {
  for (auto& f : fOwnedFields) f->SetReadOnly(onOff);
}

String TvqTable::ToString() const {
  String text = u"TableName:" + fTableName;
  const struct {
    const TvqField* field;
    const char16_t* label;
  } parts[] = {{fRecordId, u", RecordId:"}, {fHeadId, u", HeadId:"},
               {fSequenceNumber, u", SequanceNumber:"}};
  for (const auto& p : parts) {
    // An unbound or inactive field is left out along with its label.
    if (p.field && p.field->Active()) text += p.label + p.field->GetText(false);
  }
  return text;
}

// --- FieldTable ---

uint16_t TvqTable::VariableTailLength() const {
  if (!ActiveBuffer()) return 0;
  // Low byte first, just after the first byte of the record information: 0x2C and 0x01 read as
  // 300.
  return static_cast<uint16_t>(ActiveBuffer()[fRecInfoOfs + 1] | (ActiveBuffer()[fRecInfoOfs + 2] << 8));
}

// Writes the two bytes VariableTailLength reads. Without an active buffer nothing is stored.
void TvqTable::SetVariableTailLength(uint16_t length) {
  if (!ActiveBuffer()) return;
  ActiveBuffer()[fRecInfoOfs + 1] = static_cast<uint8_t>(length);
  ActiveBuffer()[fRecInfoOfs + 2] = static_cast<uint8_t>(length >> 8);
}

void TvqTable::DecMandatoryCount() {
  // Stops at zero, so a surplus call cannot make the count negative.
  if (fMandatoryFieldsCount > 0) --fMandatoryFieldsCount;
}

void TvqTable::NotifyFieldChange(TvqField& field) { DoFieldChange(field); }

TDataSetState TvqTable::SetFieldTableTempState(TDataSetState state) {
  return SetTempState(state);
}

// Both arguments are ignored: the table responds in the same way whichever field is activated.
void TvqTable::FieldActivation(TvqField&, bool&) { DoFieldActivate(); }

}  // namespace brennic
