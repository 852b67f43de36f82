// The record buffers of the dataset core and the field data in them.
//
// Record buffer: [0, R) the data record as stored (fixed part and variable tail), [R, R + C) the
// calculated area (per calculated field a presence byte, 1 = has a value, then its data), one
// bookmark-flag byte, the 16-bit tail length, and the 4-byte record position. R is
// fRecRecordSize, C the core's calculated-area size. A cleared calculated area reads as null.
#include <algorithm>
#include <cstring>

#include "db/database.h"
#include "db/database_error.h"
#include "db/enum_values.h"
#include "db/field/field.h"
#include "db/field/field_list.h"
#include "db/table/table.h"
#include "db/table/table_internal.h"
#include "foundation/icelandic_collation.h"
#include "foundation/messages.h"
#include "platform/string_list.h"

namespace brennic {

// The buffer starts zeroed, so the presence bytes of its calculated area are 0 and each calculated
// field reads as null until something writes it.
TRecordBuffer TvqTable::AllocRecordBuffer() {
  auto* buffer = new uint8_t[fDatasetRecordBufferSize];
  std::memset(buffer, 0, fDatasetRecordBufferSize);
  return buffer;
}

// Takes the pointer by reference and nulls it, so freeing the same variable twice does nothing the
// second time.
void TvqTable::FreeRecordBuffer(TRecordBuffer& buffer) {
  delete[] buffer;
  buffer = nullptr;
}

// Zeroes the data record and the 16-bit tail length only. The calculated area, bookmark flag and
// record position keep their old content, so a caller that reuses a buffer has to set those
// itself, as ReLoadRecord does.
void TvqTable::InternalInitRecord(TRecordBuffer buffer) {
  std::memset(buffer, 0, fRecRecordSize);
  buffer[fRecInfoOfs + 1] = buffer[fRecInfoOfs + 2] = 0;
}

int32_t TvqTable::GetRecordSize() const {
  if (fRecRecordSize == 0) {
    RaiseDatabaseError(u"Record size error in table \"%s\"", {DirectoryAndName()},
                       kErrInvalidRecSize);
  }
  return static_cast<int32_t>(fRecRecordSize);
}

TBookmarkFlag TvqTable::GetBookmarkFlag(TRecordBuffer buffer) const {
  return static_cast<TBookmarkFlag>(buffer[fRecInfoOfs]);
}

void TvqTable::SetBookmarkFlag(TRecordBuffer buffer, TBookmarkFlag flag) {
  buffer[fRecInfoOfs] = static_cast<uint8_t>(flag);
}

TBookmark TvqTable::GetBookmarkData(TRecordBuffer buffer) const {
  return Get32(buffer + fBookmarkOfs);
}

void TvqTable::SetBookmarkData(TRecordBuffer buffer, TBookmark bookmark) {
  Put32(buffer + fBookmarkOfs, bookmark);
}

void TvqTable::ClearBuffers() {
  DataSetCore::ClearBuffers();
  ResetReadAhead();
}

// Forgets the records read ahead. Direction 0 makes CurrentEntry count from the front again, and
// the cleared flag means that the read buffer no longer starts with a bare record.
void TvqTable::ResetReadAhead() {
  fFirstdbStatus = fLastdbStatus = fBufCount = fCurRecIndex = 0;
  fDirectionOfBuffer = 0;
  fRecordInReadBuffer = false;
}

[[noreturn]] void TvqTable::DataConvert() {
  RaiseDatabaseError(u"DataConvert", {}, kErrRangeError);
}

// --- the current record out of the read buffer ---

const uint8_t* TvqTable::CurrentEntry() const {
  // Entries read backwards are counted from the end of the buffer. With fBufCount 5 and
  // fCurRecIndex 0 the current entry is 4 in that direction and 0 in the other.
  const int32_t i = fDirectionOfBuffer ? fBufCount - fCurRecIndex - 1 : fCurRecIndex;
  // Two bytes precede the first entry and each entry has a 6-byte head. With fExtRetRecordSize
  // 100, entry 4 starts at 2 + 4 * 106 = 426.
  return fReadRecordBuffer.data() + 2 + static_cast<size_t>(i) * (fExtRetRecordSize + 6);
}

void TvqTable::CopyEntry(const uint8_t* entry, uint8_t* dest) const {
  const uint8_t* data = entry + 6;
  // Fields that are not active are absent from the entry, and an entry may be shorter than the
  // record. Zeroing first keeps old bytes of a reused buffer out of those places.
  std::memset(dest, 0, fRecRecordSize);
  if (fInternalFieldList->AllFieldsActive()) {
    std::memcpy(dest, data, std::min<uint32_t>(fExtRetRecordSize, fRecRecordSize));
    return;
  }
  // With some fields inactive the entry holds the active ones packed back to back, in the order of
  // the active list. Fields of 4 and 8 bytes lie at data + 0 and data + 4, and each is copied to
  // its own RecOffset in the record.
  for (int i = 0; i < fInternalFieldList->ActiveCount(); ++i) {
    const TvqField* f = fInternalFieldList->ActiveFields(i);
    std::memcpy(dest + f->RecOffset(), data, f->GetDataSize());
    data += f->GetDataSize();
  }
}

void TvqTable::CopyCurrentRecord(uint8_t* dest) const {
  // The read buffer has two layouts: a bare record at its start, or a block of entries from an
  // extended read. The flag is tested first because a single record can be in the buffer even when
  // the table uses extended reads.
  if (fRecordInReadBuffer || !UseExtendedReads()) {
    std::memcpy(dest, fReadRecordBuffer.data(), fRecRecordSize);
  } else {
    CopyEntry(CurrentEntry(), dest);
  }
}

void TvqTable::FillActiveRecord(TRecordBuffer buffer) {
  fActiveRecordGone = false;
  CopyCurrentRecord(buffer);
  SetBookmarkFlag(buffer, bfCurrent);
  Put16(buffer + fRecInfoOfs + 1, fMemoSize);
  SetBookmarkData(buffer, CurrentPosition());
  // Comes last because the calculated fields are worked out from the record data copied above.
  GetCalcFields(buffer);
}

// --- field data ---

bool TvqTable::GetFieldData(const TField* field, uint8_t* buffer) const {
  const uint8_t* source = State() == dsCalcFields ? CalcBuffer() : ActiveBuffer();
  if (!source) return false;
  // Only calculated fields carry a presence byte, so only they can report null here. A data field
  // returns true whenever there is a source buffer. Passing a null buffer asks for that answer
  // without copying.
  if (field->Calculated()) {
    const uint8_t* at = source + fCalcFieldsOfs + field->CalcOffset();
    const bool hasValue = at[0] == 1;
    if (hasValue && buffer) std::memcpy(buffer, at + 1, field->GetDataSize());
    return hasValue;
  }
  const auto* f = static_cast<const TvqField*>(field);
  if (!buffer) return true;
  // The old value comes from the read buffer, since the active buffer already holds the edits.
  if (State() == dsOldValue) {
    std::vector<uint8_t> old(fRecRecordSize, 0);
    CopyCurrentRecord(old.data());
    std::memcpy(buffer, old.data() + f->RecOffset(), f->GetDataSize());
    return true;
  }
  std::memcpy(buffer, source + f->RecOffset(), f->GetDataSize());
  return true;
}

bool TvqTable::GetFieldData(const TField* field, std::vector<uint8_t>& buffer) const {
  // A vector of the wrong size is left untouched and the call only tells whether the field has a
  // value.
  if (buffer.size() != static_cast<size_t>(field->GetDataSize())) return GetFieldData(field, nullptr);
  return GetFieldData(field, buffer.data());
}

void TvqTable::SetFieldData(TField* field, const std::vector<uint8_t>& buffer) {
  // A vector of the wrong size counts as no value and clears the field: a calculated field gets
  // presence byte 0, a data field gets zeros.
  const bool fits = buffer.size() == static_cast<size_t>(field->GetDataSize());
  SetFieldData(field, fits ? buffer.data() : nullptr);
}

void TvqTable::SetFieldData(TField* field, const uint8_t* buffer) {
  if (field->Calculated()) {
    uint8_t* target = nullptr;
    switch (State()) {
      // Calculated fields can be written without an edit, as they are not part of the stored
      // record. In an empty dataset there is no record to write to, so the call does nothing.
      case dsBrowse:
        if (BufferRecordCount() == 0) return;
        target = ActiveBuffer();
        break;
      case dsEdit:
      case dsInsert:
        target = ActiveBuffer();
        break;
      case dsCalcFields:
        target = CalcBuffer();
        break;
      default:
        RaiseDatabaseError(u"Dataset \"%s\" in invalid state, Field \"%s\"!",
                           {fTableName, field->FieldName()}, kErrInvalidDataset,
                           dynamic_cast<const TvqField*>(field));
    }
    uint8_t* at = target + fCalcFieldsOfs + field->CalcOffset();
    at[0] = buffer ? 1 : 0;
    if (buffer) std::memcpy(at + 1, buffer, field->GetDataSize());
    // A calculated field typed in an edit reports its change (its Modified mark, and the record's
    // when it marks the record modified on change), so that a text kept elsewhere is posted.
    if (fInernalState != dsInternalCalc && (State() == dsEdit || State() == dsInsert)) {
      if (auto* typed = dynamic_cast<TvqField*>(field)) typed->Change();
    }
    return;
  }
  auto* f = static_cast<TvqField*>(field);
  if (State() == dsCalcFields) {
    RaiseDatabaseError(u"Field not editing \"%s\"", {field->FieldName()}, kErrCalcField, f);
  }
  // Has to run before the bytes are written, because the check reads the old text through the
  // field.
  if (State() == dsEdit && field->ReadOnly()) CheckReadOnlyChange(*f, buffer);
  field->Validate();
  uint8_t* at = ActiveBuffer() + f->RecOffset();
  if (buffer) {
    std::memcpy(at, buffer, f->GetDataSize());
  } else {
    std::memset(at, 0, f->GetDataSize());
  }
  if (fInernalState != dsInternalCalc && State() != dsBrowse && State() != dsCalcFields) {
    DataEvent(deFieldChange, reinterpret_cast<intptr_t>(field));
    // The event ran the table's own change handling; the field's handler follows it, as it
    // does for a calculated field.
    field->TField::Change();
  }
}

void TvqTable::CheckReadOnlyChange(TvqField& field, const uint8_t* buffer) {
  std::vector<uint8_t> zeros;
  // No value is compared as zeros, the same bytes that SetFieldData would store for it.
  if (!buffer) {
    zeros.assign(field.GetDataSize(), 0);
    buffer = zeros.data();
  }
  const String newText = field.ValueTextOfBuffer(buffer);
  const String oldText = field.GetAsString();
  // Texts are compared, not bytes, so writing a value that shows the same text is accepted and the
  // edit goes on. A real difference cancels the whole edit before the exception is thrown.
  if (CompareTextIcelandic(newText, oldText) == 0) return;
  Cancel();
  const String message = FormatCatalogMessage(
      u"Ekki má breyta \"%s\"%sGildi fyrir: \"%s\"%sGildi eftir: \"%s\"",
      {field.DisplayLabel(), String(u"\n"), newText, String(u"\n"), oldText}, 3053043);
  throw EvqDatabaseError(message, &field, -1);
}

// --- new records ---

void TvqTable::DoOnNewRecord() {
  DataSetCore::DoOnNewRecord();
  fInDoOnNewRecord = 1;
  // Preset values go in after the core's handling and before OnDoOnNewRecord, so that handler sees
  // them and can replace them. The mandatory bit is off only while a value is set, then the saved
  // state is put back.
  if (fNewRecordValueSet) {
    for (int i = 0; i < fInternalFieldList->Count(); ++i) {
      TvqField& f = *fInternalFieldList->Fields(i);
      const Variant& value = f.NewRecordValue();
      if (value.IsEmptyOrNull()) continue;
      const TSystemFieldStateSet state = f.SystemState();
      const bool mandatory = state & SystemStateBit(sfsMandatory);
      if (mandatory) f.SetSystemState(state & ~SystemStateBit(sfsMandatory));
      f.SetAsVariant(value);
      if (mandatory) f.SetSystemState(state);
    }
  }
  if (OnDoOnNewRecord) OnDoOnNewRecord(*this);
}

void TvqTable::DoAfterInsert() {
  TvqDatabase* db = Database();
  // The default record is copied over the whole fixed part, so it is used only for tables without
  // a variable part and with a table ID. When OnInitRecord returns false, nothing is cleared
  // below.
  if (BoolProp(tbpUseDefaultRec) && !VarRec() && db && db->OnInitRecord && fTableID != 0 &&
      db->OnInitRecord(fTableID, static_cast<int32_t>(fRecRecordSize), ActiveBuffer())) {
    // The default record brings its own identity and key values. They are cleared so that the new
    // record does not repeat them, but the head ID is kept.
    ClearFixedFieldsBeforeInsert(false, false);
    GetCalcFields(ActiveBuffer());
    for (int k = 0; k < fIndexList->Count(); ++k) {
      if (fIndexList->IsDuplicate(k)) continue;
      TvqFieldList& key = fIndexList->Index(k);
      for (int i = 0; i < key.Count(); ++i) key.Fields(i)->ClearNoEvent();
    }
  }
  DataSetCore::DoAfterInsert();
  StateChanged();
}

void TvqTable::PostDataChange() {
  DataEvent(deDataSetChange, 0);
  CursorPosChanged();
}

// --- the current record again ---

void TvqTable::ReLoadRecord() {
  if (!fRecordInReadBuffer || fBufCount == 0 || !ActiveBuffer()) return;
  CheckBrowseMode();
  // Fetched after CheckBrowseMode, which may end a pending edit first.
  TRecordBuffer buffer = ActiveBuffer();
  InternalInitRecord(buffer);
  CopyCurrentRecord(buffer);
  SetBookmarkFlag(buffer, bfCurrent);
  Put16(buffer + fRecInfoOfs + 1, fMemoSize);
  SetBookmarkData(buffer, CurrentPosition());
  GetCalcFields(buffer);
  DataEvent(deRecordChange, 0);
  DoAfterScroll();
}

void TvqTable::ReLoadRecordAfterConflict() {
  // Copies the whole buffer, including calculated area, bookmark flag and position, because Cancel
  // discards the edits. They are laid over the buffer again once Edit has opened a new edit.
  const std::vector<uint8_t> edits(ActiveBuffer(), ActiveBuffer() + fDatasetRecordBufferSize);
  Cancel();
  Edit();
  std::memcpy(ActiveBuffer(), edits.data(), edits.size());
}

// The next read positions afresh (at a new range's start or end), whichever way it goes.
void TvqTable::ClearRecordBuffer() {
  fGetRecordCount = -1;
  CursorPosChanged();
  ClearBuffers();
  ClearActiveRecordBuffers();
  fFirstRead = true;
  fGeModeNext = fGeModePrior = false;
}

std::unique_ptr<StringList> TvqTable::ComboValues(const TvqField& field) const {
  if (field.ComboKey() == 0) return nullptr;
  auto values = std::make_unique<StringList>();
  const int32_t highest = EnumValueCount(field.ComboKey());
  // The highest value is included and each value adds a row even when its text is empty, so the
  // row index equals the enum value. A highest value of 3 gives rows 0 to 3.
  for (int32_t value = 0; value <= highest; ++value) {
    String text;
    EnumValueText(field.ComboKey(), value, false, text, true);
    values->Add(text);
  }
  return values;
}

void TvqTable::DoAfterScroll() {
  // DoOnNewRecord sets the counter to 1 and each scroll during the insert adds 1. A scroll in
  // another state sets it back to 0.
  fInDoOnNewRecord = State() == dsInsert ? fInDoOnNewRecord + 1 : 0;
  // Stands before the disable test, so the sequence value is remembered even when scroll handling
  // is switched off.
  if (State() == dsBrowse && fSeqNumberIndexNumer >= 0) RememberCurrSeqValue();
  if (BoolProp(tbpDisableDoAfterScroll)) return;
  DataSetCore::DoAfterScroll();
  // Drops modified marks left by the handlers that ran above. InternalAfterScroll comes later, so
  // a mark it sets remains.
  if (State() == dsBrowse) SetModified(false);
  if (InternalAfterScroll) InternalAfterScroll(*this);
}

void TvqTable::ClearFixedFieldsBeforeInsert(bool clearHeadId, bool makeDataChangeEvent) {
  if (State() != dsInsert) return;
  for (TvqField* f : {fRecordId, fLineCounter, fInUse, fInUseBy, fRecordCreator, fRecordCreated,
                      fRecordModifier, fRecordModified, clearHeadId ? fHeadId : nullptr,
                      fSequenceNumber, fLineType, fSumLineIdFrom, fSumLineIdTo, fFixedFiller}) {
    // Entries are null for fixed fields the table lacks and for a head ID that is to be kept.
    // Clearing is silent, and one record event at the end can stand for all of them.
    if (f) f->ClearNoEvent();
  }
  if (makeDataChangeEvent) DataEvent(deRecordChange, 0);
}

}  // namespace brennic
