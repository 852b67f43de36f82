// The input schemes and the record breakdowns (one file, SCHSHEAD, told apart by HeadType: 0 a
// scheme, 1 a breakdown) and the lines of both (SCHSLINE). Each head table sees only its own
// kind through its system filter.
#pragma once

#include "db/table_ids.h"
#include "records/base/base_head_table.h"
#include "records/base/base_raw_line_table.h"

namespace brennic {

class InpSchemeSetupHeadObject;
class InpSchemeSetupLineObject;

// PERSISTENT: HeadType of the two kinds.
inline constexpr int32_t kInputSchemeHeadType = 0;
inline constexpr int32_t kRecordBreakdownHeadType = 1;

class TTableGLInputSchemeSHeads : public BaseHeadTable {
 public:
  TTableGLInputSchemeSHeads();
  InpSchemeSetupHeadObject* Obj() const { return fObj; }
  // The scheme names no line class of its own.
  const TableClassInfo* DetailTableClass() const override { return nullptr; }

 protected:
  String ClassName() const override { return u"_TTableGLInputSchemeSHeads"; }
  void DoCreateFields() override;
  void InternalOpen() override;
  void ShowOnlyHeadType(int32_t headType);

 private:
  InpSchemeSetupHeadObject* fObj = nullptr;
};

// "Færsluskiptingar": a breakdown's Voucher holds a colour.
class TTableGLRecordBreakdownHead : public TTableGLInputSchemeSHeads {
 public:
  TTableGLRecordBreakdownHead();

 protected:
  String ClassName() const override { return u"_TTableGLRecordBreakdownHead"; }
  void InternalOpen() override;
  void DoOnNewRecord() override;
};

class TTableGLInputSchemeSLines : public BaseRawLineTable {
 public:
  TTableGLInputSchemeSLines();
  InpSchemeSetupLineObject* Obj() const { return fObj; }

 protected:
  String ClassName() const override { return u"_TTableGLInputSchemeSLines"; }
  void DoCreateFields() override;

 private:
  InpSchemeSetupLineObject* fObj = nullptr;
};

}  // namespace brennic
