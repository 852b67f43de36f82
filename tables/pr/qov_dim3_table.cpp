#include "tables/pr/qov_dim3_table.h"

#include <memory>

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "tables/pr/activity_register_rules.h"

namespace brennic {
namespace {

constexpr int32_t kByNumber = 1;  // PERSISTENT: index 1 of the register is its number

}  // namespace

TTableQOVDim3::TTableQOVDim3() : TBoundTable(u"IDQOVDIM.DAT", u"COMPANY", IDITABLEQYXDIMENSION3) {}

void TTableQOVDim3::DoCreateFields() {
  TBoundTable::DoCreateFields();
  Obj()->GLPayrollAccount()->Viewid = IDTABLEGLCHARTOFACCOUNTS;
}

void TTableQOVDim3::Validate(StringList* warningMessage) {
  TBoundTable::Validate(warningMessage);
  // A register of its own, so that this one keeps its row and its place.
  ValidateActivityRow(*this, *Obj()->Number(), *Obj()->GLPayrollAccount(),
                      [&](const String& number) -> std::optional<int32_t> {
                        const std::unique_ptr<TTableQOVDim3> rows =
                            DefaultDatabase(*this).Factory<TTableQOVDim3>();
                        rows->SetIndexNumber(kByNumber);
                        if (!rows->Findkey({Variant::Str(number)})) return std::nullopt;
                        return rows->RecordId()->GetAsInteger();
                      });
}

}  // namespace brennic
