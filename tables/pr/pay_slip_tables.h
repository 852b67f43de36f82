// Pay slips: a head per employee and pay run (PRPSHEAD.DAT; index 3 begins with the employee)
// with the address, totals and the tax, pension, allowance and leave figures of the calculation,
// and its lines (PRPSLINE.DAT, index 0 on the head). Posted runs keep both in PRPPSHEA.DAT and
// PRPPSLIN.DAT with the same layout.
#pragma once

#include "db/table_class_registry.h"
#include "records/base_tables/bound_table.h"
#include "records/definitions/generated/pr_records.h"

namespace brennic {

class TTablePrPaySlipHead : public TBoundTable<PrPaySlipHeadObject> {
 public:
  TTablePrPaySlipHead();

 protected:
  explicit TTablePrPaySlipHead(int32_t tableId);
  String ClassName() const override { return u"_TTablePrPaySlipHead"; }
  void DoCreateFields() override;
  // The memo and the lines go with the head, in one transaction.
  void InternalDelete() override;
  // The class of the head's lines.
  virtual TableClassFactory LineClass() const;
};

class TTablePrPostedPaySlipHead : public TTablePrPaySlipHead {
 public:
  TTablePrPostedPaySlipHead();

 protected:
  String ClassName() const override { return u"_TTablePrPostedPaySlipHead"; }
  TableClassFactory LineClass() const override;
};

class TTablePrPaySlipLine : public TBoundTable<PrPaySlipLineObject> {
 public:
  TTablePrPaySlipLine();

 protected:
  explicit TTablePrPaySlipLine(int32_t tableId);
  String ClassName() const override { return u"_TTablePrPaySlipLine"; }
};

class TTablePrPostedPaySlipLine : public TTablePrPaySlipLine {
 public:
  TTablePrPostedPaySlipLine();

 protected:
  String ClassName() const override { return u"_TTablePrPostedPaySlipLine"; }
};

}  // namespace brennic
