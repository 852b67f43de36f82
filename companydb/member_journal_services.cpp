// What the member-organisation services give the lookups: a member's latest dues-journal line,
// open or posted, and whether a grant payment has paid lines.
#include "companydb/default_database.h"
#include "companydb/generated/or_tables.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "foundation/icelandic_collation.h"
#include "platform/exception.h"
#include "records/base/scope_guards.h"
#include "tables/or/generated/least_tables.h"

namespace brennic {
namespace {

// PERSISTENT: index 7 of both line tables begins with the member (Supporter), then DateFrom.
constexpr int32_t kMemberIndex = 7;

// The member's line with the latest DateFrom in the table; null when the member has none.
ORJournalLineObject* LatestLineOf(TvqTable& lines, const String& member) {
  auto* bound = dynamic_cast<TBoundTable<ORJournalLineObject>*>(&lines);
  if (bound == nullptr) throw Exception(u"ORLastJournalLine: not a dues-journal line table");
  lines.SetIndexNumber(kMemberIndex);
  lines.SetRange({Variant::Str(member)}, {Variant::Str(member)});
  RestoreOnExit cancel([&lines] { lines.CancelRange(); });
  lines.Last();
  if (lines.Eof() && lines.Bof()) return nullptr;
  ORJournalLineObject* line = bound->Obj();
  if (CompareTextIcelandic(line->Supporter()->GetAsString(), member) != 0) return nullptr;
  return line;
}

}  // namespace

// When both lines start on the same date the open one is the answer.
ORJournalLineObject* TvqDefaultDatabase::ORLastJournalLine(const String& member) {
  ORJournalLineObject* open = LatestLineOf(tables::ORJournalLineTable(*this), member);
  ORJournalLineObject* posted = LatestLineOf(tables::ORPostedJournalLineTable(*this), member);
  if (posted == nullptr) return open;
  if (open != nullptr && open->DateFrom()->GetAsInteger() >= posted->DateFrom()->GetAsInteger()) {
    return open;
  }
  // Marks the line as posted for the caller; the table is in browse state, nothing is written.
  posted->LineType()->SetAsInteger(1);
  return posted;
}

bool TvqDefaultDatabase::ORHasPayedGrantPayments(int32_t paymentRecordID) {
  TvqTable& lines = tables::ORGrantPaymentLineTable(*this);
  lines.SetIndexNumber(0);
  lines.SetRange({Variant::Integer(paymentRecordID)}, {Variant::Integer(paymentRecordID)});
  RestoreOnExit cancel([&lines] { lines.CancelRange(); });
  for (lines.First(); !lines.Eof(); lines.Next()) {
    if (lines.vqFieldByName(u"RecordPaid")->GetAsBoolean()) return true;
  }
  return false;
}

}  // namespace brennic
