// Searches by key: exact (Findkey, FindKey, FindkeyValue), nearest (FindNearest, GotoNearest) and
// by field names (Locate). Each leaves the found record as the only one in the read buffer.
//
// The rule for a search that finds nothing, on every path: the table shows no record. Its record
// buffer is zeroed (every field reads empty), IsEmpty() is true and the cursor stands nowhere,
// so a later Edit inserts and a Delete fails instead of reaching the row shown before. The ends:
//   - an exact search (Findkey, FindKey, FindkeyValue, Locate on the current index) leaves them
//     as they were; the next move reads from the key that was sought;
//   - a nearest search that meets no row stands past the end (Greater: Eof()) or before the start
//     (not Greater: Bof()); Next from the end and Prior from the start find nothing, the other
//     way reads the last row before or the first row after the key;
//   - only Locate by fields that choose another index than the current one goes back to the
//     record shown before, as long as that record is still there.
// A right-justified key field is searched in the form the field writes (its width, its blanks):
// assigning the value to the key field justifies it, Locate justifies it by the same rule, and
// the found row is compared with the value in that form, so a number given padded in another
// width or with a trailing blank finds the row of the number typed bare.
#include <cstring>

#include "db/database_error.h"
#include "db/field/field.h"
#include "db/field/field_list.h"
#include "db/field/text_justify.h"
#include "db/field_padding.h"
#include "db/keep_alphanumerics.h"
#include "db/table/table.h"
#include "db/table/table_internal.h"
#include "engine/engine_codes.h"
#include "platform/numbers.h"
#include "platform/string_functions.h"

