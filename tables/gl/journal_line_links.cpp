// The link rows of a journal line: rows of the general links with system unit 7 whose KeyFrom
// is the line's key, each naming a linked row by its ToTag. They, and the line's attachments,
// follow the line when it gets its number or is renumbered.
#include <cstring>

#include "db/field/field.h"
#include "db/table_ids.h"
#include "db/transaction_scope.h"
#include "platform/format.h"
#include "platform/variant.h"
#include "records/definitions/generated/ge_records.h"
#include "records/definitions/generated/gl_records.h"
#include "tables/ge/file_link_tables.h"
#include "tables/ge/ge_links_tables.h"
#include "tables/gl/gl_codes.h"
#include "tables/gl/journal_line_table.h"

namespace brennic {
namespace {

constexpr int32_t kJournalLineLinks = 7;
constexpr int32_t kLinksByUnitAndKey = 3;  // GELINKS (SystemUnit, KeyFrom)

// The link rows of the key, ranged on the links table for the duration.
class LinkRange {
 public:
  LinkRange(TvqTable& links, const String& key) : fLinks(links) {
    fLinks.SetIndexNumber(kLinksByUnitAndKey);
    fLinks.SetRange({Variant::Integer(kJournalLineLinks), Variant::Str(key)});
    fLinks.First();
  }
  ~LinkRange() { fLinks.CancelRange(); }
  LinkRange(const LinkRange&) = delete;
  LinkRange& operator=(const LinkRange&) = delete;

 private:
  TvqTable& fLinks;
};

// Each row under oldKey gets newKey and leaves the range, until none is left.
void MoveLinkRows(TTableGeLinks& links, const String& oldKey, const String& newKey) {
  if (oldKey == newKey) return;
  const LinkRange range(links, oldKey);
  while (!links.Eof()) {
    links.Edit();
    links.Obj()->KeyFrom()->SetAsString(newKey);
    links.Post();
    links.First();
  }
}

}  // namespace

String TTableGLJournalLine::LinkKeyOf(int32_t headId, int32_t sequence) const {
  const String prefix = IsPostedTable() ? u"Gljline posted  :" : u"Gljline unposted:";
  if (headId == 0) return prefix;
  return prefix + Format(u"%d-%d", {headId, sequence});
}

String TTableGLJournalLine::LineLinkKey() const {
  return LinkKeyOf(fObj->HeadId()->GetAsInteger(), fObj->SequenceNumber()->GetAsInteger());
}

void TTableGLJournalLine::RekeyNewLineLinks() {
  const int32_t type = fObj->JournalType()->GetAsInteger();
  if (IsPostedTable() || (type != gl::kCustomerJournal && type != gl::kVendorJournal)) return;
  const String newKey = LineLinkKey();
  Database()->OpenTable(fLinks);
  MoveLinkRows(*fLinks, LinkKeyOf(fObj->HeadId()->GetAsInteger(), 0), newKey);
}

void TTableGLJournalLine::DoLineRenumbered(TRecordBuffer buffer, double oldSequence,
                                           double newSequence) {
  int32_t headId = 0;
  std::memcpy(&headId, buffer + fObj->HeadId()->RecOffset(), sizeof headId);
  const auto oldNumber = static_cast<int32_t>(oldSequence);
  const auto newNumber = static_cast<int32_t>(newSequence);
  Database()->OpenTable(fLinks);
  // The new key keeps this table's own prefix, so that a posted line keeps its links.
  MoveLinkRows(*fLinks, LinkKeyOf(headId, oldNumber), LinkKeyOf(headId, newNumber));
  Database()->OpenTable(fFileLinks);
  fFileLinks->SetIndexNumber(gl::kFileLinksByRecord);
  fFileLinks->SetRange(
      {Variant::Integer(TableID()), Variant::Integer(headId), Variant::Integer(oldNumber)});
  try {
    for (fFileLinks->First(); !fFileLinks->Eof(); fFileLinks->First()) {
      fFileLinks->Edit();
      fFileLinks->vqFieldByName(u"MiscId")->SetAsInteger(newNumber);
      fFileLinks->Post();
    }
  } catch (...) {
    fFileLinks->CancelRange();
    throw;
  }
  fFileLinks->CancelRange();
}

void TTableGLJournalLine::DeleteLineLinks() {
  Database()->OpenTable(fLinks);
  RunInTransaction(*Database(), [&] {
    const LinkRange range(*fLinks, LineLinkKey());
    while (!fLinks->Eof()) fLinks->Delete();
  });
}

bool TTableGLJournalLine::HasLineLinks() {
  Database()->OpenTable(fLinks);
  const LinkRange range(*fLinks, LineLinkKey());
  return !fLinks->Eof();
}

std::optional<std::vector<int32_t>> TTableGLJournalLine::LinkedTags() {
  const int32_t type = fObj->JournalType()->GetAsInteger();
  if (IsPostedTable() || (type != gl::kCustomerJournal && type != gl::kVendorJournal))
    return std::nullopt;
  Database()->OpenTable(fLinks);
  const LinkRange range(*fLinks, LineLinkKey());
  if (fLinks->Eof()) return std::nullopt;
  std::vector<int32_t> tags;
  for (; !fLinks->Eof(); fLinks->Next()) tags.push_back(fLinks->Obj()->ToTag()->GetAsInteger());
  return tags;
}

}  // namespace brennic
