/*
 * Gives resource links their description fields, their starting count and their checks. A link
 * names a resource group and, optionally, one resource, both looked up under the link's owner. The
 * description fields are added first, then fetched by name and kept, and later filled from the
 * codes in the row. Validation gathers its failures and raises them together.
 */
#include "tables/em/resource_period_tables.h"

#include "companydb/default_database.h"
#include "companydb/generated/in_tables.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "db/table_open_procedures.h"
#include "db/table_registry.h"
#include "foundation/messages.h"
#include "platform/variant.h"
#include "tables/company_table_setup.h"
#include "tables/validation_messages.h"

namespace brennic {

// --- links ---

TTableEMResourceLink::TTableEMResourceLink() : TBoundTable(u"COMPANY", IDTABLEEMRESOURCELINK) {}

void TTableEMResourceLink::DoCreateCalcFields() {
  TBoundTable::DoCreateCalcFields();
  AddEMResourceDescriptionFields(*this);
}

void TTableEMResourceLink::DoCreateFields() {
  TBoundTable::DoCreateFields();
  Obj()->ResourceGroupId()->Viewid = kResourcePeriodViewGroups;
  Obj()->ResourceCode()->Viewid = kResourcePeriodViewResources;
  // DoOnCalcFields hands these two pointers on to be filled, so DoCreateCalcFields must have added
  // the fields before they are fetched here.
  fGroupDescription = vqFieldByName(u"GroupDescription", true);
  fResourceDescription = vqFieldByName(u"ResourceDescription", true);
}

void TTableEMResourceLink::DoOnCalcFields() {
  TBoundTable::DoOnCalcFields();
  EMResourceLinkObject& o = *Obj();
  FillEMResourceDescriptions(*this, fGroupDescription, fResourceDescription,
                           o.ResourceGroupId()->GetAsString(), o.ResourceCode()->GetAsString(),
                           o.ResourceOwnerRecId()->GetAsInteger());
}

void TTableEMResourceLink::DoOnNewRecord() {
  TBoundTable::DoOnNewRecord();
  // A new link starts by counting one resource.
  Obj()->ResourceCount()->SetAsInteger(1);
}

void TTableEMResourceLink::Validate(StringList* warningMessage) {
  TBoundTable::Validate(warningMessage);
  EMResourceLinkObject& o = *Obj();
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  const int32_t owner = o.ResourceOwnerRecId()->GetAsInteger();
  const String group = o.ResourceGroupId()->GetAsString();
  const String resource = o.ResourceCode()->GetAsString();
  // This collection is created with kLastFailing, unlike those of the resource and group tables,
  // which use the default.
  TValidationMessages messages(*this, TReportedField::kLastFailing);
  // A group made up of spaces counts as missing and is not looked up.
  if (OnlySpaces(group)) {
    messages.Fail(u"Skrá þarf flokk forða.", 3030981, o.ResourceGroupId());
  } else if (!company.EMResourceGroupExists(group, owner, false)) {
    messages.Fail(u"Forðaflokkur %s er ekki til.", {FormatArg(group)}, 3030982,
                  o.ResourceGroupId());
  }
  // The resource may be left empty, and the link then names the group alone. A code that was
  // entered is looked up by number and owner, without the group.
  if (!resource.empty() && !company.EMResourceExists(resource, owner, false)) {
    messages.Fail(u"Forði %s er ekki til.", {FormatArg(resource)}, 3030983, o.ResourceCode());
  }
  messages.RaiseIfAny();
}

}  // namespace brennic
