// The warehouse locations of a customer's item receiver (LOHEADS) and their lines (LOLINES): a
// head is deleted with its lines. The stock rules come with the inventory module.
#pragma once

#include "records/base/base_head_table.h"
#include "records/base/base_line_table.h"
#include "records/definitions/generated/in_records.h"

namespace brennic {

class TTableInWhLocationHead : public BaseHeadTable {
 public:
  TTableInWhLocationHead();
  INWHLocationHeadObject* Obj() const { return fObj; }
  const TableClassInfo* DetailTableClass() const override;

 protected:
  String ClassName() const override { return u"_TTableInWhLocationHead"; }
  void DoCreateFields() override;

 private:
  INWHLocationHeadObject* fObj = nullptr;
};

class TTableInWhLocationLine : public BaseLineTable {
 public:
  TTableInWhLocationLine();
  INWHLocationLineObject* Obj() const { return fObj; }

 protected:
  String ClassName() const override { return u"_TTableInWhLocationLine"; }
  void DoCreateFields() override;

 private:
  INWHLocationLineObject* fObj = nullptr;
};

}  // namespace brennic
