// The cursor of a table: the core's record requests become plain reads (one record per call) or
// batched extended reads into the read-ahead buffer.
//
// Read-ahead state: fBufCount records in the read buffer, fCurRecIndex the current one;
// fDirectionOfBuffer 1 when the block was read backwards (entries in reverse key order). The
// record manager's position stays on the last record read; RepositionAtBuffer puts it back on the
// current record before a read in the other direction. fGeModeNext / fGeModePrior: an end was
// reached in that direction. Transitions: InternalFirst / InternalLast / ClearBuffers /
// InternalGotoBookmark reset the buffer; ReadFirstRecords, ReadLastRecords, ReadNextRecords and
// ReadPriorRecords fill it.
#include <algorithm>
#include <exception>
#include <memory>

#include "db/database.h"
#include "db/database_error.h"
#include "db/field/field.h"
#include "db/field/field_list.h"
#include "db/table/table.h"
#include "db/field_padding.h"
#include "db/table/table_internal.h"
#include "db/table_class_registry.h"
#include "engine/engine_codes.h"

namespace brennic {

int32_t BookmarkToInteger(const std::vector<uint8_t>& bookmark) {
  uint8_t bytes[4] = {};
  std::memcpy(bytes, bookmark.data(), std::min<size_t>(bookmark.size(), 4));
  return static_cast<int32_t>(Get32(bytes));
}

std::vector<uint8_t> IntegerToBookmark(int32_t value) {
  std::vector<uint8_t> bytes(4);
  Put32(bytes.data(), static_cast<uint32_t>(value));
  return bytes;
}

std::string BookmarkToAnsiString(const std::vector<uint8_t>& bookmark) {
  if (bookmark.size() < 4) return std::string();
  return std::string(bookmark.begin(), bookmark.begin() + 4);
}

void TvqTable::InternalHandleException() {
  if (std::exception_ptr current = std::current_exception()) std::rethrow_exception(current);
}

bool TvqTable::UseExtendedReads() const {
  return !fAllFields || fFiltered || SystemFilterActive() || fRangeStartActive ||
         fRangeEndActive || OnFilterRecord || OnFilterCalcRecord || OnRecordRead;
}

bool TvqTable::ClientFilterNeeded() const {
  return static_cast<bool>(OnFilterRecord) || static_cast<bool>(OnFilterCalcRecord) ||
         (fFilterExpression && fFiltered);
}

bool TvqTable::HasActiveMemoField() const { return VarRec() && fMemoField && fMemoField->Active(); }

uint16_t TvqTable::PlainReadMemoSize(uint32_t length) const {
  return VarRec() && length > fRecFixedSize ? static_cast<uint16_t>(length - fRecFixedSize) : 0;
}

void TvqTable::RaiseReadError(const char16_t* format, int16_t status) const {
  RaiseDatabaseError(format, {int32_t{status}, DirectoryAndName()}, status);
}

// --- the core's requests ---

TGetResult TvqTable::GetRecord(TRecordBuffer buffer, TGetMode mode, bool doCheck) {
  TGetResult result = grOK;
  switch (mode) {
    case gmCurrent:
      fGeModeNext = fGeModePrior = false;
      result = fBufCount == 0 ? grError : grOK;
      break;
    case gmNext:
      fGeModePrior = false;
      if (fGeModeNext) {
        fGeModeNext = false;
        return grEOF;
      }
      if (fBufCount == 0 || fFirstRead) {
        if (fFirstRead) InternalFirst();
        ReadFirstRecords(false);
        fCurRecIndex = 0;
      } else if (fCurRecIndex + 1 < fBufCount) {
        ++fCurRecIndex;
      } else {
        ReadNextRecords();
        fCurRecIndex = 0;
      }
      if (fBufCount == 0) {
        fGeModeNext = true;
        return grEOF;
      }
      break;
    case gmPrior:
      fGeModeNext = false;
      if (fGeModePrior) {
        fGeModePrior = false;
        return grBOF;
      }
      if (fBufCount == 0 || fFirstRead) {
        if (fFirstRead) InternalLast();
        ReadLastRecords(false);
        fCurRecIndex = fBufCount > 1 ? fBufCount - 1 : 0;
      } else if (fCurRecIndex > 0) {
        --fCurRecIndex;
      } else {
        ReadPriorRecords();
        fCurRecIndex = fBufCount > 1 ? fBufCount - 1 : 0;
      }
      if (fBufCount == 0) {
        fGeModePrior = true;
        return grBOF;
      }
      break;
  }
  if (result == grOK) {
    FillActiveRecord(buffer);
  } else if (result == grError && doCheck) {
    RaiseDatabaseError(u"Getrecord error in table \"%s\"", {DirectoryAndName()}, kErrGetRec);
  }
  return result;
}

// The key starts the read at the range's bound; with only the other bound in force, the first
// key field opens at its end of the index and the others keep their values.
void TvqTable::InternalFirst() {
  fFirstRead = false;
  ResetReadAhead();
  if (fRangeStartActive) {
    for (int i = 0; i < fSetKeyList->Count() && i < fRangeStartList->Count(); ++i) {
      fSetKeyList->Fields(i)->SetInternalBufferValue(fRangeStartList->Fields(i)->ReadValueBytes().data());
    }
  } else if (fRangeEndActive) {
    if (fSetKeyList->Count() > 0) SetFieldLowValue(*fSetKeyList->Fields(0));
  } else {
    SetKeyFieldsLowOrHigh(true, 0);
  }
  BuildKeyBuffer();
  fGeModeNext = false;
}

void TvqTable::InternalLast() {
  fFirstRead = false;
  ResetReadAhead();
  if (fRangeEndActive) {
    for (int i = 0; i < fSetKeyList->Count() && i < fRangeEndList->Count(); ++i) {
      fSetKeyList->Fields(i)->SetInternalBufferValue(fRangeEndList->Fields(i)->ReadValueBytes().data());
    }
  } else if (fRangeStartActive) {
    if (fSetKeyList->Count() > 0) SetFieldHighValue(*fSetKeyList->Fields(0));
  } else {
    SetKeyFieldsLowOrHigh(false, 0);
  }
  BuildKeyBuffer();
  fGeModePrior = false;
}

// --- reads ---

void TvqTable::ReadFirstRecords(bool filteredOnly) {
  fFirstRead = false;
  fBufCount = 0;
  uint32_t length = fRecRecordSize;
  const uint16_t op = fDeleting ? engine::kOpGetNext : engine::kOpGetGreaterOrEqual;
  int16_t status = BtrieveTableCall(op, fReadRecordBuffer.data(), length, fKeyBuffer.bytes,
                                    static_cast<int8_t>(fIndexNumber));
  fFirstdbStatus = status;
  if (status != 0 && status != engine::kStatusEndOfFile) {
    RaiseReadError(u"Get first error %d in table \"%s\"", status);
  }
  if (status == 0) {
    fBufCount = 1;
    fMemoSize = PlainReadMemoSize(length);
    const bool conditions = UserFilterInEffect() || SystemFilterActive();
    if (filteredOnly ? conditions : UseExtendedReads()) {
      fFirstdbStatus = ExtendedRead(true, engine::kOpGetNextExtended, false);
    } else if (filteredOnly) {
      fRecordInReadBuffer = true;
    }
  }
  fDirectionOfBuffer = 0;
  // A range-alike range that ran into its end is wholly in the buffer; with a filter on it the
  // read ends there, without the sequence refresh. Not so after a delete: that read began at
  // the deleted record, and the range may go on before it.
  const bool ranIntoEnd = fFirstdbStatus == engine::kStatusEndOfFile ||
                          fFirstdbStatus == engine::kStatusRejectCount;
  if (ranIntoEnd && RangeAlikeUnfiltered() && !fDeleting) {
    fFirstdbStatus = engine::kStatusFilterLimit;
  } else if (ranIntoEnd && fRangeALike && (fRangeStartActive || fRangeEndActive)) {
    return;
  }
  RefreshCurrentSeqValue();
}

// While deleting, the read steps back from the deleted record's place, as the first read steps on
// from it: after the last record goes, the one before it becomes the current one.
void TvqTable::ReadLastRecords(bool filteredOnly) {
  fFirstRead = false;
  fBufCount = 0;
  // The buffer is filled from the other end now: a first read's "whole range" mark is void.
  fFirstdbStatus = 0;
  uint32_t length = fRecRecordSize;
  const uint16_t op = fDeleting ? engine::kOpGetPrevious : engine::kOpGetLessOrEqual;
  int16_t status = BtrieveTableCall(op, fReadRecordBuffer.data(), length, fKeyBuffer.bytes,
                                    static_cast<int8_t>(fIndexNumber));
  fLastdbStatus = status;
  if (status != 0 && status != engine::kStatusEndOfFile) {
    RaiseReadError(u"Get last error %d in table \"%s\"", status);
  }
  fDirectionOfBuffer = 0;
  if (status != 0) return;
  fBufCount = 1;
  fMemoSize = PlainReadMemoSize(length);
  if (filteredOnly) {
    fRecordInReadBuffer = true;
  } else if (UseExtendedReads()) {
    fLastdbStatus = ExtendedRead(true, engine::kOpGetPreviousExtended, false);
    fDirectionOfBuffer = 1;
  }
}

void TvqTable::ReadNextRecords() {
  if (fFirstdbStatus == engine::kStatusFilterLimit) {
    fBufCount = 0;
    return;
  }
  RepositionAtBuffer(true);
  fBufCount = 0;
  if (Database() && Database()->DoTerminate) Abort();
  if (UseExtendedReads()) {
    ExtendedRead(false, engine::kOpGetNextExtended, false);
  } else {
    PlainStep(engine::kOpGetNext, u"Get next error %d in table \"%s\"");
  }
  fDirectionOfBuffer = 0;
}

void TvqTable::ReadPriorRecords() {
  if (fFirstdbStatus == engine::kStatusFilterLimit) {
    fBufCount = 0;
    return;
  }
  RepositionAtBuffer(false);
  fBufCount = 0;
  if (UseExtendedReads()) {
    ExtendedRead(false, engine::kOpGetPreviousExtended, false);
  } else {
    PlainStep(engine::kOpGetPrevious, u"Get prior error %d in table \"%s\"");
  }
  fDirectionOfBuffer = fBufCount > 0 ? 1 : 0;
}

void TvqTable::PlainStep(uint16_t operation, const char16_t* errorFormat) {
  uint32_t length = fRecRecordSize;
  const int16_t status = BtrieveTableCall(operation, fReadRecordBuffer.data(), length,
                                          fKeyBuffer.bytes, static_cast<int8_t>(fIndexNumber));
  if (status != 0 && status != engine::kStatusEndOfFile) RaiseReadError(errorFormat, status);
  if (status == 0) {
    fBufCount = 1;
    fMemoSize = PlainReadMemoSize(length);
  }
}

void TvqTable::RepositionAtBuffer(bool forwards) {
  if (fBufCount == 0 || fRecordInReadBuffer || !UseExtendedReads()) return;
  if (forwards != (fDirectionOfBuffer == 1)) return;
  try {
    InternalGotoBookmark(Get32(CurrentEntry() + 2));
  } catch (const Exception&) {
    // The read that follows starts from wherever the engine stands.
  }
}

int16_t TvqTable::ExtendedRead(bool useCurrent, uint16_t operation, bool stopWhenEmpty) {
  bool firstRound = true;
  int16_t status = 0;
  for (;;) {
    BuildExtendedReadBuffer(useCurrent, firstRound);
    uint32_t length = static_cast<uint32_t>(fReadRecordBuffer.size());
    status = BtrieveTableCall(operation, fReadRecordBuffer.data(), length, fKeyBuffer.bytes,
                              static_cast<int8_t>(fIndexNumber));
    const bool answered = status == 0 || status == engine::kStatusEndOfFile ||
                          status == engine::kStatusRejectCount || status == engine::kStatusFilterLimit;
    if (!answered) break;
    if (ClientFilterNeeded()) FilterReadAheadBuffer();
    const uint16_t count = Get16(fReadRecordBuffer.data());
    firstRound = false;
    useCurrent = false;
    if (count == 0 && status == 0) {
      if (stopWhenEmpty) {
        status = engine::kStatusEndOfFile;
        break;
      }
      continue;
    }
    // After a delete the read goes on past rejected records too: stopping there would show an
    // empty table while records of the range and filter remain.
    if (status == engine::kStatusRejectCount) {
      if (count > 0 || stopWhenEmpty || MaxRejectCount != 0) break;
      if (RangeAlikeUnfiltered()) {
        status = engine::kStatusFilterLimit;
        break;
      }
      continue;
    }
    break;
  }
  return AfterExtendedRead(status);
}

int16_t TvqTable::AfterExtendedRead(int16_t status) {
  if (status != 0 && status != engine::kStatusEndOfFile && status != engine::kStatusRejectCount &&
      status != engine::kStatusFilterLimit) {
    RaiseReadError(u"GetExt  error %d in table \"%s\"", status);
  }
  fRecordInReadBuffer = false;
  fBufCount = Get16(fReadRecordBuffer.data());
  fMemoSize = 0;
  if (HasActiveMemoField() && fBufCount == 1) {
    const uint16_t length = Get16(fReadRecordBuffer.data() + 2);
    fMemoSize = length > fRecFixedSize ? static_cast<uint16_t>(length - fRecFixedSize) : 0;
  }
  if (OnRecordRead && fBufCount > 0 && !OnRecordRead(*this, fBufCount)) {
    status = engine::kStatusEndOfFile;
    fBufCount = 0;
  }
  return status;
}

// --- bookmarks ---

void TvqTable::InternalGotoBookmark(TBookmark bookmark) {
  ResetReadAhead();
  if (bookmark == 0) return;
  fFirstRead = false;
  Put32(fReadRecordBuffer.data(), bookmark);
  uint32_t length = fRecRecordSize;
  const int16_t status = BtrieveTableCall(engine::kOpGetDirect, fReadRecordBuffer.data(), length,
                                          fKeyBuffer.bytes, static_cast<int8_t>(fIndexNumber));
  if (status == engine::kStatusRecordInUse || status == engine::kStatusFileInUse) {
    RaiseDatabaseError(u"Record locked [error %d] in table \"%s\" by another user.\n%s",
                       {int32_t{status}, fDisplayName, LockTextForStatus(status, fHandle, Database())},
                       status);
  }
  if (status != 0) {
    RaiseInvalidBookmarkError(u"Goto Bookmark error %d in table \"%s\"",
                              {int32_t{status}, DirectoryAndName()}, status);
  }
  fRecordInReadBuffer = true;
  fBufCount = 1;
  fMemoSize = PlainReadMemoSize(length);
}

// A record that another object deleted is marked gone: the engine's position is then not on it,
// and a delete or update must not reach whatever record the position is on.
void TvqTable::InternalSetToRecord(TRecordBuffer buffer) {
  if (State() == dsEdit && fEditReadPosition != 0 && GetBookmarkData(buffer) == fEditReadPosition) return;
  try {
    InternalGotoBookmark(GetBookmarkData(buffer));
    fActiveRecordGone = false;
  } catch (const EvqDatabaseError& e) {
    if (e.ErrorNumber() != engine::kStatusInvalidRecordAddress) throw;
    fActiveRecordGone = true;
    CursorPosChanged();
  }
}

int32_t TvqTable::CompareBookmarks(TvqTableBookmark bookmark1, TvqTableBookmark bookmark2) const {
  if (bookmark1 == 0 || bookmark2 == 0) return -1;
  return static_cast<int32_t>(bookmark1 - bookmark2);
}

void TvqTable::GotoBookmark(TvqTableBookmark bookmark) {
  const int32_t saved = MaxReadRecordCount;
  MaxReadRecordCount = 1;
  try {
    DataSetCore::GotoBookmark(bookmark);
  } catch (...) {
    MaxReadRecordCount = saved;
    throw;
  }
  MaxReadRecordCount = saved;
}

bool TvqTable::BookmarkValid(TvqTableBookmark bookmark) {
  if (!Active() || BufferRecordCount() == 0 || bookmark == 0) return false;
  const TvqTableBookmark current = fBufCount == 0 ? 0 : GetBookmarkData(ActiveBuffer());
  if (bookmark == current) return true;
  const int32_t saved = MaxReadRecordCount;
  MaxReadRecordCount = 1;
  bool valid = false;
  try {
    InternalGotoBookmark(bookmark);
    const int16_t status = ExtendedRead(true, engine::kOpGetNextExtended, true);
    valid = status == 0 || ((status == engine::kStatusRejectCount ||
                             status == engine::kStatusFilterLimit) && fBufCount > 0);
  } catch (const Exception&) {
    valid = false;
  }
  MaxReadRecordCount = saved;
  if (current != 0) {
    try {
      InternalGotoBookmark(current);
    } catch (const Exception&) {
      // The current record vanished; the next read positions afresh.
    }
  }
  return valid;
}

int32_t TvqTable::BookmarkList(std::vector<TvqTableBookmark>* list, TvqTableBookmark bookmarkIndex) {
  if (!list) return -1;
  list->clear();
  const TableClassInfo* info = fTableDefFileName == u"#" ? FindTableClassById(fTableID) : nullptr;
  std::unique_ptr<TvqTable> reader(info && info->create ? info->create() : new TvqTable());
  reader->SetOpenMode(omREADONLY);
  reader->SetBoolProp(tbpDisableDoAfterScroll, true);
  AssignProperties(*reader);
  // Extended reads need at least one field to return: the reader takes this table's active ones.
  reader->SetAllFields(false);
  const int n = std::min(vqFieldCount(), reader->vqFieldCount());
  bool anyActive = false;
  for (int i = 0; i < n; ++i) {
    reader->vqFields(i)->SetActive(vqFields(i)->Active());
    anyActive = anyActive || vqFields(i)->Active();
  }
  if (!anyActive && reader->vqFieldCount() > 0) reader->vqFields(0)->SetActive(true);
  reader->ReadFirstRecords(false);
  while (reader->fBufCount > 0) {
    if (reader->fRecordInReadBuffer) {
      list->push_back(reader->EnginePosition());
    } else {
      for (reader->fCurRecIndex = 0; reader->fCurRecIndex < reader->fBufCount; ++reader->fCurRecIndex) {
        list->push_back(Get32(reader->CurrentEntry() + 2));
      }
      reader->fCurRecIndex = reader->fBufCount - 1;
    }
    reader->ReadNextRecords();
  }
  if (bookmarkIndex == 0) return -1;
  const auto found = std::find(list->begin(), list->end(), bookmarkIndex);
  return found == list->end() ? -1 : static_cast<int32_t>(found - list->begin());
}

}  // namespace brennic
