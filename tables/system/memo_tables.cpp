/*
 * Deletes a memo head together with its lines, and places both tables in the country folder. The
 * head's delete looks up the line class by name in the registry, removes the lines by the head's
 * RecordId and only then removes the head, inside one transaction.
 */
#include "tables/system/memo_tables.h"

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "db/table_class_registry.h"
#include "db/table_ids.h"
#include "db/transaction_scope.h"
#include "platform/exception.h"
#include "tables/system/system_table_files.h"

namespace brennic {
namespace {

// PERSISTENT: the lines' index on (HeadId, SequenceNumber).
constexpr int32_t kMemoLinesByHead = 0;

using system_tables::InCountryFolder;

}  // namespace

TTableMemoLine::TTableMemoLine() { InCountryFolder(*this, PhysicalTableName(), IDTABLEMEMOLINE); }

TTableMemoHead::TTableMemoHead() { InCountryFolder(*this, PhysicalTableName(), IDTABLEMEMOHEAD); }

const TableClassInfo* TTableMemoHead::DetailTableClass() const {
  return FindTableClassByName(u"_TTableMemoLine");
}

void TTableMemoHead::InternalDelete() {
  try {
    RunInTransaction(*Database(), [this] {
      const TableClassInfo* lines = DetailTableClass();
      // Throwing here stops the delete before the head is touched, so no lines are left without a
      // head.
      if (lines == nullptr) throw Exception(u"the line table class of " + ClassName() + u" is not built yet");
      // Only HeadId is given of the two index columns, so the lines match whatever their
      // SequenceNumber.
      DefaultDatabase(*this).TableDeleteTransactions(lines->create, kMemoLinesByHead,
                                                     {RecordId()->GetAsVariant()});
      TTableBaseMemoHead::InternalDelete();
    });
  } catch (...) {
    // A failure before the head's own write leaves no delete in progress.
    EndDeleteProcess();
    throw;
  }
}

}  // namespace brennic
