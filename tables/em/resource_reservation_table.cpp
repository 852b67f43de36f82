/*
 * Holds the resource lines of a reservation and keeps them in step with their head table.
 * LinkMaster ties the two together in both directions and hooks the head's scroll; after each
 * scroll the lines are limited to those of the head's current row. The head also supplies the
 * owner under which groups and resources are looked up, both for the descriptions and in Validate.
 * A new line takes its reservation id from the head.
 */
#include "companydb/default_database.h"
#include "db/database.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "foundation/messages.h"
#include "platform/variant.h"
#include "tables/em/reservation_tables.h"
#include "tables/em/resource_period_tables.h"
#include "tables/validation_messages.h"

namespace brennic {
namespace {

constexpr int32_t kReservationLinesByHead = 1;

}  // namespace

TTableEMResourceReservation::TTableEMResourceReservation()
    : TBoundTable(u"COMPANY", IDTABLEEMRESOURCERERVATION) {}

TTableEMResourceReservation::~TTableEMResourceReservation() {
  // While the database is being destroyed the head is left untouched, since it may already be
  // gone. In other cases the link is undone, so the head keeps no pointer to a dead table.
  if (fTableHeadMaster != nullptr && !(Database() != nullptr && Database()->Destroying())) {
    LinkMaster(nullptr);
  }
}

void TTableEMResourceReservation::LinkMaster(TTableEMReservation* tableHead) {
  // Linking the same head again changes nothing. A null head goes on, because that is how a link
  // is undone.
  if (tableHead != nullptr && tableHead == fTableHeadMaster) return;
  // The old head is released only if it still points here; it may have been given other lines
  // since.
  if (fTableHeadMaster != nullptr && fTableHeadMaster->LineDetail() == this) {
    fTableHeadMaster->LinkLineDetail(nullptr);
  }
  // The lines follow the head's next scroll, not at once.
  fAfterScroll.Link(tableHead, [this](TvqTable& dataSet) { AfterMasterScroll(dataSet); });
  // Set before the head is told, so a call back with the same head would end at the first test
  // above.
  fTableHeadMaster = tableHead;
  if (fTableHeadMaster != nullptr) fTableHeadMaster->LinkLineDetail(this);
}

void TTableEMResourceReservation::AfterMasterScroll(TvqTable& dataSet) {
  if (fTableHeadMaster != nullptr) {
    SetIndexNumber(kReservationLinesByHead);
    const Variant head = Variant::Integer(fTableHeadMaster->RecordId()->GetAsInteger());
    // The same key at both ends leaves the lines of one reservation: with head 42, just the lines
    // filed under 42. The index must be chosen first, as the range applies to its key.
    SetRange({head}, {head});
    First();
  }
  // The handler that was on the head's scroll before this one still gets its turn, with or without
  // a head.
  fAfterScroll.RunPrevious(dataSet);
}

// Gives 0 when no head is linked; descriptions and checks then search under owner 0.
int32_t TTableEMResourceReservation::Owner() const {
  if (fTableHeadMaster == nullptr || fTableHeadMaster->Obj() == nullptr) return 0;
  return fTableHeadMaster->Obj()->ResourceGroupOwnerId()->GetAsInteger();
}

void TTableEMResourceReservation::DoCreateCalcFields() {
  TBoundTable::DoCreateCalcFields();
  AddLookupField(u"ResourceDescription", FormatCatalogMessage(u"Forði", {}, 3024549), ftString,
                 61, nullptr, false, 0, 0);
  AddLookupField(u"ResourceGroupDescription", FormatCatalogMessage(u"Flokkur", {}, 3024820),
                 ftString, 51, nullptr, false, 0, 0);
}

void TTableEMResourceReservation::DoCreateFields() {
  TBoundTable::DoCreateFields();
  Obj()->GroupId()->Viewid = kResourcePeriodViewGroups;
  Obj()->ResourceCode()->Viewid = kResourcePeriodViewResources;
  fResourceDescription = vqFieldByName(u"ResourceDescription", true);
  fResourceGroupDescription = vqFieldByName(u"ResourceGroupDescription", true);
  // The group description starts inactive, so FillEMResourceDescriptions makes no group look-up
  // until it is switched on.
  if (fResourceGroupDescription != nullptr) fResourceGroupDescription->SetActive(false);
}

void TTableEMResourceReservation::DoOnCalcFields() {
  TBoundTable::DoOnCalcFields();
  FillEMResourceDescriptions(*this, fResourceGroupDescription, fResourceDescription,
                             Obj()->GroupId()->GetAsString(), Obj()->ResourceCode()->GetAsString(),
                             Owner());
}

void TTableEMResourceReservation::DoOnNewRecord() {
  TBoundTable::DoOnNewRecord();
  if (fTableHeadMaster != nullptr) {
    // Ties the new line to the head's current row by its record id, the same value
    // AfterMasterScroll filters on.
    Obj()->ReservationRecId()->SetAsInteger(fTableHeadMaster->RecordId()->GetAsInteger());
  }
}

void TTableEMResourceReservation::Validate(StringList* warningMessage) {
  TBoundTable::Validate(warningMessage);
  EMResourceReservationsObject& o = *Obj();
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  const int32_t owner = Owner();
  const String group = o.GroupId()->GetAsString();
  const String resource = o.ResourceCode()->GetAsString();
  TValidationMessages messages(*this);
  // The group is required and a text of spaces counts as missing. The resource is optional, and is
  // looked up only when it is not empty.
  if (OnlySpaces(group)) {
    messages.Fail(u"Skrá þarf forðaflokk.", 3031169, o.GroupId());
  } else if (!company.EMResourceGroupExists(group, owner, false)) {
    messages.Fail(u"Forðaflokkurinn %s er ekki til.", {FormatArg(group)}, 3031170, o.GroupId());
  }
  if (!resource.empty() && !company.EMResourceExists(resource, owner, false)) {
    messages.Fail(u"Forðinn %s er ekki til.", {FormatArg(resource)}, 3031171, o.ResourceCode());
  }
  messages.RaiseIfAny();
}

}  // namespace brennic
