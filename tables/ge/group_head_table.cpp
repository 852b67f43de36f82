#include "tables/ge/group_head_table.h"

#include <memory>

#include "db/field/field.h"
#include "db/transaction_scope.h"
#include "records/base_tables/bind_record_object.h"
#include "records/definitions/generated/ge_records.h"
#include "tables/ge/rule_and_group_tables.h"

namespace brennic {
namespace {

// PERSISTENT: the lines by their head's RecordId.
constexpr int32_t kLinesByHeadIndex = 0;

}  // namespace

TTableGEGroupHead::~TTableGEGroupHead() {
  if (fLines && !(Database() && Database()->Destroying())) delete fLines;
}

TTableGEGroupLine& TTableGEGroupHead::Lines() {
  if (fLines == nullptr) {
    auto lines = std::make_unique<TTableGEGroupLine>();
    lines->SetDatabase(Database());
    fLines = lines.release();
  }
  if (!fLines->Active()) fLines->Open();
  return *fLines;
}

void TTableGEGroupHead::DoCreateFields() {
  TBaseTableGEGroupHead::DoCreateFields();
  BindRecordObject(*this, fObj);
}

void TTableGEGroupHead::DoOnNewRecord() {
  TBaseTableGEGroupHead::DoOnNewRecord();
  fObj->GroupTypeRecordId()->SetAsInteger(fGroupType);
}

void TTableGEGroupHead::InternalDelete() {
  const int32_t headId = RecordId()->GetAsInteger();
  RunInTransaction(*Database(), [&] {
    TTableGEGroupLine& lines = Lines();
    lines.SetIndexNumber(kLinesByHeadIndex);
    lines.SetRange(Variant::Integer(headId));
    lines.First();
    // Each delete is refused by the line's own CanDelete, as for any caller.
    while (!lines.Eof()) lines.Delete();
    lines.CancelRange();
    TBaseTableGEGroupHead::InternalDelete();
  });
}

}  // namespace brennic
