// Filter conditions, the filter text, and the extended-read request that carries the range and
// the conditions to the engine.
//
// The request, built in the read buffer before each call of operations 36 and 37: u16 total
// length, "UC" (include the current record) or "EG", u16 reject count, u16 term count, the terms
// (range end, range start, user conditions, system conditions), u16 records to return, u16
// fields to extract, then per field u16 length and u16 offset. A term: u8 data type, u16 length,
// u16 offset, u8 comparison (+32 for the alternate collating sequence), u8 connector to the next
// term (0 last, 1 AND, 2 OR), the value. An OR joins a term with the next into a group and the
// groups are AND-ed; FilterConditionsPass folds the same terms the same way on the client, so
// a user's OR can never undo the range terms in front of it.
#include <climits>
#include <cstring>

#include "db/database.h"
#include "db/database_error.h"
#include "db/field/field.h"
#include "db/field/field_list.h"
#include "db/field_type_codes.h"
#include "db/filter/filter_expression.h"
#include "db/table/table.h"
#include "db/table/table_internal.h"
#include "engine/engine_codes.h"

namespace brennic {

namespace {

// Records per batch while a grid is attached (the controls are enabled).
constexpr int32_t kGridBatch = 50;
constexpr size_t kTermHeaderSize = 7;

// The engine's data type for a field's type code (PERSISTENT: the engine's type numbers); -1
// when the engine cannot compare the field. One-byte characters are fixed strings, unsigned 8-
// and 16-bit values unsigned binaries. Booleans of both widths are logicals, which the engine
// compares by truth: records hold true as 1, as -1 and as other non-zero bytes.
int ExtendedTermDataType(int32_t code) {
  switch (code) {
    case 1000: case 1002: case 1003: case 1004: case 1005: case 1008: case 1022: case 1029:
    case 1036: case 1046:
      return engine::kTypeInteger;
    case 1006: case 1007:
      return engine::kTypeUnsignedBinary;
    case 1010: case 1011:
      return engine::kTypeFloat;
    case 1016: case 1042:
      return engine::kTypeString;
    case 1017: case 1020: case 1024:
      return engine::kTypeLString;
    case 1018: case 1025: case 1030: case 1031: case 1032: case 1033: case 1037: case 1038:
    case 1039: case 1041: case 1043: case 1044: case 1045: case 1047: case 1048: case 1049:
    case 1050: case 1051:
      return engine::kTypeZString;
    case 1026: case 1040:
      return engine::kTypeTimestamp;
    case 1023: case 1027: case 1028: case 1034: case 1035:
      return engine::kTypeLogical;
    default:
      return -1;
  }
}

// The engine compares with 1 to 6 only; Between, Like, Blank and the rest have no term code
// (one value cannot carry two bounds), so a condition with them is refused when it is made
// instead of failing every read with the engine's status 62.
bool EngineCompares(int32_t compareType) { return compareType >= Eq && compareType <= LeEq; }

// The table's name is made only for the message: a filter's terms are checked at every read.
[[noreturn]] void RaiseUnsupportedComparison(int32_t compareType, const String& table) {
  RaiseDatabaseError(u"Compare type %d not supported in filter of table \"%s\"",
                     {compareType, table}, kErrExtendedType);
}

// The record's field against the holder's value, as the engine compares a term.
bool TermPasses(const TvqField& holder, int32_t comparison) {
  const TvqField* field = holder.CompareField;
  if (!field) return true;
  const int order = -field->Compare(holder.GetAsVariant());
  switch (comparison) {
    case Eq: return order == 0;
    case Gr: return order > 0;
    case Less: return order < 0;
    case NotEq: return order != 0;
    case GeEq: return order >= 0;
    case LeEq: return order <= 0;
    default: return false;
  }
}

}  // namespace

// --- switches ---

bool TvqTable::UserFilterInEffect() const { return fFiltered && fFilterList->Count() > 0; }

bool TvqTable::SystemFilterActive() const {
  if (!fSystemFiltered || fSystemFilterList->Count() == 0) return false;
  return !(Database() && Database()->TransactionActive());
}

bool TvqTable::RangeAlikeUnfiltered() const {
  return fRangeALike && (fRangeStartActive || fRangeEndActive) && !UserFilterInEffect() &&
         !SystemFilterActive();
}

void TvqTable::SetFiltered(bool value) {
  if (value && fFilterList->Count() == 0 && !fFilterExpression) value = false;
  if (value == fFiltered && (!value || !fFilterTextChanged)) return;
  bool refresh = Active();
  if (refresh && fBufCount == 0 && (fRangeStartActive || fRangeEndActive)) {
    First();
    if (fBufCount == 0) refresh = false;
  }
  fFiltered = value;
  fGetRecordCount = -1;
  if (refresh) Refresh();
  if (OnRecordChange) OnRecordChange(*this, INT_MAX);
}

void TvqTable::SetSystemFiltered(bool value) {
  if (fSystemFilterList->Count() == 0) value = false;
  if (value == fSystemFiltered) return;
  fSystemFiltered = value;
  if (!Active()) return;
  fGetRecordCount = -1;
  if (State() == dsBrowse && !(fOpeningStatus & 4)) {
    Refresh();
    if (OnRecordChange) OnRecordChange(*this, INT_MAX);
  }
}

void TvqTable::SetFilterText(const String& value) {
  if (value == fFilterText) {
    fFilterTextChanged = false;
    return;
  }
  fFilterExpression.reset();
  fFilterExpression = ParseTableFilter(value);
  if (fFilterExpression) fFilterExpression->SetDataset(*fInternalFieldList, true);
  fFilterText = value;
  fFilterTextChanged = true;
  ClearRecordBuffer();
  BuildKeyBuffer();
  fFirstRead = true;
}

// The read-ahead may hold records the new event drops: the next move reads on afresh from the
// record shown.
void TvqTable::SetOnFilterRecord(FilterRecordEvent handler) {
  fGetRecordCount = -1;
  if (Active()) CheckBrowseMode();
  OnFilterRecord = std::move(handler);
  if (Active()) CursorPosChanged();
}

// --- conditions ---

int TvqTable::AddFilterCondition(TvqFieldList& list, TvqField* field, const Variant& value,
                                 char kind, TCompareType compareType, bool orIt, bool checkField) {
  const bool user = &list == fFilterList.get();
  TvqField* tableField = field;
  if (field && field->InternalFieldKind() == ifkFilter) {
    // A condition of another table object: it stands for this table's field at its offset.
    TvqField* own = FieldByRecordOffset(field->RecOffset());
    tableField = own ? own : field->CompareField;
  } else if (checkField) {
    bool found = false;
    for (int i = 0; field && i < FieldCount() && !found; ++i) found = Fields(i) == field;
    if (!found) {
      throw Exception(u"Field " + (field ? field->FieldName() : String()) + u" not found in table " +
                      fTableName + u" when setting up filter!");
    }
  }
  if (!tableField) throw Exception(u"Field  not found in table " + fTableName + u" when setting up filter!");
  if (!EngineCompares(compareType)) RaiseUnsupportedComparison(compareType, DirectoryAndName());
  TvqField* condition =
      MakeBufferField(*tableField, user ? u"ft_" + tableField->FieldName() : String(), ifkFilter);
  condition->fCompareType = compareType;
  condition->fOrFlag = orIt;
  try {
    if (kind == 'F') {
      condition->SetAsFloat(value.AsDouble());
    } else if (kind == 'I') {
      condition->SetAsInteger(value.AsInteger());
    } else {
      condition->SetAsVariant(value);
    }
  } catch (...) {
    delete condition;
    throw;
  }
  const int index = list.Add(condition);
  if (user) fGetRecordCount = -1;
  return index;
}

int TvqTable::Filter(TvqField* field, const Variant& value, TCompareType compareType, bool orIt) {
  return AddFilterCondition(*fFilterList, field, value, 'V', compareType, orIt, true);
}

int TvqTable::Filter(TvqField* field, double value, TCompareType compareType, bool orIt) {
  const char kind = field && field->InternalDataType() == 1026 ? 'F' : 'V';
  return AddFilterCondition(*fFilterList, field, Variant::Double(value), kind, compareType, orIt,
                            true);
}

int TvqTable::Filter(TvqField* field, int32_t value, TCompareType compareType, bool orIt) {
  return AddFilterCondition(*fFilterList, field, Variant::Integer(value), 'I', compareType, orIt,
                            true);
}

int TvqTable::SystemFilter(TvqField* field, const Variant& value, TCompareType compareType,
                           bool orIt) {
  return AddFilterCondition(*fSystemFilterList, field, value, 'V', compareType, orIt, false);
}

int TvqTable::FilterCount() const { return fFilterList->Count(); }
int TvqTable::SystemFilterCount() const { return fSystemFilterList->Count(); }

void TvqTable::ChangeFilterValue(int index, const Variant& value) {
  if (index < 0 || index >= fFilterList->Count()) return;
  TvqField& condition = *fFilterList->Fields(index);
  switch (condition.InternalDataType()) {
    case 1000: case 1002: case 1003: case 1004: case 1005: case 1006: case 1007: case 1008:
    case 1029:
      condition.SetAsInteger(value.AsInteger());
      break;
    case 1010: case 1011: case 1026: case 1040:
      condition.SetAsFloat(value.AsDouble());
      break;
    default:
      condition.SetAsVariant(value);
  }
  fGetRecordCount = -1;
}

void TvqTable::DeleteFilter(int index) {
  if (index < 0 || index >= fFilterList->Count()) return;
  fFilterList->Delete(index);
  fGetRecordCount = -1;
}

// No refresh; the next move reads on afresh from the record shown, so that it sees the records
// the conditions held back.
void TvqTable::ClearFilter() {
  fFilterList->Clear();
  fFiltered = false;
  fGetRecordCount = -1;
  if (Active()) CursorPosChanged();
}

void TvqTable::SystemDeleteFilter(int index) {
  if (index < 0 || index >= fSystemFilterList->Count()) return;
  fSystemFilterList->Delete(index);
  fGetRecordCount = -1;
}

void TvqTable::SystemDeleteFilter(TvqField* field, const Variant& value) {
  for (int i = 0; i < fSystemFilterList->Count(); ++i) {
    TvqField& condition = *fSystemFilterList->Fields(i);
    if (condition.CompareField != field) continue;
    bool equal = false;
    try {
      equal = condition.Compare(value) == 0;
    } catch (const Exception&) {
      // A value that cannot be compared with the condition matches none.
    }
    if (equal) {
      SystemDeleteFilter(i);
      return;
    }
  }
}

void TvqTable::ClearSystemFilter() {
  fSystemFilterList->Clear();
  fSystemFiltered = false;
  fGetRecordCount = -1;
}

void TvqTable::AssignRangeAndFilter(TvqTable& clone) const {
  clone.SetIndexNumber(fIndexNumber);
  clone.fRangeStartActive = fRangeStartActive;
  clone.fRangeEndActive = fRangeEndActive;
  clone.fRangeActiveCount = std::min(fRangeActiveCount, clone.fRangeStartList->Count());
  auto copyBounds = [](const TvqFieldList& from, TvqFieldList& to) {
    for (int i = 0; i < from.Count() && i < to.Count(); ++i) {
      FieldBytes bytes = from.Fields(i)->ReadValueBytes();
      bytes.resize(static_cast<size_t>(to.Fields(i)->GetDataSize()), 0);
      to.Fields(i)->StoreValueBytes(bytes);
    }
  };
  if (fRangeStartActive) copyBounds(*fRangeStartList, *clone.fRangeStartList);
  if (fRangeEndActive) copyBounds(*fRangeEndList, *clone.fRangeEndList);
  auto copyConditions = [&](const TvqFieldList& from, bool user) {
    for (int i = 0; i < from.Count(); ++i) {
      TvqField* c = from.Fields(i);
      const auto type = static_cast<TCompareType>(c->fCompareType);
      const int at = user ? clone.Filter(c, c->GetAsVariant(), type, c->fOrFlag)
                          : clone.SystemFilter(c, c->GetAsVariant(), type, c->fOrFlag);
      TvqField* copy = (user ? *clone.fFilterList : *clone.fSystemFilterList).Fields(at);
      FieldBytes bytes = c->ReadValueBytes();
      bytes.resize(static_cast<size_t>(copy->GetDataSize()), 0);
      copy->StoreValueBytes(bytes);
    }
  };
  if (fFiltered) copyConditions(*fFilterList, true);
  if (fSystemFiltered) copyConditions(*fSystemFilterList, false);
  clone.SetFilterText(fFilterText);
  clone.fFiltered = fFiltered;
  clone.fSystemFiltered = fSystemFiltered;
}

// --- the terms ---

std::vector<TvqTable::ExtendedTerm> TvqTable::ExtendedTerms() const {
  std::vector<ExtendedTerm> terms;
  const int bounds = std::min({fRangeActiveCount, fRangeStartList->Count(), fRangeEndList->Count()});
  if (fRangeEndActive) {
    for (int i = 0; i < bounds; ++i) terms.push_back({fRangeEndList->Fields(i), LeEq, false});
  }
  if (fRangeStartActive) {
    for (int i = 0; i < bounds; ++i) terms.push_back({fRangeStartList->Fields(i), GeEq, false});
  }
  auto conditions = [&terms](const TvqFieldList& list) {
    for (int i = 0; i < list.Count(); ++i) {
      const TvqField* c = list.Fields(i);
      terms.push_back({c, c->fCompareType, c->fOrFlag});
    }
  };
  if (UserFilterInEffect()) conditions(*fFilterList);
  if (SystemFilterActive()) conditions(*fSystemFilterList);
  return terms;
}

bool TvqTable::FilterConditionsPass(const std::vector<ExtendedTerm>& terms) const {
  bool group = false;
  for (size_t i = 0; i < terms.size(); ++i) {
    group = group || TermPasses(*terms[i].holder, terms[i].comparison);
    if (terms[i].orIt && i + 1 < terms.size()) continue;
    if (!group) return false;
    group = false;
  }
  return true;
}

size_t TvqTable::AppendExtendedTerm(uint8_t* at, const ExtendedTerm& term, bool last) const {
  const TvqField& holder = *term.holder;
  const int32_t code = holder.InternalDataType();
  const int type = ExtendedTermDataType(code);
  if (!EngineCompares(term.comparison)) {
    RaiseUnsupportedComparison(term.comparison, DirectoryAndName());
  }
  if (type < 0) {
    RaiseDatabaseError(u"Extended error (%d) in table \"%s\"", {code, DirectoryAndName()},
                       kErrExtendedType);
  }
  const auto size = static_cast<uint16_t>(holder.GetDataSize());
  const uint16_t offset = holder.CompareField ? holder.CompareField->RecOffset() : holder.RecOffset();
  at[0] = static_cast<uint8_t>(type);
  Put16(at + 1, size);
  Put16(at + 3, offset);
  const bool acs = HasACS() && IsTextTypeCode(code);
  at[5] = static_cast<uint8_t>(term.comparison + (acs ? 32 : 0));
  at[6] = last ? 0 : (term.orIt ? 2 : 1);
  const FieldBytes value = holder.ReadValueBytes();  // filter holders are no internal buffers
  std::memcpy(at + kTermHeaderSize, value.data(), value.size());
  return kTermHeaderSize + size;
}

// --- the request ---

int32_t TvqTable::ExtendedRecordsToReturn() const {
  if (HasActiveMemoField() || fDeleting) return 1;
  int32_t n = (static_cast<int32_t>(fReadRecordBuffer.size()) - 2) / (fExtRetRecordSize + 6);
  if (MaxReadRecordCount > 0 && MaxReadRecordCount < n) {
    n = MaxReadRecordCount;
  } else if (!ControlsDisabled()) {
    n = std::min(n, kGridBatch);
  }
  return std::max(n, 1);
}

int32_t TvqTable::ExtendedRejectCount(int32_t records, bool firstRound) const {
  if (MaxRejectCount != 0) return MaxRejectCount;
  if (firstRound && RangeAlikeUnfiltered()) return 1;
  if (fDeleting && firstRound) return 1;
  if (MaxReadRecordCount != 0) return MaxReadRecordCount;
  if (RangeAlikeUnfiltered()) return 1;
  return records < 10 ? 500 : 250;
}

uint32_t TvqTable::BuildExtendedReadBuffer(bool useCurrent, bool firstRound) {
  fExtRetRecordSize = fInternalFieldList->ActiveFieldsDataSize();
  const int32_t records = ExtendedRecordsToReturn();
  const std::vector<ExtendedTerm> terms = ExtendedTerms();
  const bool allActive = fInternalFieldList->AllFieldsActive();
  const size_t extractorSize = 4 + 4 * (allActive ? 1 : fInternalFieldList->ActiveCount());
  uint8_t* p = fReadRecordBuffer.data();
  size_t at = 2;
  p[at++] = useCurrent ? 'U' : 'E';
  p[at++] = useCurrent ? 'C' : 'G';
  Put16(p + at, static_cast<uint16_t>(ExtendedRejectCount(records, firstRound)));
  Put16(p + at + 2, static_cast<uint16_t>(terms.size()));
  at += 4;
  for (size_t i = 0; i < terms.size(); ++i) {
    const size_t size = kTermHeaderSize + static_cast<size_t>(terms[i].holder->GetDataSize());
    if (at + size + extractorSize > fReadRecordBuffer.size()) {
      RaiseReadError(u"GetExt  error %d in table \"%s\"", engine::kStatusWorkSpaceTooSmall);
    }
    at += AppendExtendedTerm(p + at, terms[i], i + 1 == terms.size());
  }
  Put16(p + at, static_cast<uint16_t>(records));
  at += 2;
  if (allActive) {
    Put16(p + at, 1);
    Put16(p + at + 2, static_cast<uint16_t>(fExtRetRecordSize));
    Put16(p + at + 4, 0);
    at += 6;
  } else {
    const int count = fInternalFieldList->ActiveCount();
    Put16(p + at, static_cast<uint16_t>(count));
    at += 2;
    for (int i = 0; i < count; ++i) {
      const TvqField* f = fInternalFieldList->ActiveFields(i);
      Put16(p + at, static_cast<uint16_t>(f->GetDataSize()));
      Put16(p + at + 2, f->RecOffset());
      at += 4;
    }
  }
  Put16(p, static_cast<uint16_t>(at));
  return static_cast<uint32_t>(at);
}

}  // namespace brennic
