// BaseHeadTable ("_BaseHeadTable"): the base of every table whose rows are document heads with a
// table of lines. Head and one line table attach as master and detail; the head keeps the next
// fixed line number in its "FixedFiller" and, where it has one, the count of its lines in
// "LineCounter"; every write that touches head and lines runs in one kernel transaction.
//
// State and who changes it:
//   fDetailTable       ActiveDetail sets and clears it (also through the line's ActiveMaster);
//                      the destructor detaches the line.
//   fInActive          set for the duration of ActiveDetail (re-entry guard).
//   fMasterInEditMode  BeginHeadEdit sets it when the head was already in edit state;
//                      PostHeadFromLine clears it and puts the head back into edit state.
//   fUpdatingDetail    set while InternalDelete deletes the lines, while RefreshDetail rewrites
//                      them and while PostHeadFromLine posts the head for a line; every setter
//                      restores it through a scope guard, also on failure.
//   fOwningLine        the line table that created this head as its own master (GetMaster); the
//                      destructor tells it, so that the head is never freed twice.
// Hooks overridden: DoAfterScroll, DoOnNewRecord, InternalDelete, InternalPost.
#pragma once

#include <cstdint>
#include <vector>

#include "db/table/table.h"

namespace brennic {

class BaseRawLineTable;
struct TableClassInfo;

class BaseHeadTable : public TvqTable {
 public:
  explicit BaseHeadTable(TvqDatabase* database = nullptr);
  ~BaseHeadTable() override;

  // Attaches lines (or detaches with null): needs a "RecordId" field and an open head; ranges the
  // lines on the head unless the line table asked not to be ranged. A line table attached before
  // is detached first.
  void ActiveDetail(BaseRawLineTable* lines);
  // Rewrites every line of the current head (each line gets RefreshHead and is posted).
  void RefreshDetail();
  bool DetailActive() const { return fDetailTable != nullptr; }
  bool UpdatingDetail() const { return fUpdatingDetail; }
  BaseRawLineTable* DetailTable() const { return fDetailTable; }

  // Whether a posted edit of the head must rewrite its lines.
  virtual bool CanDeleteDetailLines() { return true; }
  // Keeps the head's counters in its record buffer for line; the caller posts the head.
  virtual void UpdateLineCounters(BaseRawLineTable& line, bool deleting);
  // The class of the line table, from the table-class registry.
  virtual const TableClassInfo* DetailTableClass() const = 0;

 protected:
  void DoAfterScroll() override;
  void DoOnNewRecord() override;
  void InternalDelete() override;
  void InternalPost() override;
  String ClassName() const override { return u"_BaseHeadTable"; }

 private:
  friend class BaseRawLineTable;

  // The pending edit of the head while a line writes it: restored after a rollback.
  struct PendingEdit {
    bool editing = false;
    std::vector<uint8_t> record;
  };

  // Ranges the attached line table on the current head (Force: always).
  void SetDetailRange(bool force);
  void BeginHeadEdit();
  void PostHeadFromLine();
  PendingEdit SavePendingEdit() const;
  // Puts the head back as it was before a line's write that was rolled back.
  void RestorePendingEdit(const PendingEdit& pending) noexcept;
  void DeleteDetailLines();
  void RewriteDetailLines();
  void CheckNoLinesLeft(int32_t recordId);
  // An empty record whose "RecordId" (its first field) holds id: the self-created master of a line
  // whose head has no row.
  void ShowAsBlankHead(int32_t id);

  BaseRawLineTable* fDetailTable = nullptr;
  bool fInActive = false;
  bool fMasterInEditMode = false;
  bool fUpdatingDetail = false;
  BaseRawLineTable* fOwningLine = nullptr;
};

}  // namespace brennic
