// The installation's shared memos, in the country folder of COMMON: a head per memo with its text
// in lines. Deleting a head deletes its lines with it, all or nothing.
#pragma once

#include "records/base_tables/memo_base_tables.h"

namespace brennic {

// MEMOLI.DAT; index 0 is (HeadId, SequenceNumber).
class TTableMemoLine : public TTableBaseMemoLine {
 public:
  TTableMemoLine();

 protected:
  String PhysicalTableName() const override { return u"MEMOLI.DAT"; }
  String ClassName() const override { return u"_TTableMemoLine"; }
};

// MEMOHE.DAT.
class TTableMemoHead : public TTableBaseMemoHead {
 public:
  TTableMemoHead();
  // The registered "_TTableMemoLine".
  const TableClassInfo* DetailTableClass() const override;

 protected:
  // Every line of the head (each asked its own can-delete first), then the head, in one
  // transaction.
  void InternalDelete() override;
  String PhysicalTableName() const override { return u"MEMOHE.DAT"; }
  String ClassName() const override { return u"_TTableMemoHead"; }
};

}  // namespace brennic
