/*
 * Ties attribute heads to their possible values and deletes from the top down, with each delete
 * running in a transaction on the table's own database. A value table registers itself with its
 * head through LinkMaster, so the head knows which open detail to delete through and which to
 * unlink when it is destroyed. The head's value type decides which of a value's fields counts,
 * both for display and for the duplicate test.
 */
#include "tables/cr/crm_attribute_tables.h"

#include "companydb/default_database.h"
#include "db/database.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "db/table_open_procedures.h"
#include "db/transaction_scope.h"
#include "foundation/messages.h"
#include "tables/cr/crm_attribute_link_table.h"
#include "tables/cr/crm_table_helpers.h"
#include "tables/validation_messages.h"

namespace brennic {
namespace {

// Values by (HeadId, SequenceNumber); links by (HeadId, LineId).
constexpr int32_t kValuesOfHead = 0;
constexpr int32_t kLinksByHeadAndValue = 1;
constexpr int32_t kAttributeSize = 21, kValueSize = 61;

using crm::DeleteAllInRange;
using crm::DeleteRangeOf;
using crm::FreeOwned;

// The head's rows of a detail: through the linked table when there is one (its range follows
// the head), else through the head's own table of the class.
template <class Detail>
void DeleteDetailRows(Detail* linked, Detail*& own, TvqDatabase& database, int32_t indexNumber,
                      int32_t headId) {
  // The linked table may have been moved to another index or range since the head last scrolled,
  // so its range is set afresh before everything in it is deleted. Passing null leaves out the
  // handler the head had before the link.
  if (linked != nullptr) {
    linked->AfterMasterScroll(nullptr);
    DeleteAllInRange(*linked);
    return;
  }
  // own refers to the head's member pointer, so the table opened here is kept for later deletes
  // and freed in the head's destructor.
  DeleteRangeOf(*OpenTableForDatabase(&database, own, false), indexNumber,
                {Variant::Integer(headId)});
}

}  // namespace

// --- heads ---

TTableCRAttributeHead::TTableCRAttributeHead() : TBoundTable(u"COMPANY", IDTABLECRMATTRIBUTEHEAD) {}

TTableCRAttributeHead::~TTableCRAttributeHead() {
  // Calls back into SetLineDetail on this head, so it has to run while the head still exists. The
  // detail would otherwise keep a pointer to a destroyed head.
  if (fTableCRAttributeLine != nullptr) fTableCRAttributeLine->LinkMaster(nullptr);
  if (fTableCRAttributeLink != nullptr) fTableCRAttributeLink->LinkMaster(nullptr);
  FreeOwned(fOwnLines, Database());
  FreeOwned(fOwnLinks, Database());
}

void TTableCRAttributeHead::DoOnNewRecord() {
  TBoundTable::DoOnNewRecord();
  Obj()->IsActive()->SetAsBoolean(true);
}

void TTableCRAttributeHead::InternalDelete() {
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  TvqDatabase& own = *Database();
  const int32_t headId = Obj()->RecordId()->GetAsInteger();
  RunInTransaction(own, [&] {
    company.DeleteGeMemo(IDTABLECRMATTRIBUTEHEAD, headId, &own, -1, -1);
    DeleteValues(headId);
    DeleteLinks(headId);
    // The head's row goes last: a linked detail takes its range from the head's current RecordId,
    // which must still be that of the row being deleted.
    TBoundTable::InternalDelete();
  });
}

// Without a linked value or link table the head's own one deletes them, so that no value (nor a
// link that chose one) outlives its head.
void TTableCRAttributeHead::DeleteValues(int32_t headId) {
  DeleteDetailRows(fTableCRAttributeLine, fOwnLines, *Database(), kValuesOfHead, headId);
}

// The own table is given HeadId alone as the key, so the range covers the links to all values of
// the head: key (7) takes in both (7, 1) and (7, 2).
void TTableCRAttributeHead::DeleteLinks(int32_t headId) {
  DeleteDetailRows(fTableCRAttributeLink, fOwnLinks, *Database(), kLinksByHeadAndValue, headId);
}

// --- values ---

TTableCRAttributeLine::TTableCRAttributeLine()
    : TBoundTable(u"COMPANY", IDTABLECRMATTRIBUTELINE) {
  // Sequence numbers run within a head, so heads 4 and 5 can each have a value numbered 1.
  SetSeqNumberIndexNumber(kValuesOfHead);
}

TTableCRAttributeLine::~TTableCRAttributeLine() {
  // The destructor of fMaster unlinks too, but does not tell the head, which would be left
  // pointing at this table.
  LinkMaster(nullptr);
  FreeOwned(fTableCRAttributeLink, Database());
}

void TTableCRAttributeLine::LinkMaster(TTableCRAttributeHead* head) {
  // Taken before Link overwrites it, because the old head has to forget this table.
  TTableCRAttributeHead* previous = fMaster.Linked();
  if (!fMaster.Link(head, [this](TvqTable& dataSet) { AfterMasterScroll(&dataSet); })) return;
  if (previous != nullptr) previous->SetLineDetail(nullptr);
  if (head != nullptr) head->SetLineDetail(this);
}

void TTableCRAttributeLine::AfterMasterScroll(TvqTable* dataSet) {
  fMaster.Follow(kValuesOfHead, dataSet);
}

// HeadId matters only when no head is linked. A linked head is returned on whatever row it stands.
TTableCRAttributeHead& TTableCRAttributeLine::MasterHead() {
  return fMaster.Head(Obj()->HeadId()->GetAsInteger());
}

void TTableCRAttributeLine::DoCreateCalcFields() {
  TBoundTable::DoCreateCalcFields();
  AddLookupField(u"Attribute", FormatCatalogMessage(u"Eiginleiki", {}, 3022114), ftString,
                 kAttributeSize, nullptr, false, 0, 0);
  AddLookupField(u"Value", FormatCatalogMessage(u"Gildi", {}, 3022115), ftString, kValueSize,
                 nullptr, false, 0, 0);
}

void TTableCRAttributeLine::DoCreateFields() {
  TBoundTable::DoCreateFields();
  Obj()->LookupTable()->FieldOptions = foLookup;
  // The names must match those given in DoCreateCalcFields.
  fAttribute = vqFieldByName(u"Attribute", true);
  fValue = vqFieldByName(u"Value", true);
}

// Text and unknown types both end in ValueString, so the caller gets a field for whatever number
// the head holds.
TvqField* TTableCRAttributeLine::ValueField(int32_t type) const {
  switch (type) {
    case kWholeNumber:
      return Obj()->ValueLongInt();
    case kNumber:
      return Obj()->ValueDouble();
    case kDate:
      return Obj()->ValueDate();
    default:
      return Obj()->ValueString();
  }
}

void TTableCRAttributeLine::DoOnCalcFields() {
  TBoundTable::DoOnCalcFields();
  if (fAttribute->Active()) fAttribute->SetAsString(MasterHead().Obj()->Attribute()->GetAsString());
  if (fValue->Active()) {
    const int32_t type = MasterHead().Obj()->AttributeTypeInput()->GetAsInteger();
    fValue->SetAsString(ValueField(type)->GetAsString());
  }
}

void TTableCRAttributeLine::DoOnNewRecord() {
  TBoundTable::DoOnNewRecord();
  fMaster.FillHeadId(*Obj()->HeadId());
}

void TTableCRAttributeLine::Validate(StringList* warningMessage) {
  TBoundTable::Validate(warningMessage);
  TTableCRAttributeHead& head = MasterHead();
  const int32_t type = head.Obj()->AttributeTypeInput()->GetAsInteger();
  Variant value;
  switch (type) {
    case kText:
      value = Variant::Str(Obj()->ValueString()->GetAsString());
      break;
    // A date is compared in its integer form, through the field ValueField picks for the type.
    case kWholeNumber:
    case kDate:
      value = Variant::Integer(ValueField(type)->GetAsInteger());
      break;
    case kNumber:
      value = Variant::Double(Obj()->ValueDouble()->GetAsFloat());
      break;
    default:
      return;  // no duplicate test for other types
  }
  const int32_t found = DefaultDatabase(*this).CRAttributePossibleValueExists(
      head.Obj()->Attribute()->GetAsString(), value, false);
  TValidationMessages messages(*this);
  // A value may find itself. Posting value 3 unchanged gives found = 3, equal to its own number,
  // and passes; another row with the same content also gets 3, which differs from its number, and
  // is refused.
  if (found != 0 && found != Obj()->SequenceNumber()->GetAsInteger()) {
    messages.Fail(u"Þegar er til stak með þessu gildi.", 3020749, ValueField(type));
  }
  messages.RaiseIfAny();
}

void TTableCRAttributeLine::InternalDelete() {
  TvqDatabase& own = *Database();
  // Both parts of the index key are given, so links to the head's other values stay.
  const std::vector<Variant> value{Variant::Integer(Obj()->HeadId()->GetAsInteger()),
                                   Variant::Integer(Obj()->LineId()->GetAsInteger())};
  RunInTransaction(own, [&] {
    TTableCRAttributeLink* links = OpenTableForDatabase(&own, fTableCRAttributeLink, false);
    DeleteRangeOf(*links, kLinksByHeadAndValue, value);
    TBoundTable::InternalDelete();
  });
}

void TTableCRAttributeLine::InternalPost() {
  RunInTransaction(*Database(), [&] { TBoundTable::InternalPost(); });
}

}  // namespace brennic
