// The sending status of posted grant payments and member journals to the education fund.
#include "companydb/default_database.h"
#include "companydb/generated/or_tables.h"
#include "companydb/lookups/lookup_shapes.h"
#include "db/field/field.h"
#include "db/table/table.h"

namespace brennic {
namespace {

// Works on the row the caller's lookup has just made current, so nothing may move the table
// between the lookup and this call. When found is false the table is neither edited nor posted,
// and the caller is not told.
void SetStatusOfRowFound(TvqTable& table, bool found, TComboBox_StarfsmenntSendingStatus status) {
  if (!found) return;
  table.Edit();
  table.vqFieldByName(u"StarfsmenntSendingStatus")->SetAsInteger(static_cast<int32_t>(status));
  table.Post();
}

}  // namespace

void TvqDefaultDatabase::UpdateORGrantsPaymentsStarfsmenntSendingStatus(
    int32_t headID, int32_t sequenceNumber, TComboBox_StarfsmenntSendingStatus status) {
  TvqTable& lines = tables::ORGrantPostedPaymentLineTable(*this);
  // The lookup is an argument, so it has finished and placed the table on the line before the
  // helper's body edits it.
  SetStatusOfRowFound(
      lines,
      lookups::FindExact(lines, 0, {Variant::Integer(headID), Variant::Integer(sequenceNumber)}),
      status);
}

// The journal counterpart, keyed by a single record id; an unknown id changes nothing.
void TvqDefaultDatabase::UpdateORJournalStarfsmenntSendingStatus(
    int32_t recordID, TComboBox_StarfsmenntSendingStatus status) {
  TvqTable& heads = tables::ORPostedJournalHeadTable(*this);
  SetStatusOfRowFound(heads, lookups::FindExact(heads, 0, {Variant::Integer(recordID)}), status);
}

}  // namespace brennic
