// The operations of the data service whose lookups and document inserts are not built yet:
// each raises naming itself, so that a caller never takes a silent default for an answer.
#include "documents/edoc/bdocs_data_service.h"
#include "platform/exception.h"

namespace brennic {

void TBDOCvqDataService::NotBuiltYet(const char16_t* operation) {
  throw Exception(String(operation) + u": not built yet");
}

void TBDOCvqDataService::InsertBDocOrder(const TDocPart<IvqBDocsOrder>&, int32_t) {
  NotBuiltYet(u"InsertBDocOrder");
}
int32_t TBDOCvqDataService::CreateInItemsFromBDoc(const Invoice&) {
  NotBuiltYet(u"CreateInItemsFromBDoc");
}
int32_t TBDOCvqDataService::CreateInItemsFromBDoc(const CreditNote&) {
  NotBuiltYet(u"CreateInItemsFromBDoc");
}

}  // namespace brennic
