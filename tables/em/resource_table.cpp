// The resource's field set-up, its group's texts as calculated fields and the look-up view of
// its kind. The cache mark after a post or a delete is TEMCachedTable's.
#include <optional>
#include <utility>

#include "companydb/default_database.h"
#include "companydb/generated/em_tables.h"
#include "companydb/generated/ge_tables.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "records/definitions/generated/em_records.h"
#include "tables/em/calc_field_defs.h"
#include "tables/em/em_resource_tables.h"
#include "tables/ge/ge_helpers.h"
#include "tables/validation_messages.h"


namespace brennic {
namespace {

// PERSISTENT: the general-group type of booking periods.
constexpr int32_t kResourcePeriodGroupType = 25;

constexpr EMCalcFieldDef kResourceCalcFields[] = {
    {u"ParentGroupDescription", ftString, 31, u"Nafn yfirflokks", 3033392},
    {u"ParentGroupId", ftString, 7, u"Yfirflokkur", 3033391},
    {u"GroupDescription", ftString, 61, u"Nafn forða", 3036921},
    {u"Color", ftInteger, 4, u"Litur", 3031548},
};

// The look-up view a resource type's code comes from.
int32_t ResourceLinkView(int32_t resourceType) {
  switch (static_cast<TComboBox_EMResourceType>(resourceType)) {
    case TComboBox_EMResourceType::_cbEMRtEmployee:
      return IDTABLEGEEMPLOYEES;
    case TComboBox_EMResourceType::_cbEMRtLocation:
      return IDTABLEEMLOCATION;
    case TComboBox_EMResourceType::_cbEMRtItem:
      return IDTABLEINITEMS;
    default:
      return 0;
  }
}

}  // namespace

void TTableEMResource::DoCreateCalcFields() {
  TEMCachedTable::DoCreateCalcFields();
  AddEMCalcFields(*this, kResourceCalcFields);
}

void TTableEMResource::DoCreateFields() {
  TEMCachedTable::DoCreateFields();
  EMResourceObject& row = *Obj();
  fGroupDescription = vqFieldByName(u"GroupDescription", true);
  fParentGroupId = vqFieldByName(u"ParentGroupId", true);
  fParentGroupDescription = vqFieldByName(u"ParentGroupDescription", true);
  fColor = vqFieldByName(u"Color", true);
  fColor->FieldOptions = foColorCombox;
  const std::pair<TvqField*, int32_t> views[] = {{row.Group(), IDTABLEEMRESOURCEGROUP},
                                                 {row.Supervisor(), IDTABLEGEEMPLOYEES},
                                                 {row.ResourceBookingPeriod(), IDTABLEGEGROUPS},
                                                 {row.ResourceLinkNumber(), -1},
                                                 {row.Location(), IDTABLEEMLOCATION}};
  for (const auto& [field, view] : views) field->Viewid = view;
  row.ResourceBookingPeriod()->SubViewid = kResourcePeriodGroupType;
  ge::Hide(*row.MaxLinkCount());
  ge::Hide(*row.ResourceBookingPeriod());
  if (BookingType == TComboBox_EMBookingTypes::_cbEMEtHotelBooking) {
    row.Number()->SetDisplayLabel(ge::Label(u"Herbergjanúmer", 3032540));
    row.Inactive()->SetDisplayLabel(ge::Label(u"Óvirkt", 3037563));
  }
}

// The group is read only when a field shows it, so that a plain walk of the resources makes no
// look-up at all.
void TTableEMResource::DoOnCalcFields() {
  TEMCachedTable::DoOnCalcFields();
  TvqField* calculated[] = {fParentGroupDescription, fParentGroupId, fGroupDescription, fColor};
  bool anyActive = false;
  for (TvqField* field : calculated) anyActive = anyActive || ge::Shown(field);
  if (!anyActive) return;
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  EMResourceObject& row = *Obj();
  if (!company.EMResourceGroupExists(row.Group()->GetAsString(),
                                     row.OwnerRecordId()->GetAsInteger(), false)) {
    return;
  }
  TvqTable& groups = tables::EMResourceGroupTable(company);
  const String parent = groups.vqFieldByName(u"ParentGroupId", true)->GetAsString();
  if (ge::Shown(fParentGroupId)) fParentGroupId->SetAsString(parent);
  if (ge::Shown(fParentGroupDescription) && company.EMResourceGroupParentExists(parent, false)) {
    fParentGroupDescription->SetAsString(
        tables::GeGroupsTable(company).vqFieldByName(u"Description", true)->GetAsString());
  }
  if (ge::Shown(fGroupDescription)) {
    fGroupDescription->SetAsString(groups.vqFieldByName(u"Description", true)->GetAsString());
  }
  if (ge::Shown(fColor)) fColor->SetAsInteger(groups.vqFieldByName(u"Color", true)->GetAsInteger());
}

void TTableEMResource::DoFieldChange(TvqField& field) {
  TEMCachedTable::DoFieldChange(field);
  // The view of the kind chosen goes on the field that holds its code.
  if (&field == Obj()->ResourceType()) {
    Obj()->ResourceLinkNumber()->Viewid = ResourceLinkView(field.GetAsInteger());
  }
}

}  // namespace brennic
