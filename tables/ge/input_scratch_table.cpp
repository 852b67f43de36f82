#include "tables/ge/input_scratch_table.h"

#include "db/field/field.h"
#include "db/transaction_scope.h"
#include "platform/variant.h"

namespace brennic {
namespace {

constexpr int32_t kRowsByKeyIndex = 2;
constexpr int32_t kNoSequenceIndex = -1;

}  // namespace

TTableGeInpTmp::TTableGeInpTmp() : TBoundTable(u"COMPANY", IDTABLEGEINPTMP) {
  SetAutoSetLineId(true);
}

void TTableGeInpTmp::SetAutoSetLineId(bool value) {
  fAutoSetLineId = value;
  SetSeqNumberIndexNumber(value ? kRowsByKeyIndex : kNoSequenceIndex);
}

void TTableGeInpTmp::DoOnNewRecord() {
  TBoundTable::DoOnNewRecord();
  Obj()->Key()->SetAsString(Key);
  Obj()->LinkToKey()->SetAsString(LinkToKey);
}

void TTableGeInpTmp::Clear() {
  SetIndexNumber(kRowsByKeyIndex);
  DisableControls();
  try {
    RunInTransaction(*Database(), [&] {
      SetRange({Variant::Str(Key)}, {Variant::Str(Key)});
      First();
      while (!Eof()) Delete();
    });
  } catch (...) {
    EnableControls();
    throw;
  }
  EnableControls();
}

}  // namespace brennic
