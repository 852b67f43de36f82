// The CRM relations between two persons: a pair of person-link rows, one seen from each side.
#include <cstdint>

#include "companydb/default_database.h"
#include "companydb/generated/ge_tables.h"
#include "db/field/field.h"
#include "db/one_transaction.h"
#include "db/table/table.h"
#include "foundation/messages.h"
#include "platform/exception.h"

namespace brennic {
namespace {

// PERSISTENT: person links 0 RecordId.
constexpr int32_t kLinksById = 0;

// Both sides of a relation are written through here. The text in ExtraLinkNumber is the partner
// row's RelationLinkType, so a caller gets the matching partner row by swapping the first two
// texts and keeping the share.
void SetRelation(TvqTable& links, const String& extraLinkNumber, const String& relationLinkType,
                 double percentagePart) {
  links.vqFieldByName(u"ExtraLinkNumber")->SetAsString(extraLinkNumber);
  links.vqFieldByName(u"RelationLinkType")->SetAsString(relationLinkType);
  links.vqFieldByName(u"Percentagepart")->SetAsFloat(percentagePart);
}

void SetEnds(TvqTable& links, int32_t fromType, const String& fromNumber, int32_t toType,
             const String& toNumber) {
  links.vqFieldByName(u"FromPersonType")->SetAsInteger(fromType);
  links.vqFieldByName(u"FromNumber")->SetAsString(fromNumber);
  links.vqFieldByName(u"ToPersonType")->SetAsInteger(toType);
  links.vqFieldByName(u"ToNumber")->SetAsString(toNumber);
}

// Runs the change of the current row (in Insert or Edit) and posts it; cancels it on an error.
template <class Change>
void PostRow(TvqTable& links, Change change) {
  // The table must already be in Insert or Edit when this is called. Cancel drops the half-filled
  // row before the error travels on, and the rethrow lets the enclosing transaction callback fail
  // as well.
  try {
    change();
    links.Post();
  } catch (...) {
    links.Cancel();
    throw;
  }
}

int32_t RecordIdOf(const TvqTable& links) { return links.vqFieldByName(u"RecordId")->GetAsInteger(); }

}  // namespace

void TvqDefaultDatabase::CreateCRMLinkRelation(int32_t fromPersonType, int32_t toPersonType,
                                               const String& fromNumber, const String& toNumber,
                                               const String& reverseRelationType,
                                               const String& relationType, double percentagePart) {
  if (CRMLinkRelationExists(fromPersonType, toPersonType, fromNumber, toNumber,
                            reverseRelationType, relationType)) {
    return;
  }
  TvqTable& links = tables::GePersonLinkTable(*this);
  InOneTransaction(*this, [&] {
    links.Insert();
    PostRow(links, [&] {
      SetEnds(links, fromPersonType, fromNumber, toPersonType, toNumber);
      SetRelation(links, reverseRelationType, relationType, percentagePart);
    });
    // Read after Post and before the next Insert, while the cursor still stands on the forward
    // row.
    const int32_t forwardId = RecordIdOf(links);
    // A position: nothing to free on any way out.
    const TBookmark forward = links.GetBookmark();
    // The reverse row can name its partner at once, but the forward row has to wait until this one
    // has an id. With forward id 10 and reverse id 11, this row is posted with RelationRecordId
    // 10, and the forward row is then edited to hold 11.
    links.Insert();
    PostRow(links, [&] {
      links.vqFieldByName(u"RelationRecordId")->SetAsInteger(forwardId);
      SetEnds(links, toPersonType, toNumber, fromPersonType, fromNumber);
      SetRelation(links, relationType, reverseRelationType, percentagePart);
    });
    const int32_t reverseId = RecordIdOf(links);
    // The cursor is on the reverse row after its Post; without this step the edit below would make
    // that row name itself.
    links.GotoBookmark(forward);
    links.Edit();
    PostRow(links, [&] { links.vqFieldByName(u"RelationRecordId")->SetAsInteger(reverseId); });
  });
}

void TvqDefaultDatabase::ChangeCRMLinkRelation(int32_t recordId, const String& relationFrom,
                                               const String& relationTo, double percentagePart) {
  TvqTable& links = tables::GePersonLinkTable(*this);
  links.SetIndexNumber(kLinksById);
  if (!links.Findkey({Variant::Integer(recordId)})) return;
  // Carries the outcome past the end of the transaction. An exception thrown inside the callback
  // would leave through InOneTransaction and put the delete at risk, so the error waits until it
  // has returned.
  bool orphan = false;
  InOneTransaction(*this, [&] {
    links.Edit();
    PostRow(links, [&] { SetRelation(links, relationFrom, relationTo, percentagePart); });
    // Taken before the next Findkey moves the cursor off this row.
    const int32_t partnerId = links.vqFieldByName(u"RelationRecordId")->GetAsInteger();
    // The search for the partner has moved the cursor, so the row is looked up again by its own id
    // before Delete, which acts on the current row.
    if (!links.Findkey({Variant::Integer(partnerId)})) {
      // Kept as the suite has it: the orphan goes for good before the error is raised.
      if (links.Findkey({Variant::Integer(recordId)})) links.Delete();
      orphan = true;
      return;
    }
    links.Edit();
    PostRow(links, [&] { SetRelation(links, relationTo, relationFrom, percentagePart); });
  });
  if (orphan) {
    throw Exception(FormatCatalogMessage(u"Linkur týndur - munaðarlaus felldur", {}, 3028824));
  }
}

}  // namespace brennic