namespace brennic {

void TvqTable::ClearActiveRecordBuffers() {
  if (ActiveBuffer()) std::memset(ActiveBuffer(), 0, fDatasetRecordBufferSize);
  // A byte value, not 0: filled with an int, the buffer is zeroed a byte at a time unless the
  // compiler optimises, and each byte is an address check in the sanitizer build.
  std::fill(fReadRecordBuffer.begin(), fReadRecordBuffer.end(), uint8_t{0});
}

void TvqTable::ShowNoRecord(NoRecordEnd end) {
  ResetReadAhead();
  fGeModeNext = fGeModePrior = false;
  if (end == NoRecordEnd::kKeep) {
    ForgetActiveRecord();
  } else {
    ForgetActiveRecordAtEnd(end == NoRecordEnd::kEnd);
  }
  ClearActiveRecordBuffers();
  RefreshCurrentSeqValue();
}

bool TvqTable::Findkey(const std::vector<Variant>& keyValues) {
  SafeCheckBrowseMode();
  if (fRangeStartActive || fRangeEndActive) CancelRange();  // a search by key ends any range
  DoBeforeScroll();
  CursorPosChanged();
  SetKeyFieldsLowOrHigh(true, static_cast<int>(keyValues.size()));
  for (size_t i = 0; i < keyValues.size(); ++i) {
    if (static_cast<int>(i) >= fSetKeyList->Count()) {
      RaiseDatabaseError(u"[Findkey] Out of indexrange %d in table \"%s\", indexnumber %d",
                         {static_cast<int32_t>(i), DirectoryAndName(), int32_t{fIndexNumber}},
                         kErrRangeError);
    }
    TvqField& key = *fSetKeyList->Fields(static_cast<int>(i));
    if (key.DataType() == ftString) {
      bool tooLong = false;
      try {
        // Measured in the form the field stores it: the blanks a number came padded with and an
        // identity number's dashes are no part of it, and a right-justified number longer than
        // its width would be cut to another number.
        tooLong = !StoresWhole(key, keyValues[i].AsString());
      } catch (const Exception&) {
        // A value without a text is not measured.
      }
      if (tooLong) {
        // Nothing is read: the table ends as after a key that is not found.
        ShowNoRecord(NoRecordEnd::kKeep);
        return false;
      }
    }
    key.SetAsVariant(keyValues[i]);
  }
  return FindkeyValue();
}

bool TvqTable::FindKey(const TvqFieldList& indexList) {
  std::vector<Variant> values;
  for (int i = 0; i < indexList.Count() && i < fSetKeyList->Count(); ++i) {
    values.push_back(indexList.Fields(i)->GetAsVariant());
  }
  SetKeyFieldsLowOrHigh(true, static_cast<int>(values.size()));
  for (size_t i = 0; i < values.size(); ++i) fSetKeyList->Fields(static_cast<int>(i))->SetAsVariant(values[i]);
  return FindkeyValue();
}

bool TvqTable::FindkeyValue() {
  SafeCheckBrowseMode();
  if (fRangeStartActive || fRangeEndActive) CancelRange();
  DoBeforeScroll();
  CursorPosChanged();
  BuildKeyBuffer();
  if (!GotoKey()) return false;
  Resync(rmExact | rmCenter);
  DoAfterScroll();
  return true;
}

bool TvqTable::GotoKey() {
  ResetReadAhead();
  fFirstRead = false;
  uint32_t length = fRecRecordSize;
  const int16_t status = BtrieveTableCall(engine::kOpGetEqual, fReadRecordBuffer.data(), length,
                                          fKeyBuffer.bytes, static_cast<int8_t>(fIndexNumber));
  if (status == 0) {
    fRecordInReadBuffer = true;
    fBufCount = 1;
    fMemoSize = PlainReadMemoSize(length);
    return true;
  }
  if (status == engine::kStatusKeyNotFound) {
    ShowNoRecord(NoRecordEnd::kKeep);
    return false;
  }
  RaiseDatabaseError(u"Goto key error %d in table \"%s\"" + KeyDescriptionText(),
                     {int32_t{status}, DirectoryAndName()}, status);
}

String TvqTable::KeyDescriptionText() const {
  String text = u"\n\nKeynumber: " + IntToStr(fIndexNumber) + u"\n";
  const TvqFieldList& key = fIndexList->Index(fIndexNumber);
  for (int i = 0; i < key.Count(); ++i) {
    text += key.Fields(i)->DisplayLabel() + u":" + key.Fields(i)->GetText(true) + u"\n";
  }
  // The text goes into a format: a literal percent sign must stay one.
  String escaped;
  for (char16_t c : text) {
    escaped += c;
    if (c == u'%') escaped += u'%';
  }
  return escaped;
}

void TvqTable::SetKeyValue(int index, const Variant& value, bool greater) {
  if (index < 0 || index >= fSetKeyList->Count()) {
    RaiseDatabaseError(u"[SetKeyValue] Out of range %d in table \"%s\"", {index, DirectoryAndName()},
                       kErrRangeError);
  }
  if (index == 0) SetKeyFieldsLowOrHigh(greater, 0);
  fSetKeyList->Fields(index)->SetAsVariant(value);
}

void TvqTable::GotoNearest(bool greater) {
  const int32_t saved = MaxReadRecordCount;
  MaxReadRecordCount = 5;
  try {
    SafeCheckBrowseMode();
    DoBeforeScroll();
    CursorPosChanged();
    BuildKeyBuffer();
    ClearBuffers();
    if (greater) {
      ReadFirstRecords(fFromFindNearest);
      fCurRecIndex = 0;
    } else {
      ReadLastRecords(fFromFindNearest);
      fCurRecIndex = fBufCount > 1 ? fBufCount - 1 : 0;
    }
    if (fBufCount == 0) {
      ShowNoRecord(greater ? NoRecordEnd::kEnd : NoRecordEnd::kStart);
    } else {
      if (!fFromFindNearest && !fRecordInReadBuffer && UseExtendedReads()) {
        InternalGotoBookmark(Get32(CurrentEntry() + 2));
      }
      Resync(rmExact | rmCenter);
      DoAfterScroll();
    }
  } catch (...) {
    MaxReadRecordCount = saved;
    throw;
  }
  MaxReadRecordCount = saved;
}

bool TvqTable::FindNearest(const std::vector<Variant>& keyValues, bool greater) {
  SetKeyFieldsLowOrHigh(greater, static_cast<int>(keyValues.size()));
  for (size_t i = 0; i < keyValues.size(); ++i) {
    if (static_cast<int>(i) >= fSetKeyList->Count()) {
      RaiseDatabaseError(u"[FindNearest] Out of range %d in table \"%s\"",
                         {static_cast<int32_t>(i), DirectoryAndName()}, kErrRangeError);
    }
    fSetKeyList->Fields(static_cast<int>(i))->SetAsVariant(keyValues[i]);
  }
  if (fRangeStartActive || fRangeEndActive) CancelRange();
  fFromFindNearest = true;
  try {
    GotoNearest(greater);
  } catch (...) {
    fFromFindNearest = false;
    throw;
  }
  fFromFindNearest = false;
  if (fBufCount == 0) return false;
  return KeyValuesMatch(keyValues);
}

bool TvqTable::KeyValuesMatch(const std::vector<Variant>& keyValues) const {
  const TvqFieldList& key = fIndexList->Index(fIndexNumber);
  const size_t n = std::min<size_t>(keyValues.size(), static_cast<size_t>(key.Count()));
  for (size_t i = 0; i < n; ++i) {
    if (key.Fields(static_cast<int>(i))->Compare(keyValues[i]) != 0) return false;
  }
  return true;
}

// --- Locate ---

namespace {

bool IsIdentityCode(int32_t code) { return code == 1024 || code == 1025; }

bool IsNumericType(TFieldType type) {
  switch (type) {
    case ftSmallint: case ftInteger: case ftWord: case ftFloat: case ftCurrency: case ftAutoInc:
    case ftLargeint:
      return true;
    default:
      return false;
  }
}

// The value as the field keys it: identity numbers by their letters and digits alone, then a
// text in the form the field compares it in (right-justified in the width the field writes it
// with, without the dashes a short text's write takes off).
Variant KeyFormOf(const TvqField& field, const Variant& value) {
  const bool identity = IsIdentityCode(field.InternalDataType());
  if (!value.IsText() && !identity) return value;
  String text = value.AsString();
  if (identity) {
    AnsiStr kept;
    KeepAlphanumerics(ToAnsi(text), kept);
    text = FromAnsi(kept);
  }
  return Variant::Str(StoredTextForm(field, text));
}

}  // namespace

bool TvqTable::BuildLocateKey(int32_t keyNumber, const std::vector<Variant>& keyValues,
                              KeyBufferType& key, std::vector<Variant>& keyed) const {
  key = KeyBufferType();
  keyed.assign(keyValues.begin(), keyValues.end());
  const TvqFieldList& fields = fIndexList->Index(keyNumber);
  size_t at = 0;
  for (int i = 0; i < fields.Count(); ++i) {
    const TvqField& f = *fields.Fields(i);
    const size_t size = static_cast<size_t>(f.GetDataSize());
    if (at + size > sizeof key.bytes) return false;
    const bool given = static_cast<size_t>(i) < keyValues.size() && !keyValues[i].IsEmptyOrNull();
    if (given && f.InternalDataType() != 1021) {
      try {
        keyed[i] = KeyFormOf(f, keyValues[i]);
        f.SetVariantToBuffer(keyed[i], key.bytes + at);
      } catch (const Exception&) {
        // A single value such as "Nr. 12,7" on a numeric key: the number after its last "," or
        // "." is meant.
        int32_t whole = 0;
        const String text = keyValues[i].IsText() ? keyValues[i].AsString() : String();
        if (keyValues.size() != 1 || i != 0 || !IsNumericType(f.DataType()) ||
            TryStrToInt(text, whole)) {
          throw;
        }
        const size_t cut = text.find_last_of(u",.");
        const String tail = cut == String::npos ? text : text.substr(cut + 1);
        keyed[i] = Variant::Integer(StrToIntDef(tail, 0));
        f.SetVariantToBuffer(keyed[i], key.bytes + at);
      }
    }
    at += size;
  }
  return true;
}

bool TvqTable::Locate(const String& keyFields, const std::vector<Variant>& keyValues) {
  DoBeforeScroll();
  if (keyValues.empty()) return false;
  const bool reenable = !ControlsDisabled();
  if (reenable) DisableControls();
  struct Enable {
    TvqTable& t;
    bool on;
    ~Enable() {
      if (on) t.EnableControls();
    }
  } enable{*this, reenable};
  int32_t keyNumber = IndexNumberToLocate;
  TvqTableBookmark remembered = 0;
  if (keyNumber == -1) {
    SafeCheckBrowseMode();
    CursorPosChanged();
    remembered = fBufCount > 0 ? GetBookmarkData(ActiveBuffer()) : 0;
    keyNumber = IndexForFields(keyFields, false);
  }
  if (keyNumber < 0 || keyNumber >= fIndexList->Count()) return false;
  KeyBufferType key;
  std::vector<Variant> keyed;  // the values as the key holds them
  if (!BuildLocateKey(keyNumber, keyValues, key, keyed)) return false;
  ResetReadAhead();
  fFirstRead = false;
  KeyBufferType search = key;
  uint32_t length = fRecRecordSize;
  const int16_t status = BtrieveTableCall(engine::kOpGetGreaterOrEqual, fReadRecordBuffer.data(),
                                          length, search.bytes, static_cast<int8_t>(keyNumber));
  if (status != 0 && status != engine::kStatusEndOfFile) {
    RaiseDatabaseError(u"Goto key error %d in table \"%s\"", {int32_t{status}, DirectoryAndName()},
                       status);
  }
  if (status == 0) {
    fRecordInReadBuffer = true;
    fBufCount = 1;
    fMemoSize = PlainReadMemoSize(length);
    uint8_t position[4] = {};
    uint32_t positionLength = 4;
    KeyBufferType unused;
    const int16_t got = BtrieveTableCall(engine::kOpGetPosition, position, positionLength,
                                         unused.bytes, static_cast<int8_t>(keyNumber));
    if (got != 0) {
      RaiseDatabaseError(u"Bookmark error when locating record status %d in table \"%s\"",
                         {int32_t{got}, DirectoryAndName()}, got);
    }
    std::memcpy(ActiveBuffer(), fReadRecordBuffer.data(), fRecRecordSize);
    Put16(ActiveBuffer() + fRecInfoOfs + 1, fMemoSize);
    Put32(ActiveBuffer() + fBookmarkOfs, Get32(position));
    const TvqFieldList& fields = fIndexList->Index(keyNumber);
    const size_t n = std::min<size_t>(keyValues.size(), static_cast<size_t>(fields.Count()));
    bool match = true;
    for (size_t i = 0; i < n && match; ++i) {
      match = fields.Fields(static_cast<int>(i))->Compare(keyed[i]) == 0;
    }
    if (match) {
      if (keyNumber == fIndexNumber) fKeyBuffer = search;
      DataSetCore::GotoBookmark(Get32(position));
      return true;
    }
  }
  // The active buffer may hold the row after the key that was read to compare it: it is no
  // record of this search. On the current index the next move reads on from the key sought, as
  // after any exact search, not from whatever key the buffer held before.
  ShowNoRecord(NoRecordEnd::kKeep);
  if (keyNumber == fIndexNumber) fKeyBuffer = key;
  if (IndexNumberToLocate == -1 && keyNumber != fIndexNumber && remembered != 0) {
    try {
      DataSetCore::GotoBookmark(remembered);
    } catch (const Exception&) {
      // The remembered record is gone; the table stays without a current record.
      ShowNoRecord(NoRecordEnd::kKeep);
    }
  }
  return false;
}

Variant TvqTable::Lookup(const String&, const std::vector<Variant>&, const String&) {
  return Variant::Boolean(false);
}

}  // namespace brennic
