// Line sequence numbers: a new line of a head gets a number between its neighbours on the
// sequence index (whose leading fields are the head's prefix and whose last field is the
// sequence field), and the lines above an insertion point are renumbered when an integer
// sequence has no room left.
//
// State: fSeqNumberIndexNumer (-1: no sequence), fCurrSeqValue (the current record's number; the
// numbering and the renumbering move it), fSeqNumberNeedRefresh (set when a numbering had to
// renumber other lines). The neighbour reads run on the table's own position block with a
// scratch record and key; the file position is restored at the end of every numbering.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "db/database.h"
#include "db/database_error.h"
#include "db/field/field.h"
#include "db/field/field_list.h"
#include "db/field/fixed_filler.h"
#include "db/table/table.h"
#include "db/table/table_internal.h"
#include "engine/engine_codes.h"
#include "platform/exception.h"

namespace brennic {

namespace {

constexpr double kIntegerStep = 40000;
constexpr double kFloatStep = 200;
constexpr double kRenumberSpacing = 20000;
constexpr double kFloatHighest = 1.7e308;
constexpr int32_t kIntegerHighest = 2147483647;
constexpr double kDoubleResolution = 1e-12;
constexpr int32_t kErrRenumbering = kErrAllfields;  // 10009

bool IsFloatSequence(const TvqField& field) { return field.DataType() == ftFloat; }

}  // namespace

TvqField* TvqTable::SeqField() const {
  const TvqFieldList& index = fIndexList->Index(fSeqNumberIndexNumer);
  return index.Count() > 0 ? index.Fields(index.Count() - 1) : nullptr;
}

bool TvqTable::SamePrefix(const uint8_t* a, const uint8_t* b) const {
  const TvqFieldList& index = fIndexList->Index(fSeqNumberIndexNumer);
  if (index.Count() < 2) return false;
  for (int i = 0; i + 1 < index.Count(); ++i) {
    const TvqField& f = *index.Fields(i);
    if (std::memcmp(a + f.RecOffset(), b + f.RecOffset(), static_cast<size_t>(f.GetDataSize())) != 0) {
      return false;
    }
  }
  return true;
}

double TvqTable::SeqValueOfRecord(const uint8_t* record) const {
  const TvqField& seq = *SeqField();
  if (IsFloatSequence(seq)) {
    double value;
    std::memcpy(&value, record + seq.RecOffset(), 8);
    return value;
  }
  return static_cast<int32_t>(Get32(record + seq.RecOffset()));
}

namespace {

void PutSeqValue(const TvqField& seq, uint8_t* at, double value) {
  if (IsFloatSequence(seq)) {
    std::memcpy(at, &value, 8);
  } else {
    Put32(at, static_cast<uint32_t>(static_cast<int32_t>(std::trunc(value))));
  }
}

}  // namespace

// The key is the prefix of prefixRecord followed by value in the sequence field's form.
int16_t TvqTable::SeqNeighbour(uint16_t operation, const uint8_t* prefixRecord, double value,
                               std::vector<uint8_t>& record) {
  const TvqFieldList& index = fIndexList->Index(fSeqNumberIndexNumer);
  KeyBufferType key;
  size_t at = 0;
  for (int i = 0; i + 1 < index.Count(); ++i) {
    const TvqField& f = *index.Fields(i);
    const size_t size = static_cast<size_t>(f.GetDataSize());
    if (at + size > sizeof key.bytes) return engine::kStatusKeyBufferTooShort;
    std::memcpy(key.bytes + at, prefixRecord + f.RecOffset(), size);
    at += size;
  }
  PutSeqValue(*SeqField(), key.bytes + at, value);
  record.assign(fRecRecordSize, 0);
  uint32_t length = fRecRecordSize;
  return BtrieveTableCall(operation, record.data(), length, key.bytes,
                          static_cast<int8_t>(fSeqNumberIndexNumer));
}

void TvqTable::AssignSequenceNumber(TRecordBuffer buffer, bool append) {
  if (fSeqNumberIndexNumer < 0) return;
  const int8_t keyNumber = static_cast<int8_t>(fSeqNumberIndexNumer);
  std::vector<uint8_t> record(std::max<uint32_t>(fRecRecordSize, 4), 0);
  uint32_t length = 4;
  KeyBufferType key;
  if (BtrieveTableCall(engine::kOpGetPosition, record.data(), length, key.bytes, keyNumber) != 0) {
    Put32(record.data(), 0);
  }
  const uint32_t position = Get32(record.data());
  // Failures of the restore are ignored.
  const auto restorePosition = [&] {
    if (position == 0) return;
    std::fill(record.begin(), record.end(), uint8_t{0});
    Put32(record.data(), position);
    uint32_t recordLength = static_cast<uint32_t>(record.size());
    BtrieveTableCall(engine::kOpGetDirect, record.data(), recordLength, key.bytes, keyNumber);
  };
  try {
    NumberNewLine(buffer, append);
  } catch (...) {
    restorePosition();
    throw;
  }
  restorePosition();
}

// One numbering without the position restore. A renumbering is tried once: when the lines could
// not be moved (controls disabled, no LineType field) the repeated numbering finds no room again
// and reports it instead of trying for ever.
void TvqTable::NumberNewLine(TRecordBuffer buffer, bool append) {
  fSeqNumberNeedRefresh = false;
  const TvqField& seq = *SeqField();
  const bool isFloat = IsFloatSequence(seq);
  const double given = SeqValueOfRecord(buffer);
  if (std::fabs(given) > kDoubleResolution) {
    fCurrSeqValue = given;
    return;
  }
  const double step = StampSeqSpace != 0 ? StampSeqSpace
                      : seq.DataType() == ftInteger ? kIntegerStep
                                                    : kFloatStep;
  double prev = 0, next = step;
  bool tenth = false;
  if (!append && (ControlsDisabled() || !(fRangeStartActive || fRangeEndActive))) {
    append = true;
    tenth = true;
  }
  std::vector<uint8_t> record;
  if (!append) {
    try {
      const TvqTableBookmark current = CurrentPosition();
      record.assign(fRecRecordSize, 0);
      Put32(record.data(), current);
      uint32_t length = fRecRecordSize;
      KeyBufferType key;
      if (BtrieveTableCall(engine::kOpGetDirect, record.data(), length, key.bytes,
                           static_cast<int8_t>(fSeqNumberIndexNumer)) == 0 &&
          !SamePrefix(record.data(), buffer)) {
        append = true;
      }
    } catch (const Exception&) {
      // The insert-before mode stays.
    }
  }
  if (append) {
    const double highest = isFloat ? kFloatHighest : kIntegerHighest;
    if (SeqNeighbour(engine::kOpGetLessOrEqual, buffer, highest, record) == 0 &&
        SamePrefix(record.data(), buffer)) {
      prev = SeqValueOfRecord(record.data());
      next = prev + (tenth ? step / 10 : step);
    }
  } else {
    const double current = isFloat ? fCurrSeqValue : std::trunc(fCurrSeqValue);
    if (SeqNeighbour(engine::kOpGetLess, buffer, current, record) == 0 &&
        SamePrefix(record.data(), buffer)) {
      prev = SeqValueOfRecord(record.data());
    }
    next = current != 0 ? current : step;
  }
  fCurrSeqValue = prev + (next - prev) / 2;
  if (isFloat) {
    PutSeqValue(seq, buffer + seq.RecOffset(), fCurrSeqValue);
  } else {
    if (std::trunc(prev + fSeqNumberIndexMinSpace - StampSeqSpace) >= std::trunc(next)) {
      if (!CanRenumberLines() || fSeqRenumbering) {
        RaiseDatabaseError(u"No room for newline in table \"%s\". Try to insert it elsewhere.",
                           {fTableName}, kErrInsertLine);
      }
      if (!ControlsDisabled()) DoRenumberLines(prev);
      fSeqRenumbering = true;
      try {
        NumberNewLine(buffer, append);
      } catch (...) {
        fSeqRenumbering = false;
        throw;
      }
      fSeqRenumbering = false;
      fSeqNumberNeedRefresh = true;
      return;
    }
    PutSeqValue(seq, buffer + seq.RecOffset(), std::trunc(fCurrSeqValue + 0.5));
  }
  if (!append) {
    if (SeqNeighbour(engine::kOpGetGreater, buffer, fCurrSeqValue, record) == 0 &&
        SamePrefix(record.data(), buffer)) {
      fCurrSeqValue = SeqValueOfRecord(buffer);
    }
  } else {
    fCurrSeqValue += step;
  }
}

void TvqTable::DoLineRenumbered(TRecordBuffer, double, double) {}

void TvqTable::DoRenumberLines(double fromNumber) {
  if (!fLineType || !fHeadId || fSeqNumberIndexNumer < 0) return;
  auto copy = std::make_unique<TvqTable>(Database());
  copy->SetDatapath(fDataPath);
  copy->UseCompany = UseCompany;
  copy->SetTableID(fTableID);
  copy->SetTableName(fTableName);
  copy->SetTableDefFileName(fTableDefFileName);
  copy->fDirectory = fDirectory;
  // The walk runs along the head's lines in sequence order.
  copy->SetIndexNumber(fSeqNumberIndexNumer);
  copy->SetBoolProp(tbpDoNotCalcFields, true);
  copy->Open();
  copy->fSeqNumberIndexNumer = fSeqNumberIndexNumer;  // the copy's SeqField, never its numbering
  TvqField& seq = *copy->SeqField();
  copy->fSeqNumberIndexNumer = -1;
  TvqField& head = *copy->fHeadId;
  const Variant headId = fHeadId->GetAsVariant();
  const auto onHeadLine = [&] {
    return !copy->Bof() && !copy->Eof() && head.Compare(headId) == 0 &&
           seq.GetAsFloat() > fromNumber;
  };
  int32_t count = 1;
  copy->FindNearest({headId}, false);
  while (onHeadLine()) {
    ++count;
    copy->Prior();
  }
  copy->FindNearest({headId}, false);
  double top = 0;
  if (!copy->Eof() && head.Compare(headId) == 0) top = seq.GetAsFloat() + count * kRenumberSpacing;
  const double keptSeqValue = fCurrSeqValue;
  TvqDatabase& db = *Database();
  db.StartTransaction();
  try {
    double shift = 0;
    while (onHeadLine()) {
      copy->Edit();
      const double oldValue = seq.GetAsFloat();
      const bool inRun = copy->fLineType->GetAsInteger() != 0;
      double newValue = top;
      if (inRun || shift != 0) {
        if (shift == 0) shift = top - oldValue;
        newValue = oldValue + shift;
        top = newValue;
        if (!inRun) shift = 0;
      }
      seq.SetAsFloat(newValue);
      DoLineRenumbered(copy->ActiveBuffer(), oldValue, newValue);
      copy->Post();
      fCurrSeqValue = newValue;
      top -= kRenumberSpacing;
      copy->Prior();
    }
    db.Commit();
  } catch (const Exception& e) {
    fCurrSeqValue = keptSeqValue;
    db.Rollback();
    RaiseDatabaseError(u"\"%s\" for table: \"%s\" in renumbering", {e.Message(), fTableName},
                       kErrRenumbering);
  }
}

uint32_t TvqTable::NextUniqHeadLineNumber() {
  if (!fRecordId || !fFixedFiller || fFixedFiller->GetDataSize() != 14) return 0;
  TvqHeadFixedFillerRec filler = GetAsHeadFixedFiller(*fFixedFiller);
  const uint32_t number = filler.LineNextSeqNumber == 0 ? 1 : filler.LineNextSeqNumber;
  filler.LineNextSeqNumber = number + 1;
  const bool browsing = State() == dsBrowse;
  if (browsing) Edit();
  SetAsHeadFixedFiller(*fFixedFiller, filler);
  if (browsing) Post();
  return number;
}

}  // namespace brennic

namespace brennic {

void TvqTable::RememberCurrSeqValue() {
  if (ActiveBuffer() && BufferRecordCount() > 0) fCurrSeqValue = SeqValueOfRecord(ActiveBuffer());
}

// The read moves the engine's position; a delete's resync reads on from the deleted record's
// place, so it is left alone while deleting (the after-scroll of the delete sets the value).
void TvqTable::RefreshCurrentSeqValue() {
  if (fSeqNumberIndexNumer < 0 || fBufCount != 0 || State() != dsBrowse || fDeleting) return;
  if (!SeqField()) return;
  std::vector<uint8_t> record(fRecRecordSize, 0);
  KeyBufferType key = fKeyBuffer;
  uint32_t length = fRecRecordSize;
  const int16_t status = BtrieveTableCall(engine::kOpGetLessOrEqual, record.data(), length,
                                          key.bytes, static_cast<int8_t>(fIndexNumber));
  fCurrSeqValue = status == 0 ? SeqValueOfRecord(record.data()) : 0;
}

}  // namespace brennic
