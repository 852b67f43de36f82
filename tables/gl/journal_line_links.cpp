// The link rows of a journal line: rows of the general links with system unit 7 whose KeyFrom
// is the line's key, each naming a linked row by its ToTag.
#include "db/field/field.h"
#include "db/table_ids.h"
#include "db/transaction_scope.h"
#include "platform/format.h"
#include "platform/variant.h"
#include "records/definitions/generated/ge_records.h"
#include "records/definitions/generated/gl_records.h"
#include "tables/ge/ge_links_tables.h"
#include "tables/gl/journal_line_table.h"

namespace brennic {
namespace {

constexpr int32_t kJournalLineLinks = 7;
constexpr int32_t kLinksByUnitAndKey = 3;  // GELINKS (SystemUnit, KeyFrom)
constexpr int32_t kCustomerLines = 1, kVendorLines = 2;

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

}  // namespace

String TTableGLJournalLine::LineLinkKey() const {
  const String prefix = IsPostedTable() ? u"Gljline posted  :" : u"Gljline unposted:";
  const int32_t headId = fObj->HeadId()->GetAsInteger();
  if (headId == 0) return prefix;
  return prefix + Format(u"%d-%d", {headId, fObj->SequenceNumber()->GetAsInteger()});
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
  if (IsPostedTable() || (type != kCustomerLines && type != kVendorLines)) return std::nullopt;
  Database()->OpenTable(fLinks);
  const LinkRange range(*fLinks, LineLinkKey());
  if (fLinks->Eof()) return std::nullopt;
  std::vector<int32_t> tags;
  for (; !fLinks->Eof(); fLinks->Next()) tags.push_back(fLinks->Obj()->ToTag()->GetAsInteger());
  return tags;
}

}  // namespace brennic
