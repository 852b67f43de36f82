// The receptions of returned deposit containers: a head per payout (GEREHEAD.DAT) with its lines
// (GERELINE.DAT, numbered on index 0), and the posted receptions over the same definitions
// (GEPRHEAD.DAT, GEPRLINE.DAT).
//
// Deleting an unposted reception first copies the head and its lines into the archive files
// GEREHEADARCHIVE.DAT and GERELINEARCHIVE.DAT (made from the reception files' own layout when
// missing, before the first archive), then deletes the lines and the head: all in one
// transaction of the table's database. The archived rows keep the creator and creation time of
// the deleted ones; archived lines point at the archived head.
//
// A posted reception deletes its own lines from GEPRLINE.DAT in the same transaction and is not
// archived: the unposted files may hold a reception of the same head id, which stays whole.
//
// The line and archive instances are made when first needed and freed with the table, unless
// its database is being destroyed (the database then frees them).
#pragma once

#include "db/table_ids.h"
#include "records/base_tables/bound_table.h"
#include "records/definitions/generated/gebase_records.h"

namespace brennic {

// A bound table that can make an empty file of its own record and key layout.
template <class Object>
class TLayoutSourceTable : public TBoundTable<Object> {
 public:
  // A new empty file at path with this open table's layout; an existing file is left as it is.
  // EvqDatabaseError with the engine's status when it cannot be made.
  void CreateFileLikeThis(const String& path);

 protected:
  using TBoundTable<Object>::TBoundTable;
};

class TTableGeReceiveLine : public TLayoutSourceTable<GEReceiveLineObject> {
 public:
  TTableGeReceiveLine();

 protected:
  explicit TTableGeReceiveLine(int32_t tableId);
  String ClassName() const override { return u"_TTableGeReceiveLine"; }
};

class TTableGEPostedReceiveLine : public TTableGeReceiveLine {
 public:
  TTableGEPostedReceiveLine();

 protected:
  String ClassName() const override { return u"_TTableGEPostedReceiveLine"; }
};

class TTableGeReceiveHead : public TLayoutSourceTable<GEReceiveHeadObject> {
 public:
  TTableGeReceiveHead();
  ~TTableGeReceiveHead() override;
  // The instance over the head archive: it archives nothing itself.
  bool IsArchive() const { return fIsArchive; }
  // The archive's line instance, once a delete has made it; null before.
  TTableGeReceiveLine* LineArchive() const { return fRCLineArchive; }

 protected:
  explicit TTableGeReceiveHead(int32_t tableId);
  void DoCreateFields() override;
  void InternalDelete() override;
  String ClassName() const override { return u"_TTableGeReceiveHead"; }
  // Whether a delete copies the reception into the archive files first.
  virtual bool ArchivesOnDelete() const { return !fIsArchive; }
  // A new line instance over the lines of this class's receptions.
  virtual TTableGeReceiveLine* NewLineTable() const { return new TTableGeReceiveLine(); }

 private:
  void OpenArchive();
  void ArchiveReception();
  void DeleteReceptionLines();

  bool fIsArchive = false;
  TTableGeReceiveHead* fRCHead = nullptr;
  TTableGeReceiveLine* fRCLine = nullptr;
  TTableGeReceiveLine* fRCLineArchive = nullptr;
  TTableGeReceiveLine* LineTable = nullptr;
};

class TTableGEPostedReceiveHead : public TTableGeReceiveHead {
 public:
  TTableGEPostedReceiveHead();

 protected:
  String ClassName() const override { return u"_TTableGEPostedReceiveHead"; }
  bool ArchivesOnDelete() const override { return false; }
  TTableGeReceiveLine* NewLineTable() const override { return new TTableGEPostedReceiveLine(); }
};

}  // namespace brennic
