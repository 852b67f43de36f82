// The company's memo store, in the company folder: the blob store keeps whole files here as a head
// per file with its bytes in chunk lines. The layout is that of the shared memos.
#pragma once

#include "tables/system/memo_tables.h"

namespace brennic {

// GEMEMOLI.DAT; index 0 is (HeadId, SequenceNumber).
class TTableGeMemoLine : public TTableBaseMemoLine {
 public:
  TTableGeMemoLine();

 protected:
  String PhysicalTableName() const override { return u"GEMEMOLI.DAT"; }
  String ClassName() const override { return u"_TTableGeMemoLine"; }
};

// GEMEMOHE.DAT; index 1 is (IDString, TableRecordId, MiscId), index 2 (NameId, MiscId). Deleting
// a head deletes its lines with it, as the shared memos do.
class TTableGeMemoHead : public TTableMemoHead {
 public:
  TTableGeMemoHead();
  // The registered "_TTableGeMemoLine".
  const TableClassInfo* DetailTableClass() const override;

 protected:
  String PhysicalTableName() const override { return u"GEMEMOHE.DAT"; }
  String ClassName() const override { return u"_TTableGeMemoHead"; }
};

}  // namespace brennic
