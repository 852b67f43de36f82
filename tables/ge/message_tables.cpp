#include "tables/ge/message_tables.h"

#include "companydb/default_database.h"
#include "companydb/generated/ge_tables.h"
#include "db/field/field.h"
#include "db/transaction_scope.h"
#include "platform/variant.h"

namespace brennic {
namespace {

constexpr int32_t kMessageLinesByHead = 0;

}  // namespace

void TTableGeMessageHead::DoCreateFields() {
  TBoundTable::DoCreateFields();
  Obj()->MessageFrom()->StringRJust = true;
  Obj()->MessageTo()->StringRJust = true;
}

void TTableGeMessageHead::InternalDelete() {
  const int32_t headId = RecordId()->GetAsInteger();
  RunInTransaction(*Database(), [&] {
    TBoundTable::InternalDelete();
    TvqTable& lines = tables::GeMessageLineTable(DefaultDatabase(*this));
    lines.SetIndexNumber(kMessageLinesByHead);
    lines.SetRange(Variant::Integer(headId));
    try {
      lines.First();
      while (!lines.Eof()) lines.Delete();
    } catch (...) {
      lines.CancelRange();
      throw;
    }
    lines.CancelRange();
  });
}

void TTableGeMessageReader::DoCreateFields() {
  TBoundTable::DoCreateFields();
  Obj()->UserNumber()->StringRJust = true;
}

}  // namespace brennic
