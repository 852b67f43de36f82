// The interest notes of customers (ARIHEAD.DAT with their lines ARILINE, the posted copies
// ARPIHEAD and ARPILINE) and the giro slips (ARGHEAD with their lines ARGLINE). Deleting an
// interest note takes its memos and lines with it in one transaction; a giro line follows its
// head's customer and date.
#pragma once

#include <cstdint>

#include "records/base/base_head_table.h"
#include "records/base/base_line_table.h"
#include "records/base_tables/bound_table.h"
#include "records/definitions/generated/ar_records.h"

namespace brennic {

class TTableARInterestHead : public TBoundTable<ARInterestHeadObject> {
 public:
  TTableARInterestHead();

 protected:
  explicit TTableARInterestHead(int32_t tableId);
  void DoCreateFields() override;
  void InternalDelete() override;
  String ClassName() const override { return u"_TTableARInterestHead"; }
};

class TTableARPostedInterestHead : public TTableARInterestHead {
 public:
  TTableARPostedInterestHead();

 protected:
  String ClassName() const override { return u"_TTableARPostedInterestHead"; }
};

class TTableARInterestLine : public TBoundTable<ARInterestLineObject> {
 public:
  TTableARInterestLine();

 protected:
  explicit TTableARInterestLine(int32_t tableId);
  void DoCreateFields() override;
  String ClassName() const override { return u"_TTableARInterestLine"; }
};

class TTableARPostedInterestLine : public TTableARInterestLine {
 public:
  TTableARPostedInterestLine();

 protected:
  String ClassName() const override { return u"_TTableARPostedInterestLine"; }
};

class TTableARGiroHead : public BaseHeadTable {
 public:
  TTableARGiroHead();
  ARGiroHeadObject* Obj() const { return fObj; }
  const TableClassInfo* DetailTableClass() const override;
  // A posted edit rewrites the lines only when the customer or the giro date changed.
  bool CanDeleteDetailLines() override;

 protected:
  void DoCreateFields() override;
  void DoOnNewRecord() override;
  String ClassName() const override { return u"_TTableARGiroHead"; }

 private:
  ARGiroHeadObject* fObj = nullptr;
};

class TTableARGiroLine : public BaseLineTable {
 public:
  TTableARGiroLine();
  ARGiroLineObject* Obj() const { return fObj; }
  void RefreshHead(BaseHeadTable* master) override;

 protected:
  void DoCreateFields() override;
  void DoOnNewRecord() override;
  String ClassName() const override { return u"_TTableARGiroLine"; }

 private:
  ARGiroLineObject* fObj = nullptr;
};

}  // namespace brennic
