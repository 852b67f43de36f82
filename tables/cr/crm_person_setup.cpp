// The person object's fields on the host: their definitions, binding and activation, and the
// copy of a cached party into them.
#include <memory>

#include "companydb/default_database.h"
#include "companydb/member_cache_items.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "db/table_open_procedures.h"
#include "foundation/messages.h"
#include "tables/ar/customer_table.h"
#include "tables/cr/crm_person.h"
#include "tables/cr/crm_person_fields.h"
#include "tables/cr/crm_attribute_link_table.h"
#include "tables/cr/crm_code_views.h"
#include "tables/cr/crm_sample_line_table.h"

namespace brennic {
namespace {

// PERSISTENT: the gender value list.
constexpr int32_t kGenderComboKey = 70;

bool Visible(const TvqField& field) { return field.VisibleSystemState(); }

}  // namespace

TCRMPerson::TCRMPerson(TvqTable& table) : fTable(table) {}

// Adds one look-up field per definition, named prefix plus suffix. The prefix is kept in fPreFix,
// by which DoCreateFields finds the same fields later, so this must run first. With a caption
// prefix "Skuldun." the captions begin "Skuldun./", and an empty prefix adds no slash.
void TCRMPerson::DoCreateCalcFields(const String& prefix, const String& captionPrefix) {
  fPreFix = prefix;
  const String captionHead = captionPrefix.empty() ? String() : captionPrefix + u"/";
  for (const CrmPersonFieldDef& def : CrmPersonFieldDefs()) {
    if (def.memberOnly && !DoMemberExtra) continue;
    // A definition without a caption of its own shows the bare caption head. One marked
    // withoutCaptionPrefix keeps its catalog text alone.
    String caption =
        def.caption == nullptr ? captionHead : FormatCatalogMessage(def.caption, {}, def.captionId);
    if (def.caption != nullptr && !def.withoutCaptionPrefix) caption = captionHead + caption;
    fTable.AddLookupField(prefix + def.suffix, caption, def.type, def.size, nullptr, false, 0, 0);
  }
}

void TCRMPerson::DoCreateFields() {
  // Slots of definitions skipped below stay null, which is why the loops of SetActive, HideAll and
  // AssignFromCrmItem test for it.
  fFields.fill(nullptr);
  for (const CrmPersonFieldDef& def : CrmPersonFieldDefs()) {
    // The same test as in DoCreateCalcFields. DoMemberExtra must have the same value in both, or
    // fields are asked for that were not added.
    if (def.memberOnly && !DoMemberExtra) continue;
    TvqField* field = fTable.vqFieldByName(fPreFix + def.suffix, true);
    fFields[static_cast<size_t>(def.id)] = field;
    // Activating one such field brings up the whole managed group through FieldActivate. The two
    // named by id trigger it whether or not they are managed.
    if (def.managed || def.id == CrmPersonField::IsDisable ||
        def.id == CrmPersonField::MembershipNumberLooup) {
      field->OnActivate = [this](TvqField& activated) { FieldActivate(activated); };
    }
  }
  TvqField* gender = Field(CrmPersonField::Gender);
  gender->SetComboKey(kGenderComboKey);
  gender->FieldOptions = foGender;
  TvqField* status = Field(CrmPersonField::AStatus);
  status->Viewid = crm::kCodeView;
  status->SubViewid = crm::kStatusSubView;
  status->FieldOptions = foFieldWithColorLink;
  if (dynamic_cast<TTableCRAttributeLink*>(&fTable) != nullptr) {
    HideField(Field(CrmPersonField::Attributes));
    HideField(Field(CrmPersonField::AttributesLookup));
  }
}

void TCRMPerson::SetActive(bool value) {
  // Set before the loop, so that FieldActivate, called for the fields switched on below, finds the
  // group already active and does not start it again.
  fActive = value;
  using F = CrmPersonField;
  for (const CrmPersonFieldDef& def : CrmPersonFieldDefs()) {
    TvqField* field = Field(def.id);
    if (!def.managed || field == nullptr) continue;
    const bool attributes = def.id == F::Attributes || def.id == F::AttributesLookup;
    // The attribute fields come on only when visible, but go off with the rest in either case.
    field->SetActive(attributes ? value && Visible(*field) : value);
  }
  if (!Field(F::Attributes)->Active()) return;
  // The loop goes by definition alone; from here the host decides. On a sample line with
  // DoMemberExtra, Attributes goes off again while MemberStart and MemberGroups stay on.
  Field(F::Attributes)->SetActive(dynamic_cast<TTableARCustomer*>(&fTable) != nullptr);
  if (!DoMemberExtra) return;
  // The member table class is the customer class until its own lands.
  const bool memberHost = dynamic_cast<TTableARCustomer*>(&fTable) != nullptr ||
                          dynamic_cast<TTableCRSampleLine*>(&fTable) != nullptr;
  Field(F::MemberStart)->SetActive(memberHost);
  Field(F::MemberGroups)->SetActive(memberHost);
}

void TCRMPerson::HideAll() {
  // Deactivated first, then hidden. Fields that are not managed are left as they are.
  SetActive(false);
  for (const CrmPersonFieldDef& def : CrmPersonFieldDefs()) {
    if (def.managed && Field(def.id) != nullptr) HideField(Field(def.id));
  }
}

void TCRMPerson::FieldActivate(TvqField& field) {
  // Acts only on the step from inactive to active; switching off a single field leaves the group
  // on.
  if (field.Active() && !fActive) SetActive(true);
}

// The definitions carry pointers to members of the item, so a new copied value needs a definition
// and no code here. A definition with none of the three pointers leaves its field unchanged.
void TCRMPerson::AssignFromCrmItem(const TCrmItem& item) {
  fRecordID = item.RecordID;
  for (const CrmPersonFieldDef& def : CrmPersonFieldDefs()) {
    TvqField* field = Field(def.id);
    if (field == nullptr) continue;
    if (def.itemText != nullptr) field->SetAsString(item.*def.itemText);
    if (def.itemNumber != nullptr) field->SetAsInteger(item.*def.itemNumber);
    if (def.itemFlag != nullptr) field->SetAsBoolean(item.*def.itemFlag);
  }
}

}  // namespace brennic
