// The copy of an inventory journal (open or posted) into a new open one. Head and lines are one
// transaction: a failure leaves no new head and no part of its lines.
#include <memory>

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "db/transaction_scope.h"
#include "platform/variant.h"
#include "records/definitions/generated/in_records.h"
#include "tables/in/inventory_journal_head.h"
#include "tables/in/inventory_journal_line.h"

namespace brennic {
namespace {

constexpr int32_t kHeadsById = 0;

// A head table and its lines, bound while the pair lives.
struct JournalPair {
  std::unique_ptr<TTableInJournalHead> heads;
  std::unique_ptr<TTableInJournalLine> lines;
  JournalPair(std::unique_ptr<TTableInJournalHead> h, std::unique_ptr<TTableInJournalLine> l)
      : heads(std::move(h)), lines(std::move(l)) {
    lines->ActiveMaster(heads.get(), true);
  }
  ~JournalPair() {
    try {
      if (lines->State() == dsInsert || lines->State() == dsEdit) lines->Cancel();
      lines->ActiveMaster(nullptr, true);
    } catch (...) {
      // Freed on a failure already raised: that failure is the one the caller sees.
    }
  }
  JournalPair(const JournalPair&) = delete;
  JournalPair& operator=(const JournalPair&) = delete;
};

}  // namespace

int32_t TvqDefaultDatabase::CopyInJHead(int32_t recordId, bool fromPosted) {
  JournalPair target(Factory<TTableInJournalHead>(), Factory<TTableInJournalLine>());
  JournalPair source(fromPosted ? Factory<TTableInPostedJournalHead>() : Factory<TTableInJournalHead>(),
                     fromPosted ? Factory<TTableInPostedJournalLine>() : Factory<TTableInJournalLine>());
  source.heads->SetIndexNumber(kHeadsById);
  if (!source.heads->Findkey({Variant::Integer(recordId)})) return -1;
  return RunInTransaction(*this, [&] {
    target.heads->Insert();
    target.heads->AssignObjValues(*source.heads->Obj(), true);
    target.heads->Post();
    for (source.lines->First(); !source.lines->Eof(); source.lines->Next()) {
      target.lines->Append();
      target.lines->AssignObjValues(*source.lines->Obj(), *target.heads->Obj(), source.lines.get());
      target.lines->Post();
    }
    return target.heads->Obj()->RecordId()->GetAsInteger();
  });
}

}  // namespace brennic
