// Whether the e-document ledger holds a head, with its two party id fields switched on for the
// caller to read.
#include "companydb/default_database.h"
#include "companydb/generated/ge_tables.h"
#include "companydb/lookups/lookup_shapes.h"
#include "db/field/field.h"
#include "db/table/table.h"

namespace brennic {
namespace {

constexpr int32_t kByMessageIdIndex = 7;

TvqTable& HeadsWithPartyIds(TvqDefaultDatabase& company) {
  TvqTable& heads = tables::GeUBLHeadTable(company);
  heads.vqFieldByName(u"SourcePartyKt", true)->SetActive(true);
  heads.vqFieldByName(u"DestinationPartyKt", true)->SetActive(true);
  return heads;
}

}  // namespace

bool TvqDefaultDatabase::GeUBLLedgerExists(int32_t theRecId) {
  return lookups::FindExact(HeadsWithPartyIds(*this), 0, {Variant::Integer(theRecId)});
}

bool TvqDefaultDatabase::GeUBLLedgerExists(const String& messageId) {
  return lookups::FindExact(HeadsWithPartyIds(*this), kByMessageIdIndex,
                            {Variant::Str(messageId)});
}

}  // namespace brennic
