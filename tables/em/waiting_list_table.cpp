/*
 * Adds four derived fields to the stored waiting-list row, fills them from company lookups, and
 * turns the one that can be edited back into stored data. Three are descriptive texts worked out
 * from the row's codes. The owner number is loaded from the stored owner record id and resolved to
 * a record id again when an edited row is posted; its modified flag links the two steps. The
 * booking type has to be set before the fields are made, as it decides their labels.
 */
#include "tables/em/waiting_list_table.h"

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "db/table_open_procedures.h"
#include "db/transaction_scope.h"
#include "foundation/messages.h"
#include "platform/datetime.h"
#include "platform/format.h"
#include "tables/em/resource_period_tables.h"

namespace brennic {
namespace {

constexpr int32_t kWaitingListViewOwners = 11358;
constexpr int32_t kWaitingListViewCustomers = 8448;

}  // namespace

TTableEMWaitingList::TTableEMWaitingList() : TBoundTable(u"COMPANY", IDTABLEEMWAITINGLIST) {}

// DoCreateFields finds these fields again by name, so a name changed here has to change there too.
void TTableEMWaitingList::DoCreateCalcFields() {
  TBoundTable::DoCreateCalcFields();
  AddLookupField(u"OwnerNumber", ModeText(u"Hótel", 3032717, u"Eigandi", 3032518), ftString, 11,
                 nullptr, false, 0, 0);
  AddLookupField(u"CustomerName", FormatCatalogMessage(u"Nafn skuldunauts", {}, 3031241),
                 ftString, 41, nullptr, false, 0, 0);
  AddLookupField(u"ResourceDescription",
                 ModeText(u"Herbergi - Lýsing", 3037714, u"Nafn undirforða", 3037625), ftString,
                 61, nullptr, false, 0, 0);
  AddLookupField(u"ResourceGroupDescription",
                 ModeText(u"Tegund - Lýsing", 3037713, u"Nafn forða", 3036921), ftString, 51,
                 nullptr, false, 0, 0);
}

void TTableEMWaitingList::DoCreateFields() {
  TBoundTable::DoCreateFields();
  EMWaitingListObject& o = *Obj();
  fOwnerNumber = vqFieldByName(u"OwnerNumber", true);
  fCustomerName = vqFieldByName(u"CustomerName", true);
  fResourceDescription = vqFieldByName(u"ResourceDescription", true);
  fResourceGroupDescription = vqFieldByName(u"ResourceGroupDescription", true);
  if (fOwnerNumber != nullptr) fOwnerNumber->Viewid = kWaitingListViewOwners;
  o.Customer()->StringRJust = true;
  o.Customer()->Viewid = kWaitingListViewCustomers;
  o.ResourceCode()->Viewid = kResourcePeriodViewResources;
  o.ResourceGroupID()->Viewid = kResourcePeriodViewGroups;
  o.RegisterDate()->DisplayFormat = FormatSettings.ShortDateFormat + u" hh:mm";
  // Hidden in both modes, as this runs before the mode test. ResourceCode still gets its hotel
  // label below, for wherever the column is shown again.
  HideField(o.ResourceCode());
  HideField(o.ParticipantCount());
  if (!HotelMode()) return;
  o.ResourceGroupID()->SetDisplayLabel(FormatCatalogMessage(u"Tegund herbergis", {}, 3037711));
  o.ResourceCode()->SetDisplayLabel(FormatCatalogMessage(u"Herbergi", {}, 3037712));
  o.ResourceGroupCount()->SetDisplayLabel(FormatCatalogMessage(u"Fjöldi herbergja", {}, 3037758));
  o.NumberOfDays()->SetDisplayLabel(FormatCatalogMessage(u"Fjöldi nátta", {}, 3037759));
}

void TTableEMWaitingList::DoLookupFields() {
  TBoundTable::DoLookupFields();
  if (fOwnerNumber == nullptr || !fOwnerNumber->Active()) return;
  fOwnerNumber->SetAsString(DefaultDatabase(*this).EMGetResourceGroupOwnerNumber(
      Obj()->ResourceOwnerRecId()->GetAsInteger()));
  // With the flag left on, InternalPost would take the loaded number for an edit and resolve it
  // back into ResourceOwnerRecId, though nobody had touched it.
  fOwnerNumber->SetModified(false);
}

void TTableEMWaitingList::DoOnCalcFields() {
  TBoundTable::DoOnCalcFields();
  EMWaitingListObject& o = *Obj();
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  // Resource and group codes are looked up together with their owner, so both descriptions depend
  // on this id as well as on the code.
  const int32_t owner = o.ResourceOwnerRecId()->GetAsInteger();
  const String customer = o.Customer()->GetAsString();
  const String resource = o.ResourceCode()->GetAsString();
  const String group = o.ResourceGroupID()->GetAsString();
  // A blank code skips the lookup and leaves the field as the base call left it; the two
  // descriptions below follow the same rule.
  if (fCustomerName != nullptr && fCustomerName->Active() && !customer.empty()) {
    fCustomerName->SetAsString(company.CustomerName(customer));
  }
  if (fResourceDescription != nullptr && fResourceDescription->Active() && !resource.empty()) {
    fResourceDescription->SetAsString(company.EMResourceDescription(resource, owner, false));
  }
  if (fResourceGroupDescription != nullptr && fResourceGroupDescription->Active() &&
      !group.empty()) {
    fResourceGroupDescription->SetAsString(company.EMResourceGroupDescription(group, owner, false));
  }
}

void TTableEMWaitingList::DoOnNewRecord() {
  TBoundTable::DoOnNewRecord();
  if (!HotelMode()) return;
  int32_t hotelId = 0;
  // The owner is preset when the lookup yields a single hotel id. Otherwise it stays open for the
  // user, while the registration time is set either way.
  if (DefaultDatabase(*this).GetOnlyHotelId(hotelId)) {
    Obj()->ResourceOwnerRecId()->SetAsInteger(hotelId);
  }
  Obj()->RegisterDate()->SetAsDateTime(CurrentClock().NowLocal());
}

// The owner's record id is taken from the edited number inside the post's transaction, so that
// a failed post leaves both as they were.
void TTableEMWaitingList::InternalPost() {
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  RunInTransaction(*Database(), [&] {
    // The id must be in the row before the base post writes it. An unedited number leaves
    // ResourceOwnerRecId alone, so a hotel preset by DoOnNewRecord survives.
    if (fOwnerNumber != nullptr && fOwnerNumber->Modified()) {
      Obj()->ResourceOwnerRecId()->SetAsInteger(
          company.EMGetResourceGroupOwnerRecId(fOwnerNumber->GetAsString()));
    }
    TBoundTable::InternalPost();
  });
}

}  // namespace brennic
