// The replies of the institution's services and their errors.
#include "tables/so/si/si_member_listing.h"
#include "tables/so/si/si_models.h"

namespace brennic {

// The cast gives null for a null obj or an unrelated class, which makes the answer false. A
// derived reply passes it and is then judged on these two fields alone.
bool TSIExtendedReply::Equals(const TSIObject* obj) const {
  const auto* other = dynamic_cast<const TSIExtendedReply*>(obj);
  return other != nullptr && other->RadnumerSI == RadnumerSI &&
         SameDateTimeToTheMillisecond(other->DagsetningSott, DagsetningSott);
}

// Adds SkjalanumerSI to the base comparison; the error list takes no part.
bool TSISendingDocumentReply::Equals(const TSIObject* obj) const {
  const auto* other = dynamic_cast<const TSISendingDocumentReply*>(obj);
  return TSIExtendedReply::Equals(obj) && other != nullptr &&
         other->SkjalanumerSI == SkjalanumerSI;
}

// The live view is made on the first call and kept, so later calls return the same one.
TSIListView<TSIErrorInfo>& TSISendingDocumentReply::Villulisti() {
  if (!fVillulistiView) fVillulistiView = TSIListView<TSIErrorInfo>::Live(fVillulisti);
  return *fVillulistiView;
}

bool TSIRestReply::Equals(const TSIObject* obj) const {
  const auto* other = dynamic_cast<const TSIRestReply*>(obj);
  return other != nullptr && other->RadnumerSI == RadnumerSI &&
         SameDateTimeToTheMillisecond(other->TimeStamp, TimeStamp);
}

// Made once from fErrors as a snapshot, where Villulisti uses a live view; later calls do not take
// a new one.
TSIListView<TSIRestErrorItem>& TSIRestReply::ErrorList() {
  if (!fErrorListView) fErrorListView = TSIListView<TSIRestErrorItem>::Snapshot(fErrors);
  return *fErrorListView;
}

}  // namespace brennic
