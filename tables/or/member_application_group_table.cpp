/*
 * Defines the fields of the application groups, loads their three texts and checks the rows. The
 * texts are kept in the memo store, so fMemos goes through three steps in order: it adds
 * calculated fields, finds them once the fields exist, and loads them by the row's record id.
 * Validate follows the job-title flag, which decides whether a customer group and an association
 * are required and whether the job title must be unique.
 */
#include "tables/or/member_application_group_table.h"

#include "companydb/default_database.h"
#include "companydb/generated/or_tables.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "db/table_registry.h"
#include "platform/variant.h"
#include "records/base_tables/bind_record_object.h"
#include "records/definitions/generated/or_records.h"
#include "tables/validation_messages.h"

namespace brennic {
namespace {

// PERSISTENT: look-up views and kinds the groups name, their indexes and memo kinds.
constexpr int32_t kApplicationGroupViewCustomerGroups = 8449;
constexpr int32_t kApplicationGroupAssociationType = 41;
constexpr int32_t kApplicationGroupsByCode = 1, kApplicationGroupsByJobTitle = 3;
constexpr int32_t kApplicationGroupMemoPage = 0;

}  // namespace

// The order of the entries is what AcceptText, DenialText and AddToMemoText rely on when they ask
// for places 0, 1 and 2. The numbers 101 to 103 are part of the key of texts already stored, so
// changing one would cut the group off from its text.
TTableORMemberApplicationGroup::TTableORMemberApplicationGroup()
    : fMemos({{u"AcceptText", u"", 0, 101, true},
              {u"DenialText", u"", 0, 102, true},
              {u"AddToMemoText", u"", 0, 103, true}}) {
  SetTableName(IdTableConsToFileName(IDTABLEORMEMBERAPPLICATIONGROUP, u".DAT"));
  SetDatapath(u"COMPANY");
  UseCompany = true;
  SetTableID(IDTABLEORMEMBERAPPLICATIONGROUP);
}

void TTableORMemberApplicationGroup::DoCreateCalcFields() {
  TvqTable::DoCreateCalcFields();
  fMemos.AddCalcFields(*this);
}

void TTableORMemberApplicationGroup::DoCreateFields() {
  TvqTable::DoCreateFields();
  BindRecordObject(*this, fObj);
  ORMemberApplicationGroupObject& row = *fObj;
  row.GroupId()->Viewid = kApplicationGroupViewCustomerGroups;
  row.Group()->Viewid = IDTABLEGEGROUPS;
  row.Group()->SubViewid = kApplicationGroupAssociationType;
  row.JobTitle()->FieldOptions = foLookup;
  row.JobTitle()->SetDisplayLabel(FormatCatalogMessage(u"Starfsheiti", {}, 3043666));
  row.IsJobTitleApplication()->SetDisplayLabel(
      FormatCatalogMessage(u"Starfsheitisumsókn", {}, 3043665));
  row.MembershipType()->FieldOptions = foMembership;
  fMemos.FindFields(*this);
}

void TTableORMemberApplicationGroup::DoLookupFields() {
  TvqTable::DoLookupFields();
  const int32_t recordId = fObj->RecordId()->GetAsInteger();
  // Gives the place of each text in the memo store. Table, record and page are the same for the
  // three; the kind tells them apart, so record 57 has its denial text under kind 102.
  fMemos.Load(DefaultDatabase(*this), [&](size_t field) {
    return TMemoPlace{IDTABLEORMEMBERAPPLICATIONGROUP, recordId, fMemos.MiscId(field),
                      kApplicationGroupMemoPage};
  });
}

void TTableORMemberApplicationGroup::Validate(StringList* warningMessage) {
  TvqTable::Validate(warningMessage);
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  ORMemberApplicationGroupObject& row = *fObj;
  TValidationMessages messages(*this);
  // A record id of 0 marks a row that has not been stored yet. Both searches for duplicates are
  // limited to such rows, since a stored row would find itself.
  const bool isNew = row.RecordId()->GetAsInteger() == 0;
  const bool jobTitleGroup = row.IsJobTitleApplication()->GetAsBoolean();
  const String code = row.ApplicationType()->GetAsString();
  if (OnlySpaces(code)) {
    messages.Fail(u"Skrá þarf inn auðkenni umsókninar.", 3043380, row.ApplicationType());
  } else if (isNew) {
    // A separate instance: this table's own position stays on the row being entered.
    TTableORMemberApplicationGroup others;
    others.SetDatabase(Database());
    others.Open();
    others.SetIndexNumber(kApplicationGroupsByCode);
    if (others.Findkey({Variant::Str(code)})) {
      messages.Fail(u"Færsla með auðkennið %s er nú þegar til.", {code}, 3043375,
                    row.ApplicationType());
    }
  }
  const String customerGroup = row.GroupId()->GetAsString();
  // A job-title group may leave the customer group blank, but one that is filled in has to exist
  // for both sorts of group.
  if (OnlySpaces(customerGroup)) {
    if (!jobTitleGroup) {
      messages.Fail(u"Skrá þarf inn flokkur umsókninar.", 3043376, row.GroupId());
    }
  } else if (!company.CustomerGroupExists(customerGroup, false)) {
    messages.Fail(u"Flokkurinn %s er ekki til.", {customerGroup}, 3043377, row.GroupId());
  }
  const String jobTitle = row.JobTitle()->GetAsString();
  if (isNew && jobTitleGroup) {
    TvqTable& groups = tables::ORMemberApplicationGroupTable(company);
    groups.SetIndexNumber(kApplicationGroupsByJobTitle);
    // The key includes the flag set to true, so an ordinary group with the same job title does not
    // count as a duplicate.
    if (groups.Findkey({Variant::Str(jobTitle), Variant::Boolean(true)})) {
      messages.Fail(u"Þegar er til umsóknarflokkur fyrir %s starfsheitið.", {jobTitle}, 3043693,
                    row.IsJobTitleApplication());
    }
  }
  const String association = row.Group()->GetAsString();
  // The association is required, and looked up among the groups of the association type, for
  // ordinary groups; on a job-title group it is not looked at.
  if (!jobTitleGroup) {
    if (OnlySpaces(association)) {
      messages.Fail(u"Skrá þarf inn félag.", 3043378, row.Group());
    } else if (!company.GeGroupsExists(kApplicationGroupAssociationType, association)) {
      messages.Fail(u"Félag %s er ekki til", {association}, 3043667, row.Group());
    }
  }
  messages.RaiseIfAny();
}

}  // namespace brennic
