// BaseRawLineTable ("_BaseRawLineTable"): the base of every table whose rows are the lines of a
// head. It keeps the link to its master head, gives a new line the head's id and the next fixed
// line number, keeps the head's counters in the line's own transaction, refuses deletes and index
// changes that would leave the head's range, and can find and hold the current line's head itself.
//
// State and who changes it:
//   fMasterUpdating   the head sets and clears it while it deletes or rewrites its lines.
//   fInActive         set for the duration of ActiveMaster (re-entry guard).
//   fNotSetRangeInActiveMaster  not SetRangeInDetail, for the duration of ActiveMaster.
//   fMasterTable      ActiveMaster (and the head's ActiveDetail) set and clear it; GetMaster sets
//                     a master it creates; a self-created master that goes clears it (MasterGone).
//   fMasterIsSelfCreated  GetMaster sets it; ActiveMaster clears it when it frees that master.
//   fMasterRecords    SyncMasterToLine fills it: head id -> record position, 0 for "no such head".
//   fSkipRefreshHead, fCanDeleteLineSeperatly, fShowInformationBoxNotException,
//   fDisableMasterCheck  properties of the caller (DisableMasterCheck is true after creation).
// A self-created master that stands blank (its head has no row) is no row of the file: posts and
// deletes of lines then write the line alone, and a new line is refused.
// Hooks overridden: DoBeforeEdit, DoBeforeInsert, DoBeforePost, DoOnNewRecord, InternalDelete,
// InternalPost, SetIndexNumber, Findkey.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "db/table/table.h"

namespace brennic {

class BaseHeadTable;
struct TableClassInfo;

class BaseRawLineTable : public TvqTable {
 public:
  explicit BaseRawLineTable(TvqDatabase* database = nullptr);
  // Detaches from the master; frees a self-created master.
  ~BaseRawLineTable() override;

  // Attaches this line table to master (or detaches with null); with setRangeInDetail the head
  // ranges the lines on itself.
  void ActiveMaster(BaseHeadTable* master, bool setRangeInDetail);
  // The master; without one, a new open table of tableClass on the same database, owned by this
  // line table and positioned on the current line's head.
  BaseHeadTable* GetMaster(const TableClassInfo& tableClass);
  BaseHeadTable* MasterTable() const { return fMasterTable; }
  bool MasterIsSelfCreated() const { return fMasterIsSelfCreated; }

  bool MasterUpdating() const { return fMasterUpdating; }
  bool MasterActive() const { return fMasterTable != nullptr && !fSkipRefreshHead; }
  bool SkipRefreshHead() const { return fSkipRefreshHead; }
  void SetSkipRefreshHead(bool value) { fSkipRefreshHead = value; }
  bool CanDeleteLineSeperatly() const { return fCanDeleteLineSeperatly; }
  void SetCanDeleteLineSeperatly(bool value) { fCanDeleteLineSeperatly = value; }
  bool ShowInformationBoxNotException() const { return fShowInformationBoxNotException; }
  void SetShowInformationBoxNotException(bool value) { fShowInformationBoxNotException = value; }
  bool DisableMasterCheck() const { return fDisableMasterCheck; }
  void SetDisableMasterCheck(bool value) { fDisableMasterCheck = value; }
  // The head positions a self-created master has found (0: the head has no row).
  const std::unordered_map<int32_t, int32_t>& MasterRecords() const { return fMasterRecords; }

  // Takes the head id and the fixed line number from master (a line in insert state only).
  virtual void AssignHeadId(BaseHeadTable* master);
  // Heirs copy head values into the line here and call the inherited one.
  virtual void RefreshHead(BaseHeadTable* master);

  // The field's value before the current edit, as the stored line holds it (in edit state only;
  // 0 otherwise): the heads take a changed line's old figures off their totals with it.
  double OldValueFloat(TvqField& field);
  // The same for a field of any type; null outside edit state.
  Variant OldValue(TvqField& field);

  void SetIndexNumber(int32_t value) override;
  bool Findkey(const std::vector<Variant>& keyValues) override;

 protected:
  void DoBeforeEdit() override;
  void DoBeforeInsert() override;
  void DoBeforePost() override;
  void DoOnNewRecord() override;
  void InternalDelete() override;
  void InternalPost() override;
  String ClassName() const override { return u"_BaseRawLineTable"; }

 private:
  friend class BaseHeadTable;

  // line_master_sync.cpp
  void SyncMasterToLine();
  void FindMasterHead(int32_t headId);
  // True when the head had to be searched for again.
  bool RefindMasterBeforeWrite();
  void BlankMaster(int32_t headId);
  // The self-created master stands blank: its head has no row.
  bool MasterIsBlank() const;
  void FreeSelfCreatedMaster();
  void MasterGone() { fMasterTable = nullptr, fMasterIsSelfCreated = false; }
  // base_raw_line_table.cpp
  bool LineInHeadRange() const;
  int32_t LineHeadId() const;

  bool fMasterUpdating = false;
  bool fInActive = false;
  bool fMasterIsSelfCreated = false;
  BaseHeadTable* fMasterTable = nullptr;
  bool fSkipRefreshHead = false;
  bool fCanDeleteLineSeperatly = false;
  bool fShowInformationBoxNotException = false;
  bool fDisableMasterCheck = true;
  std::unordered_map<int32_t, int32_t> fMasterRecords;
  bool fNotSetRangeInActiveMaster = false;
};

}  // namespace brennic
