// Key ranges: bounds on the leading key fields of the current index, sent to the engine as the
// first terms of every extended read (table_filters.cpp).
//
// State: fRangeStartList / fRangeEndList hold one bound per key segment (BuildIndexAndKeyFields
// keeps them in step with the index); fRangeStartActive / fRangeEndActive switch the bounds;
// fRangeActiveCount leading fields are restricted. Transitions: SetRange, SetKeyRangeValue,
// RestoreRange and the master link set a range; CancelRange, the searches by key and an index
// whose key does not start with the ranged fields end it. None of them moves the cursor.
#include <climits>
#include <cstring>

#include "db/database_error.h"
#include "db/field/field.h"
#include "db/field/field_list.h"
#include "db/field_padding.h"
#include "db/table/table.h"
#include "foundation/text_helpers.h"
#include "platform/numbers.h"
#include "platform/string_list.h"

namespace brennic {

namespace {

String TrimTrailingBlanks(String text) {
  while (!text.empty() && text.back() == u' ') text.pop_back();
  return text;
}

// The text up to the first ";", removed from text together with the ";".
String NextRangeToken(String& text) {
  const size_t at = text.find(u';');
  // Without a ";", at is npos: substr then takes the whole text as the token, and the next line
  // empties text, which ends the loop in RangeTokens.
  String token = text.substr(0, at);
  text = at == String::npos ? String() : text.substr(at + 1);
  return token;
}

// Empty parts between separators count, a trailing separator does not: "A;;B" gives "A", "", "B",
// while "A;" gives just "A". An empty text gives no tokens.
std::vector<String> RangeTokens(String text) {
  std::vector<String> tokens;
  while (!text.empty()) tokens.push_back(NextRangeToken(text));
  return tokens;
}

// A numeric field takes the part after the last "," or "." of a text that is no integer.
String RangePart(const TvqField& field, const String& part) {
  int64_t unused;
  if (!field.IsNumber() || TryStrToInt64(part, unused)) return part;
  return FromAnsi(ExtractDecimalPart(ToAnsi(part)));
}

}  // namespace

void TvqTable::RangeChanged() {
  ClearRecordBuffer();
  if (OnRecordChange) OnRecordChange(*this, INT_MAX);
}

// Fills the fields that got no value, so that a bound on the leading fields takes in whatever
// follows them. With a three-field key and one start value, fields 1 and 2 of the start go low.
// Passing a list's Count() leaves that list untouched.
void TvqTable::PadRangeFields(int fromStart, int fromEnd) {
  for (int i = fromStart; i < fRangeStartList->Count(); ++i) SetFieldLowValue(*fRangeStartList->Fields(i));
  for (int i = fromEnd; i < fRangeEndList->Count(); ++i) SetFieldHighValue(*fRangeEndList->Fields(i));
}

// Fills one bound from its first field on and switches it on as soon as a value is stored. The
// index reported for too many values is zero-based: a third value on a two-field key raises with
// 2.
void TvqTable::AssignStartValues(const std::vector<Variant>& values, bool end) {
  TvqFieldList& list = end ? *fRangeEndList : *fRangeStartList;
  for (size_t i = 0; i < values.size(); ++i) {
    if (static_cast<int>(i) >= list.Count()) {
      RaiseDatabaseError(end ? u"[Endrange] Out of range %d in table \"%s\""
                             : u"[Startrange] Out of range %d in table \"%s\"",
                         {static_cast<int32_t>(i), DirectoryAndName()}, kErrRangeError);
    }
    list.Fields(static_cast<int>(i))->SetAsVariant(values[i]);
    (end ? fRangeEndActive : fRangeStartActive) = true;
  }
  // An empty list leaves this bound off, as CancelRange set it in SetRange, so a range can be open
  // on one side.
  if (values.empty()) return;
  // Each call pads its own list only; the Count() passed for the other list makes that loop run
  // zero times.
  end ? PadRangeFields(fRangeStartList->Count(), static_cast<int>(values.size()))
      : PadRangeFields(static_cast<int>(values.size()), fRangeEndList->Count());
}

// Sets separate bounds without moving the cursor. The order matters: CancelRange clears the active
// flags and the count, so it has to run before the bounds are assigned and counted.
void TvqTable::SetRange(const std::vector<Variant>& startValues,
                        const std::vector<Variant>& endValues) {
  fPrepareStartKeyEndKeyDone = false;
  fRangeALike = false;
  SafeCheckBrowseMode();
  CancelRange();
  AssignStartValues(startValues, false);
  AssignStartValues(endValues, true);
  const int starts = static_cast<int>(startValues.size()), ends = static_cast<int>(endValues.size());
  fRangeActiveCount = std::max(starts, ends);
  auto boundsAgreeBelow = [this](int n) {
    for (int i = 0; i < n; ++i) {
      if (fRangeStartList->Fields(i)->Compare(fRangeEndList->Fields(i)->GetAsVariant()) != 0) {
        return false;
      }
    }
    return true;
  };
  // With equally long lists the last field may differ. {5, 10} to {5, 20} compares just field 0,
  // finds 5 on both sides and sets fRangeALike; {5, 10} to {6, 20} leaves it false.
  if (starts == ends) fRangeALike = boundsAgreeBelow(starts - 1);
  // Lists that differ in length by one qualify as well: {5} to {5, 20} has an active count of 2,
  // so field 0 is compared and agrees. Both lists must hold a value, since an unset bound still
  // has whatever its fields held before.
  if (!fRangeALike && starts > 0 && ends > 0 && fRangeActiveCount > 1 &&
      std::abs(starts - ends) == 1) {
    fRangeALike = boundsAgreeBelow(fRangeActiveCount - 1);
  }
  RangeChanged();
}

void TvqTable::SetRange(const std::vector<Variant>& startEndValues) {
  fPrepareStartKeyEndKeyDone = false;
  SafeCheckBrowseMode();
  CancelRange();
  const int count = static_cast<int>(startEndValues.size());
  // Padding comes first here; it touches the fields from count on, so the values assigned below
  // are not overwritten.
  PadRangeFields(count, count);
  for (int i = 0; i < count; ++i) {
    if (i >= fRangeStartList->Count() || i >= fRangeEndList->Count()) {
      RaiseDatabaseError(u"[Startrange] Out of range %d in table \"%s\"", {int32_t{i}, DirectoryAndName()},
                         kErrRangeError);
    }
    fRangeStartList->Fields(i)->SetAsVariant(startEndValues[i]);
    fRangeEndList->Fields(i)->SetAsVariant(startEndValues[i]);
  }
  // The flags go on after the loop, so a list too long for the key raises while the range is still
  // off.
  fRangeStartActive = fRangeEndActive = true;
  fRangeALike = true;
  fRangeActiveCount = count;
  RangeChanged();
}

// A single value is a list of one, through the form of separate lists.
void TvqTable::SetRange(const Variant& startEndValue) { SetRange({startEndValue}, {startEndValue}); }

// The index comes first because the bound lists follow its key fields; First is needed because
// SetRange leaves the cursor where it was.
void TvqTable::PrepareRange(int32_t indexNumber, const std::vector<Variant>& startValues,
                            const std::vector<Variant>& endValues) {
  SetIndexNumber(indexNumber);
  SetRange(startValues, endValues);
  First();
}

// Sets a range from ";"-separated texts and, alongside it, fills the search key in fSetKeyList
// with the start parts and value. It only prepares that key; no search runs here.
void TvqTable::SetKeyRangeValue(const String& rangeText, const String& value,
                                const String& endRangeText) {
  fPrepareStartKeyEndKeyDone = false;
  fRangeALike = false;
  SafeCheckBrowseMode();
  CancelRange();
  // A string of one NUL character means that rangeText serves for both bounds. An empty end text
  // is still a separate end: it has no parts, so the end bound is active with its fields all
  // padded high.
  const bool separateEnd = endRangeText != String(1, u'\0');
  const std::vector<String> parts = RangeTokens(TrimTrailingBlanks(rangeText));
  const std::vector<String> endParts =
      separateEnd ? RangeTokens(TrimTrailingBlanks(endRangeText)) : std::vector<String>();
  auto outOfRange = [this](size_t i, const char16_t* format) {
    RaiseDatabaseError(format, {static_cast<int32_t>(i), DirectoryAndName()}, kErrRangeError);
  };
  for (size_t i = 0; i < parts.size(); ++i) {
    if (static_cast<int>(i) >= fRangeStartList->Count()) {
      outOfRange(i, u"[SetKeyRangeValue] Out of range %d in table \"%s\"");
    }
    TvqField& start = *fRangeStartList->Fields(static_cast<int>(i));
    start.SetAsString(RangePart(start, parts[i]));
    if (!separateEnd && static_cast<int>(i) < fRangeEndList->Count()) {
      fRangeEndList->Fields(static_cast<int>(i))->SetAsString(RangePart(start, parts[i]));
      fRangeEndActive = true;
    }
    fRangeStartActive = true;
    // The text is read back from the start field, so the key gets the form that field holds. Index
    // 0 must come first, because SetKeyValue resets the key fields when it is given 0.
    SetKeyValue(static_cast<int>(i), Variant::Str(start.GetAsString()), true);
  }
  if (!value.empty()) {
    if (value.find(u';') != String::npos) {
      // A value with several parts replaces the key from its first field on, and its index 0
      // resets what the range parts had put there.
      const std::vector<String> keys = RangeTokens(value);
      for (size_t i = 0; i < keys.size(); ++i) {
        if (static_cast<int>(i) >= fSetKeyList->Count()) {
          outOfRange(i, u"[SetKeyRangeValue] \"Keyvalue\" Out of range %d in table \"%s\"");
        }
        SetKeyValue(static_cast<int>(i), Variant::Str(keys[i]), true);
      }
    } else {
      // A single value goes to the field after the range parts, or to the last field when the
      // parts fill the key. On a two-field key, range "A" with value "M" gives A, M; range "A;B"
      // with "M" gives A, M too, as 2 is taken back to 1.
      int at = static_cast<int>(parts.size());
      if (at >= fRangeStartList->Count() && at > 0) at -= 1;
      SetKeyValue(at, Variant::Str(value), true);
    }
  }
  if (separateEnd) {
    for (size_t i = 0; i < endParts.size(); ++i) {
      if (static_cast<int>(i) >= fRangeEndList->Count()) {
        outOfRange(i, u"[SetKeyRangeValue] Out of range %d in table \"%s\"");
      }
      TvqField& end = *fRangeEndList->Fields(static_cast<int>(i));
      end.SetAsString(RangePart(end, endParts[i]));
    }
    fRangeEndActive = true;
    fRangeALike = false;
  } else {
    fRangeALike = true;
  }
  const int starts = static_cast<int>(parts.size());
  const int ends = separateEnd ? static_cast<int>(endParts.size()) : starts;
  fRangeActiveCount = std::max(starts, ends);
  PadRangeFields(starts, ends);
  RangeChanged();
}

// No refresh; the next move reads on afresh from the record shown, outside the range too.
void TvqTable::CancelRange() {
  // Tested before the flags are cleared below; afterwards there would be no telling that a range
  // had been in force.
  if (Active() && (fRangeStartActive || fRangeEndActive)) CursorPosChanged();
  fPrepareStartKeyEndKeyDone = false;
  // A negative count means not counted: InternalPost and InternalDelete leave it alone, so an old
  // range's total is not carried on.
  fGetRecordCount = -1;
  fRangeActiveCount = 0;
  fRangeStartActive = fRangeEndActive = false;
  if (OnRecordChange) OnRecordChange(*this, INT_MAX);
}

// --- saving and restoring ---

void TvqTable::SaveRange() {
  try {
    fSaveRangeBookmark = GetBookmark();
  } catch (const Exception&) {
    // Zero marks that there is no position to return to; RestoreRange then skips GotoBookmark.
    fSaveRangeBookmark = 0;
  }
  fSaveRangeIndex = fIndexNumber;
  fSaveStartRange.clear();
  fSaveEndRange.clear();
  for (int i = 0; i < fRangeStartList->Count(); ++i) {
    fSaveStartRange.push_back(fRangeStartList->Fields(i)->GetAsVariant());
  }
  for (int i = 0; i < fRangeEndList->Count(); ++i) {
    fSaveEndRange.push_back(fRangeEndList->Fields(i)->GetAsVariant());
  }
}

void TvqTable::RestoreRange() {
  if (fSaveRangeIndex == -1) return;
  fPrepareStartKeyEndKeyDone = false;
  SafeCheckBrowseMode();
  CancelRange();
  // The index is set before the lists are measured, since their length depends on it.
  SetIndexNumber(fSaveRangeIndex);
  const int starts = std::min<int>(static_cast<int>(fSaveStartRange.size()), fRangeStartList->Count());
  const int ends = std::min<int>(static_cast<int>(fSaveEndRange.size()), fRangeEndList->Count());
  for (int i = 0; i < starts; ++i) fRangeStartList->Fields(i)->SetAsVariant(fSaveStartRange[i]);
  for (int i = 0; i < ends; ++i) fRangeEndList->Fields(i)->SetAsVariant(fSaveEndRange[i]);
  fRangeStartActive = fRangeEndActive = true;
  fRangeALike = true;
  // The index may hold fewer fields now than when the range was saved.
  fRangeActiveCount = std::min(starts, ends);
  RangeChanged();
  // Comes last, as RangeChanged clears the record buffer and would drop a record fetched earlier.
  if (fSaveRangeBookmark != 0) GotoBookmark(fSaveRangeBookmark);
}

bool TvqTable::IndexNumberHasValidRange(int32_t idxNumber) const {
  if (idxNumber < 0 || idxNumber >= IndexCount()) return false;
  const TvqFieldList& key = fIndexList->Index(idxNumber);
  const TvqFieldList& current = fIndexList->Index(fIndexNumber);
  if (key.Count() <= fRangeActiveCount || current.Count() < fRangeActiveCount) return false;
  for (int i = 0; i < fRangeActiveCount; ++i) {
    // Compares the field objects, not their names or values, and position by position: the same
    // fields in another order do not qualify.
    if (key.Fields(i) != current.Fields(i)) return false;
  }
  return true;
}

// --- refresh and range validity ---

bool TvqTable::RecordInRangeAndFilter() {
  if (!FilterConditionsPass(ExtendedTerms())) return false;
  return RecordPassesFilter(true);
}

// DoAfterRefresh normally clears fIsRefreshing, but it is not reached when the refresh throws, so
// the flag is cleared here.
void TvqTable::Refresh() {
  try {
    DataSetCore::Refresh();
  } catch (...) {
    fIsRefreshing = false;
    throw;
  }
}

void TvqTable::InternalRefresh() {
  fIsRefreshing = true;
  if (fRangeStartActive || fRangeEndActive) fGetRecordCount = -1;
  if (BufferRecordCount() > 0 && fBufCount > 0) {
    FillActiveRecord(ActiveBuffer());
    // A record that no longer passes the filter is left for the next one, or for the last when
    // none follows. The bookmark below is taken after this move and so names the record landed on.
    if (!RecordPassesFilter(true)) {
      Next();
      if (Eof()) Last();
    }
  }
  fBeforeRefreshBookmark = GetBookmark();
}

void TvqTable::DoAfterRefresh() {
  fIsRefreshing = false;
  DataSetCore::DoAfterRefresh();
  if (!fSettingIndex) CheckRangeValid();
}

// Returns false when the record shown is still in view, and true when the table is empty or the
// position had to be sought again: first forward, then back, then from the start. If First meets
// the end too, the active buffer is zeroed.
bool TvqTable::CheckRangeValid() {
  auto zeroActive = [this] {
    if (ActiveBuffer()) std::memset(ActiveBuffer(), 0, fDatasetRecordBufferSize);
  };
  if (Bof() && Eof()) {
    zeroActive();
    return true;
  }
  if (RecordInRangeAndFilter()) return false;
  Next();
  if (!RecordInRangeAndFilter()) {
    Prior();
    if (!RecordInRangeAndFilter()) {
      First();
      if (Eof()) zeroActive();
    }
  }
  CursorPosChanged();
  try {
    Resync(0);
  } catch (const Exception&) {
    // The moves above already left the table on a record of its view, or on none.
  }
  return true;
}

// Returns true when the record shown cannot be read again or no longer passes the filter. With
// justCheckLost the table does not step to a neighbouring record.
bool TvqTable::RefreshPosIfRecordLost(bool justCheckLost) {
  try {
    if (!justCheckLost) UpdateCursorPos();
    InternalGotoBookmark(GetBookmarkData(ActiveBuffer()));
    ReLoadRecord();
    // Thrown to reach the handler below, so that a filtered-out record is treated like one that
    // cannot be read; the text never leaves this method.
    if (!RecordPassesFilter(true)) throw Exception(u"Record no longer visible in grid");
    return false;
  } catch (const Exception&) {
    if (!justCheckLost) {
      // The earlier setting is kept and put back on both exits, so a caller that had already
      // switched after-scroll off keeps it off.
      const bool disabled = BoolProp(tbpDisableDoAfterScroll);
      SetBoolProp(tbpDisableDoAfterScroll, true);
      try {
        Next();
        if (Eof()) Last();
      } catch (...) {
        SetBoolProp(tbpDisableDoAfterScroll, disabled);
        throw;
      }
      SetBoolProp(tbpDisableDoAfterScroll, disabled);
    }
    return true;
  }
}

// --- values of a range ---

std::unique_ptr<StringList> TvqTable::RangeValues(int32_t indexNumber,
                                                  const std::vector<Variant>& range,
                                                  const String& fieldName) {
  auto values = std::make_unique<StringList>();
  SetAllFields(false);
  try {
    SetIndexNumber(indexNumber);
    SetRange(range, range);
    TvqField* field = vqFieldByName(fieldName);
    field->SetActive(true);
    // Adds one entry per record in index order, so equal values appear as often as they occur.
    // Afterwards the range is cancelled, but the table stays on indexNumber.
    for (First(); !Eof(); Next()) values->Add(field->GetAsString());
  } catch (...) {
    SetAllFields(true);
    CancelRange();
    throw;
  }
  SetAllFields(true);
  CancelRange();
  return values;
}

}  // namespace brennic
