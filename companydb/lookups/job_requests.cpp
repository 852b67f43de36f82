// Job requests of the project module: their names and project codes, whether project
// transactions were booked on them, and their deletion, which those transactions forbid.
#include "companydb/default_database.h"
#include "companydb/generated/ge_tables.h"
#include "companydb/generated/pj_tables.h"
#include "companydb/lookups/lookup_shapes.h"
#include "companydb/lookups/not_found_captions.h"
#include "db/table/table.h"
#include "foundation/icelandic_collation.h"
#include "platform/exception.h"

namespace brennic {
namespace {

// JobRequestId must be the first field of this index, since GeRequestHasTransactions searches it
// with the request id alone.
constexpr int32_t kTransactionsByJobRequest = 15;
constexpr int32_t kRequestsByTypeAndId = 1;

// Works for the three code getters below: PjJobRequestExists places the request table on the row,
// and the field is read from there. An unknown request gives an empty string, not an error.
String JobRequestField(TvqDefaultDatabase& database, const String& reqNumber,
                       const char16_t* field) {
  if (!database.PjJobRequestExists(reqNumber, false)) return String();
  return lookups::FieldText(tables::GeRequestTable(database), field);
}

}  // namespace

String TvqDefaultDatabase::PjJobRequestName(const String& number) {
  return GeRequestName(TComboBox_GeRequestType::_cbRequestTypeJob, number);
}

String TvqDefaultDatabase::PjJobNumberOfJobRequest(const String& reqNumber) {
  return JobRequestField(*this, reqNumber, u"JobNumber");
}

String TvqDefaultDatabase::PjPhaseIdOfJobRequest(const String& reqNumber) {
  return JobRequestField(*this, reqNumber, u"PhaseId");
}

String TvqDefaultDatabase::PjTaskIdOfJobRequest(const String& reqNumber) {
  return JobRequestField(*this, reqNumber, u"TaskId");
}

// Only job requests can have project transactions here; other types answer false without a search.
bool TvqDefaultDatabase::GeRequestHasTransactions(TComboBox_GeRequestType aType,
                                                  const String& reqId) {
  if (aType != TComboBox_GeRequestType::_cbRequestTypeJob) return false;
  if (!GeRequestExists(aType, reqId, false)) return false;
  TvqTable& transactions = tables::PjTransTable(*this);
  transactions.SetIndexNumber(kTransactionsByJobRequest);
  // The nearest search may stop on a later request's row, so the id is compared as well. Looking
  // for "R10" when only "R11" has transactions stands on "R11" and must answer false.
  const bool reached = transactions.FindNearest({Variant::Str(reqId)}, true);
  return reached &&
         CompareTextIcelandic(lookups::FieldText(transactions, u"JobRequestId"), reqId) == 0;
}

// For types other than job the check answers false, so the deletion goes straight ahead. A request
// that does not exist is passed over silently.
void TvqDefaultDatabase::DeleteGeJobRequests(TComboBox_GeRequestType aType, const String& reqId) {
  if (GeRequestHasTransactions(aType, reqId)) {
    throw Exception(
        lookups::CatalogueCaption(u"Verkbókun á sér hreyfingar og því má ekki fella hana!", 3051663));
  }
  TvqTable& requests = tables::GeRequestTable(*this);
  // Delete removes the table's current row, so the request is found by its full key immediately
  // before it.
  if (lookups::FindExact(requests, kRequestsByTypeAndId,
                         {Variant::Integer(static_cast<int32_t>(aType)), Variant::Str(reqId)})) {
    requests.Delete();
  }
}

}  // namespace brennic
