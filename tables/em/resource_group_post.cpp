// The resource group's post: the owner number resolved and the remark written with the row, in
// one transaction. The cache mark is TEMCachedTable's, run after the post has returned, so after
// the commit and never for a post that failed.
#include <utility>

#include "companydb/default_database.h"
#include "companydb/generated/em_tables.h"
#include "companydb/generated/ge_tables.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "db/transaction_scope.h"
#include "foundation/icelandic_collation.h"
#include "foundation/locale_manager.h"
#include "platform/numbers.h"
#include "records/definitions/generated/em_records.h"
#include "tables/em/calc_field_defs.h"
#include "tables/em/em_resource_tables.h"
#include "tables/ge/ge_helpers.h"
#include "tables/validation_messages.h"


namespace brennic {
namespace {

// PERSISTENT: the memo kind and page of the group's remark.
constexpr int32_t kGroupPostRemarkMiscId = 200;
constexpr int32_t kGroupPostRemarkPage = 0;

}  // namespace

void TTableEMResourceGroup::InternalPost() {
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  RunInTransaction(*Database(), [&] {
    if (fOwnerNumber->Modified()) {
      Obj()->OwnerRecordId()->SetAsInteger(
          company.GetEMMasterResourceGroupOwnerId(fOwnerNumber->GetAsString(), false));
    }
    const bool remarkEdited = fExtraDesc->Modified();
    TEMCachedTable::InternalPost();
    if (remarkEdited) {
      company.InsertUpdateGeMemo(IDTABLEEMRESOURCEGROUP, RecordId()->GetAsInteger(),
                                 kGroupPostRemarkMiscId, kGroupPostRemarkPage, fExtraDesc->GetAsString(), 0,
                                 Database());
    }
  });
}

}  // namespace brennic
