/*
 * Gives the availability and price tables their shared behaviour: group and resource descriptions,
 * and a period whose start and end are each edited as a separate date and time. The calculated
 * fields are created first; the subclass then calls BindPeriodFields from its own DoCreateFields
 * to tie them to its record. From there DoOnCalcFields fills the descriptions, DoLookupFields
 * shows the stored moments in their split parts, and InternalPost hands both parts over for the
 * write. The two description helpers are free functions, so tables outside this class hierarchy
 * can use them too.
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

// The two names are looked up again as strings in BindPeriodFields, so they must stay the same in
// both places.
void AddEMResourceDescriptionFields(TvqTable& table) {
  table.AddLookupField(u"GroupDescription", FormatCatalogMessage(u"Nafn flokks", {}, 3030964),
                       ftString, 61, nullptr, false, 0, 0);
  table.AddLookupField(u"ResourceDescription", FormatCatalogMessage(u"Nafn forða", {}, 3030965),
                       ftString, 61, nullptr, false, 0, 0);
}

void FillEMResourceDescriptions(TvqTable& table, TvqField* groupDescription,
                                TvqField* resourceDescription, const String& group,
                                const String& resource, int32_t owner) {
  if (groupDescription == nullptr && resourceDescription == nullptr) return;
  TvqDefaultDatabase& company = DefaultDatabase(table);
  // Each field is tested by itself, so a description that is not shown costs no look-up of its
  // own.
  if (groupDescription != nullptr && groupDescription->Active()) {
    groupDescription->SetAsString(company.EMResourceGroupDescription(group, owner, false));
  }
  if (resourceDescription != nullptr && resourceDescription->Active()) {
    resourceDescription->SetAsString(company.EMResourceDescription(resource, owner, false));
  }
}

// --- the period tables ---

TEMResourcePeriodTable::TEMResourcePeriodTable(int32_t tableId) {
  // The table id comes from the subclass, which makes one set-up serve both period tables.
  SetUpCompanyTable(*this, tableId);
}

void TEMResourcePeriodTable::DoCreateCalcFields() {
  TvqTable::DoCreateCalcFields();
  AddEMResourceDescriptionFields(*this);
  AddLookupField(u"FromDate", FormatCatalogMessage(u"Dagur frá", {}, 3030581), ftDate, 8, nullptr,
                 false, 0, 0);
  AddLookupField(u"ToDate", FormatCatalogMessage(u"Dagur til", {}, 3030582), ftDate, 8, nullptr,
                 false, 0, 0);
  AddLookupField(u"FromTime", FormatCatalogMessage(u"Tími frá", {}, 3030583), ftTime, 8, nullptr,
                 false, 0, 0);
  AddLookupField(u"ToTime", FormatCatalogMessage(u"Tími til", {}, 3030584), ftTime, 8, nullptr,
                 false, 0, 0);
}

// Needs the calculated fields to exist already, since it finds them by name. Owner, group and
// resource are set together, which lets DoOnCalcFields test just one of them.
void TEMResourcePeriodTable::BindPeriodFields(TvqField* dateFrom, TvqField* dateTo,
                                              TvqField* owner, TvqField* group,
                                              TvqField* resource) {
  fOwner = owner;
  fGroup = group;
  fResource = resource;
  group->Viewid = kResourcePeriodViewGroups;
  resource->Viewid = kResourcePeriodViewResources;
  fGroupDescription = vqFieldByName(u"GroupDescription", true);
  fResourceDescription = vqFieldByName(u"ResourceDescription", true);
  fFrom.Bind(*this, dateFrom, u"FromDate", u"FromTime");
  fTo.Bind(*this, dateTo, u"ToDate", u"ToTime");
  // Either time part may be null, hence the test before the format is set.
  for (TvqField* time : {fFrom.Time(), fTo.Time()}) {
    if (time != nullptr) time->DisplayFormat = kResourcePeriodTimeFormat;
  }
}

int32_t TEMResourcePeriodTable::Owner() const { return fOwner->GetAsInteger(); }

String TEMResourcePeriodTable::Group() const { return fGroup->GetAsString(); }

void TEMResourcePeriodTable::DoOnCalcFields() {
  TvqTable::DoOnCalcFields();
  // Until BindPeriodFields has run there is no owner, group or resource field to read, and Owner()
  // and Group() do not test for that themselves.
  if (fOwner == nullptr) return;
  FillEMResourceDescriptions(*this, fGroupDescription, fResourceDescription, Group(),
                           fResource->GetAsString(), Owner());
}

void TEMResourcePeriodTable::DoLookupFields() {
  TvqTable::DoLookupFields();
  fFrom.Show(*this);
  fTo.Show(*this);
}

// Any edit, of the split parts as well, is a change of the row.
void TEMResourcePeriodTable::DoFieldChange(TvqField& field) {
  TvqTable::DoFieldChange(field);
  SetModified(true);
}

void TEMResourcePeriodTable::InternalPost() {
  // The base post goes in as a callback, so PostBoth decides when the row is written in relation
  // to its work on the two split values.
  TSplitDateTime::PostBoth(*this, fFrom, fTo, [this] { TvqTable::InternalPost(); });
}

}  // namespace brennic
