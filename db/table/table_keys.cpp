// Indexes and key fields of a table, and the searches by key.
//
// fIndexList: per key number the table fields of its segments and the key's flags. fSetKeyList:
// one buffer field per segment of the current index ("Key<n>_<name>"); BuildKeyBuffer packs their
// values into fKeyBuffer, the key of every record-manager call.
#include <algorithm>

#include "db/database_error.h"
#include "db/field/field.h"
#include "db/field/field_list.h"
#include "db/field_padding.h"
#include "db/table/table.h"
#include "db/table/table_internal.h"
#include "engine/engine_codes.h"
#include "foundation/icelandic_collation.h"
#include "platform/numbers.h"

namespace brennic {

TvqField* MakeBufferField(TvqField& source, const String& name, TvqInternalFieldKind kind) {
  auto* holder = new TvqField();
  source.AssignProperties(*holder);
  holder->SetFieldName(name);
  holder->SetInternalDataType(source.InternalDataType());
  holder->SetFieldType(source.DataType());
  holder->SetSize(source.GetSize());
  holder->SetDisplayLabel(source.DisplayLabel());
  holder->IsPartOfIndex = false;
  holder->KeyOrRange = true;
  holder->CompareField = &source;
  holder->MakeHolder(kind, source.GetDataSize());
  return holder;
}

namespace {

// A bound opened before its segment was known to be descending is opened again at its own end.
void MarkRangeSegment(TvqFieldList& bounds, int segment, bool descending, bool end) {
  if (segment >= bounds.Count()) return;
  TvqField& bound = *bounds.Fields(segment);
  if (bound.KeyDescending == descending) return;
  bound.KeyDescending = descending;
  end ? SetFieldHighValue(bound) : SetFieldLowValue(bound);
}

}  // namespace

void TvqTable::BuildIndexAndKeyFields(bool rebuild) {
  fSetKeyList->Clear();
  SetBoolProp(tbpHasACS, false);
  if (rebuild) {
    fIndexList->Clear();
    fIndexList->AddIndex();
  }
  const int keyCount = fStatData[4];
  bool currentFound = false;
  int rangeMatched = 0;
  bool rangeDiverged = false;
  size_t at = kStatSegmentsAt;
  for (int k = 0, segments = 0; k < keyCount && segments < engine::kMaxSegments; ++segments) {
    const uint16_t position = Get16(&fStatData[at]);
    const uint16_t flags = Get16(&fStatData[at + 4]);
    const uint8_t extType = fStatData[at + 10];
    at += kStatSegmentSize;
    TvqField* field = FieldByRecordOffset(position - 1);
    const bool dup = flags & engine::kKeyDuplicates;
    const bool mod = flags & engine::kKeyModifiable;
    const bool autoInc = (flags & engine::kKeyExtendedType) && (extType & 0x0F) == 15;
    if (rebuild && field) {
      if (field->KeyFlagsSet()) {
        if (!mod) field->SetIsModifiable(false);
        if (!dup) field->IsDuplicate = false;
        if (autoInc) field->IsAutoInc = true;
      } else {
        field->SetIsModifiable(mod);
        field->IsDuplicate = dup;
        field->IsAutoInc = autoInc;
      }
      field->IsPartOfIndex = true;
      field->ExtendedKeyType = extType;
      fIndexList->Add(k, field, dup, mod, autoInc);
    }
    if (k == fIndexNumber) {
      currentFound = true;
      if (field) {
        const String name = u"Key" + IntToStr(fSetKeyList->Count()) + u"_" + field->FieldName();
        TvqField* key = MakeBufferField(*field, name, ifkBuffer);
        key->KeyDescending = flags & engine::kKeyDescending;
        fSetKeyList->Add(key);
        FitRangeField(*field, rangeMatched, rangeDiverged);
        MarkRangeSegment(*fRangeStartList, fSetKeyList->Count() - 1, key->KeyDescending, false);
        MarkRangeSegment(*fRangeEndList, fSetKeyList->Count() - 1, key->KeyDescending, true);
      }
    }
    if (flags & engine::kKeyAlternateCollating) SetBoolProp(tbpHasACS, true);
    if (!(flags & engine::kKeySegmented)) {
      ++k;
      if (rebuild && k < keyCount) fIndexList->AddIndex();
    }
  }
  if (!rangeDiverged) TrimRangeLists(rangeMatched);
  // The range cannot restrict more fields than the index now has.
  fRangeActiveCount = std::min(fRangeActiveCount, fRangeStartList->Count());
  if (fCursorOpen || (fOpeningStatus & 2)) {
    if (!currentFound) {
      RaiseDatabaseError(u"Invalid indexnumber %d in table \"%s\".",
                         {int32_t{fIndexNumber}, DirectoryAndName()}, kErrInvalidIndex);
    }
  }
}

void TvqTable::TrimRangeLists(int matched) {
  while (fRangeStartList->Count() > matched) fRangeStartList->Delete(fRangeStartList->Count() - 1);
  while (fRangeEndList->Count() > matched) fRangeEndList->Delete(fRangeEndList->Count() - 1);
}

// Range fields that already stand for the key's leading fields keep their bounds (a range on a
// survives a change from the index a, b to a, c); from the first field that differs the lists
// are rebuilt with open bounds.
void TvqTable::FitRangeField(TvqField& field, int& matched, bool& diverged) {
  if (!diverged) {
    if (matched < fRangeStartList->Count() && matched < fRangeEndList->Count() &&
        fRangeStartList->Fields(matched)->CompareField == &field) {
      ++matched;
      return;
    }
    diverged = true;
    const bool active = fRangeStartActive || fRangeEndActive;
    if (matched < fRangeStartList->Count() || matched < fRangeEndList->Count()) {
      TrimRangeLists(matched);
      if (!active) fRangeActiveCount = 0;
    }
    if (matched == 0 && active) CancelRange();
  }
  TvqField* start = MakeBufferField(field, u"Startrange" + IntToStr(fRangeStartList->Count()), ifkBuffer);
  SetFieldLowValue(*start);
  fRangeStartList->Add(start);
  TvqField* end = MakeBufferField(field, u"Endrange" + IntToStr(fRangeEndList->Count()), ifkBuffer);
  SetFieldHighValue(*end);
  fRangeEndList->Add(end);
}

void TvqTable::SetKeyFieldsLowOrHigh(bool low, int from) {
  for (int i = from; i < fSetKeyList->Count(); ++i) {
    TvqField& f = *fSetKeyList->Fields(i);
    low ? SetFieldLowValue(f) : SetFieldHighValue(f);
  }
}

void TvqTable::BuildKeyBuffer() {
  fKeyBuffer = KeyBufferType();
  size_t at = 0;
  for (int i = 0; i < fSetKeyList->Count(); ++i) {
    const TvqField& f = *fSetKeyList->Fields(i);
    const size_t size = static_cast<size_t>(f.GetDataSize());
    if (at + size > sizeof fKeyBuffer.bytes) break;
    f.GetInternalBufferValue(fKeyBuffer.bytes + at);
    at += size;
  }
}

// --- the current index ---

void TvqTable::SetIndexNumber(int32_t value) {
  if (value == fIndexNumber) return;
  fPrepareStartKeyEndKeyDone = false;
  if (Active()) {
    SafeCheckBrowseMode();
    const uint8_t old = fIndexNumber;
    fIndexNumber = static_cast<uint8_t>(value);
    fSettingIndex = true;
    // The key buffer is in the old key's layout, and the record manager keeps its place on the
    // key it last read by and refuses a read by another key from there: the key starts at the
    // new index's beginning, and the current record is taken again by the new key (which also
    // drops a read-ahead block in the old key's order).
    const auto takeUpKey = [this] {
      BuildIndexAndKeyFields(false);
      SetKeyFieldsLowOrHigh(true, 0);
      BuildKeyBuffer();
    };
    try {
      if (value < 0 || value >= fStatData[4]) {
        RaiseDatabaseError(u"Invalid indexnumber %d in table \"%s\".", {value, DirectoryAndName()},
                           kErrInvalidIndex);
      }
      takeUpKey();
      if (BufferRecordCount() > 0 && fBufCount > 0 && GetBookmarkData(ActiveBuffer()) != 0) {
        InternalSetToRecord(ActiveBuffer());
      }
      CursorPosChanged();
      if (fBufCount > 0 && !NoRefreshAfterIndexChange && !ControlsDisabled()) Refresh();
    } catch (...) {
      fIndexNumber = old;
      fSettingIndex = false;
      takeUpKey();
      throw;
    }
    fSettingIndex = false;
  } else {
    fIndexNumber = static_cast<uint8_t>(value);
  }
  if (AfterSetIndexNumber) AfterSetIndexNumber(*this);
  if (Active() && (fRangeStartActive || fRangeEndActive) && ControlsDisabled()) {
    const TBookmark bookmark = GetBookmark();
    ClearBuffers();
    if (bookmark != 0) GotoBookmark(bookmark);
  }
}

int32_t TvqTable::IndexFieldCount() const {
  CheckTableActive();
  return fIndexList->Index(fIndexNumber).Count();
}

String TvqTable::IndexFieldNames() const {
  CheckTableActive();
  const TvqFieldList& key = fIndexList->Index(fIndexNumber);
  String names;
  for (int i = 0; i < key.Count(); ++i) names += (i ? u";" : u"") + key.Fields(i)->FieldName();
  return names;
}

String TvqTable::IndexFieldValuesAsString() const {
  CheckTableActive();
  const TvqFieldList& key = fIndexList->Index(fIndexNumber);
  String values;
  for (int i = 0; i < key.Count(); ++i) values += (i ? u";" : u"") + key.Fields(i)->GetAsString();
  return values;
}

TvqField* TvqTable::IndexFields(int index) const {
  CheckTableActive();
  return fIndexList->Index(fIndexNumber).Fields(index);
}

TvqFieldList& TvqTable::IndexFieldsList(int indexNumber) const {
  CheckTableActive();
  return fIndexList->Index(indexNumber);
}

bool TvqTable::IndexIsModifiable(int indexNumber) const { return fIndexList->IsModifiable(indexNumber); }
bool TvqTable::IndexIsDuplicate(int indexNumber) const { return fIndexList->IsDuplicate(indexNumber); }
bool TvqTable::IndexIsAutoinc(int indexNumber) const { return fIndexList->IsAutoInc(indexNumber); }

int32_t TvqTable::IndexForFields(const String& fields, bool exactMatch) const {
  if (CompareTextIcelandic(fields, IndexFieldNames()) == 0) return fIndexNumber;
  for (int k = 0; k < fIndexList->Count(); ++k) {
    const TvqFieldList& key = fIndexList->Index(k);
    String names;
    for (int i = 0; i < key.Count(); ++i) {
      names += (i ? u";" : u"") + key.Fields(i)->FieldName();
      if (CompareTextIcelandic(names, fields) == 0 && (!exactMatch || i + 1 == key.Count())) {
        return k;
      }
    }
  }
  return -1;
}

}  // namespace brennic
