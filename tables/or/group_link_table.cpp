/*
 * Shows the links between sub-groups and their members, with details of the member, the sub-group
 * and the head, and checks, stamps and logs changes to them. The group type steers the look-up
 * helpers, the table Member refers to and the existence check, so it has to be set before the
 * fields are built. DoCreateCalcFields adds the fields, DoCreateFields binds them in fCalc, and
 * DoLookupFields fills them through private head and sub-group tables. Post and delete run in a
 * transaction and clean the member cache once it has succeeded.
 */
#include "tables/or/group_link_table.h"

#include "companydb/database_cache.h"
#include "companydb/default_database.h"
#include "companydb/generated/ar_tables.h"
#include "companydb/generated/or_tables.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "db/table_open_procedures.h"
#include "db/transaction_scope.h"
#include "foundation/messages.h"
#include "platform/exception.h"
#include "tables/ar/customer_group_tables.h"
#include "tables/ar/customer_table.h"
#include "tables/cr/crm_person.h"
#include "tables/cr/crm_table_helpers.h"
#include "tables/in/item_lookup_helpers.h"
#include "tables/in/item_reference_tables.h"
#include "tables/in/items_table.h"
#include "tables/or/group_line_table.h"
#include "tables/or/group_type_texts.h"
#include "tables/or/member_workplace.h"
#include "tables/validation_messages.h"
#include "vocabulary/value_lists.h"

namespace brennic {

// The nine calculated fields of the group and the sub-group, bound when the fields are built.
struct TTableORGrouplink::CalcFields {
  // DoCreateFields fills this struct from a braced list by position, so the order here must match
  // the order there; a swap would compile and put values into the wrong fields. The pointers are
  // null until then.
  TvqField *headGroupType, *headGroup, *headGroupDescription, *headGroupIsActive,
      *headGroupAllowMultiSelection, *headGroupIsSubScriptionGroup, *subGroup,
      *subGroupDescription, *subGroupMembersAreGroup;
  // Lets DoLookupFields leave the head table alone when none of its values is wanted.
  bool AnyHeadFieldActive() const {
    for (TvqField* f : {headGroupType, headGroup, headGroupDescription, headGroupIsActive,
                        headGroupAllowMultiSelection, headGroupIsSubScriptionGroup}) {
      if (f->Active()) return true;
    }
    return false;
  }
  bool AnySubGroupFieldActive() const {
    return subGroup->Active() || subGroupDescription->Active() || subGroupMembersAreGroup->Active();
  }
};

namespace {

// PERSISTENT: the indexes the links read.
constexpr int32_t kLinksByHeadIndex = 3;  // HeadId, Member
constexpr int32_t kLinkHeadsByRecordIdIndex = 0;
constexpr int32_t kLinkSubGroupsByLineIdIndex = 1;
constexpr int32_t kLinkStampKeyIndex = 1;  // Number / Code of the stamped party
// PERSISTENT: value list of the group types.
constexpr int32_t kLinkGroupTypeList = 401;
// PERSISTENT: the action log's codes of a member leaving a group.
constexpr int32_t kLogLinkCustomer = 4, kLogActionGroups = 4, kLogSubGroupRemoved = 6;
constexpr uint8_t kCustomerGroupType = 1;

// What a group type makes the link table show; 0 as view: Member keeps its look-up table.
struct GroupLinkView {
  uint8_t groupType;
  GroupTypeText displayName;  // null text: unchanged
  int32_t memberView;
};

// The entry for type 24 has no text, so the display name stays while Member still gets its table
// and label.
constexpr GroupLinkView kGroupLinkViews[] = {
    {0, {u"Mögul. viðsk.vinir í hóp", 3026294}, IDTABLECRMPROSPECTS},
    {1, {u"Skuldunautar", 3028025}, IDTABLEARCUSTOMERS},
    {2, {u"Supporters in subcategorie", 0}, IDTABLEDOSUPPORTERS},
    {3, {u"Launþegar", 3030188}, IDTABLEGEEMPLOYEES},
    {7, {u"Beneficiary in subcategorie", 0}, IDTABLEGRBENEFICIARY},
    {11, {u"Félagar í hóp", 3026295}, IDTABLEORMEMBER},
    {12, {u"Vörur í hóp", 3028174}, IDTABLEINITEMS},
    {24, {}, IDTABLENATION},
};

// The existence check of a linked number by group type; types not listed check nothing.
using ExistsCheck = bool (TvqDefaultDatabase::*)(const String&, bool);
struct GroupLinkExistence {
  uint8_t groupType;
  ExistsCheck exists;
};

// Type 12 is left out because its check depends on the sub-group: Validate chooses between items
// and item groups. Type 24 has no check.
constexpr GroupLinkExistence kGroupLinkExistence[] = {
    {0, &TvqDefaultDatabase::CRProspectExists},
    {1, &TvqDefaultDatabase::CustomerExists},
    {2, &TvqDefaultDatabase::DoSupporterExists},
    {3, &TvqDefaultDatabase::GeEmployeeExists},
    {7, &TvqDefaultDatabase::GRBeneficiaryExists},
    {11, &TvqDefaultDatabase::ORMemberExists},
};

// The labels of the group's and the sub-group's fields as the company's own tables show them.
// A company without the group files (a link file copied alone) labels them by their names:
// the labels must not stop the links from opening.
class TGroupLinkLabels {
 public:
  explicit TGroupLinkLabels(TvqDefaultDatabase& company) {
    // Both tables or neither: if the second cannot be had, the first is dropped too, so that
    // labels and bare names are not mixed.
    try {
      fHeads = &tables::ORGroupheadTable(company);
      fLines = &tables::ORGrouplineTable(company);
    } catch (const Exception&) {
      fHeads = fLines = nullptr;
    }
  }
  String Head(const char16_t* name) const { return Of(fHeads, name); }
  String SubGroup(const char16_t* name) const { return Of(fLines, name); }

 private:
  static String Of(TvqTable* table, const char16_t* name) {
    // Without the tables the caption of HeadGroupDescription becomes "Group/Description".
    return table != nullptr ? table->vqFieldByName(name)->DisplayLabel() : String(name);
  }
  TvqTable* fHeads = nullptr;
  TvqTable* fLines = nullptr;
};

}  // namespace

TTableORGrouplink::TTableORGrouplink()
    : TBoundTable(u"COMPANY", IDTABLEORGROUPLINK),
      fCRMPerson(std::make_unique<TCRMPerson>(*this)),
      fItems(std::make_unique<TItemsLookupClass>(*this)),
      fItemsGroup(std::make_unique<TItemsGroupLookupClass>(*this)),
      fMemberWorkplace(std::make_unique<TMemberWorkplace>(*this)),
      fCalc(std::make_unique<CalcFields>()) {
  SetSeqNumberIndexNumber(0);
  ChangeLogSkipUpdate = true;
}

TTableORGrouplink::~TTableORGrouplink() {
  fHeadLink.Link(nullptr);
  crm::FreeOwned(fHeads, Database());
  crm::FreeOwned(fSubGroups, Database());
}

void TTableORGrouplink::SetGroupType(uint8_t value) {
  fGroupType = value;
  for (const GroupLinkView& view : kGroupLinkViews) {
    if (view.groupType != value) continue;
    if (view.displayName.text != nullptr) SetDisplayName(GroupTypeTextOf(view.displayName));
    // Member can be changed once the table is open; until then the type and display name are
    // enough, and DoAfterOpen calls this again.
    if (Active() && Obj() != nullptr) {
      Obj()->Member()->Viewid = view.memberView;
      Obj()->Member()->SetDisplayLabel(ValueListText(kLinkGroupTypeList, value, false));
    }
    return;
  }
}

// Turns a table of type 12 from items to item groups: Member takes item group codes, and the item
// group's fields replace the item's. It has to follow the open, because DoAfterOpen runs
// SetGroupType, which points Member back at the items. For other types it does nothing.
void TTableORGrouplink::SetUpForGroupInput() {
  if (fGroupType != kItemGroupType) return;
  SetDisplayName(FormatCatalogMessage(u"Vöruflokkar í hóp", {}, 3030525));
  if (Obj() == nullptr) return;
  Obj()->Member()->SetDisplayLabel(FormatCatalogMessage(u"Vöruflokkur", {}, 3030526));
  Obj()->Member()->Viewid = IDTABLEINGROUPS;
  fItemsGroup->SetVisible(true);
  fItems->SetVisible(false);
}

void TTableORGrouplink::AfterMasterScroll(TvqTable&) {
  TTableORGrouphead* head = Master();
  if (head == nullptr) return;
  SetIndexNumber(kLinksByHeadIndex);
  const Variant headId = Variant::Integer(head->Obj()->RecordId()->GetAsInteger());
  // The range covers the links of the head across its sub-groups, ordered by Member. The head's
  // delete relies on this to find the links that are left.
  SetRange({headId}, {headId});
  First();
}

void TTableORGrouplink::DoAfterOpen() {
  TBoundTable::DoAfterOpen();
  SetGroupType(fGroupType);
}

void TTableORGrouplink::DoOnNewRecord() {
  TBoundTable::DoOnNewRecord();
  if (TTableORGrouphead* head = Master()) {
    // The head gives the HeadId alone; the LineId that names the sub-group is not set here.
    Obj()->HeadId()->SetAsInteger(head->Obj()->RecordId()->GetAsInteger());
  }
}

void TTableORGrouplink::DoCreateCalcFields() {
  TBoundTable::DoCreateCalcFields();
  // The same three-way choice stands in DoCreateFields and DoLookupFields and must stay alike in
  // all three, as a helper can bind and fill just the fields it has added. Without a group type no
  // helper takes part.
  if (fGroupType == kItemGroupType) {
    fItems->DoCreateCalcFields(u"");
    fItemsGroup->DoCreateCalcFields(u"");
  } else if (fGroupType != kNoGroupType) {
    fCRMPerson->DoCreateCalcFields(u"", u"");
    fMemberWorkplace->DoCreateCalcFields();
  }
  const TGroupLinkLabels labels(DefaultDatabase(*this));
  const String group = labels.Head(u"Group");
  const String subGroup = labels.SubGroup(u"SubGroup");
  struct CalcField {
    const char16_t* name;
    TFieldType type;
    int32_t size;
    String label;
  };
  // The names must match those bound in DoCreateFields. Captions of the further fields are put
  // together from two labels, the group's or sub-group's own first, so that equal captions such as
  // the two descriptions can be told apart.
  const CalcField fields[] = {
      {u"HeadGroupType", ftInteger, 4, labels.Head(u"GroupType")},
      {u"HeadGroup", ftString, 21, group},
      {u"HeadGroupDescription", ftString, 61, group + u"/" + labels.Head(u"Description")},
      {u"HeadGroupIsActive", ftBoolean, 1, group + u"/" + labels.Head(u"IsActive")},
      {u"HeadGroupAllowMultiSelection", ftBoolean, 1,
       group + u"/" + labels.Head(u"AllowMultiSelection")},
      {u"HeadGroupIsSubScriptionGroup", ftBoolean, 1,
       group + u"/" + labels.Head(u"IsSubScriptionGroup")},
      {u"SubGroup", ftString, 21, subGroup},
      {u"SubGroupDescription", ftString, 61, subGroup + u"/" + labels.SubGroup(u"Description")},
      {u"SubGroupMembersAreGroup", ftBoolean, 1,
       subGroup + u"/" + labels.SubGroup(u"MembersAreGroup")},
  };
  for (const CalcField& f : fields) {
    AddLookupField(f.name, f.label, f.type, f.size, nullptr, false, 0, 0);
  }
}

void TTableORGrouplink::DoCreateFields() {
  TBoundTable::DoCreateFields();
  ORGroupLinkObject& link = *Obj();
  link.Member()->StringLJust = true;
  if (fGroupType == kItemGroupType) {
    fItems->DoCreateFields();
    fItemsGroup->DoCreateFields();
    // Both sets of fields exist for type 12, but the item's are the ones shown until
    // SetUpForGroupInput swaps them.
    fItemsGroup->SetVisible(false);
  } else if (fGroupType != kNoGroupType) {
    fCRMPerson->DoCreateFields();
    fMemberWorkplace->DoCreateFields();
  }
  CalcFields& c = *fCalc;
  c = {vqFieldByName(u"HeadGroupType", true),
       vqFieldByName(u"HeadGroup", true),
       vqFieldByName(u"HeadGroupDescription", true),
       vqFieldByName(u"HeadGroupIsActive", true),
       vqFieldByName(u"HeadGroupAllowMultiSelection", true),
       vqFieldByName(u"HeadGroupIsSubScriptionGroup", true),
       vqFieldByName(u"SubGroup", true),
       vqFieldByName(u"SubGroupDescription", true),
       vqFieldByName(u"SubGroupMembersAreGroup", true)};
  for (TvqField* field : {c.headGroupType, c.headGroup, c.headGroupDescription, c.headGroupIsActive,
                          c.headGroupAllowMultiSelection, c.headGroupIsSubScriptionGroup,
                          c.subGroup, c.subGroupDescription, c.subGroupMembersAreGroup}) {
    field->OnActivate = [this](TvqField&) {
      // LookUpHead searches by HeadId and LookUpSubGroup by LineId, so both keys are switched on
      // whichever field asks.
      Obj()->HeadId()->SetActive(true);
      Obj()->LineId()->SetActive(true);
    };
  }
  link.Member()->LookupChangeField = true;
  // This is the starting value; for a listed group type SetGroupType replaces it after the open.
  link.Member()->Viewid = IDTABLEORMEMBER;
  HideField(link.Turnover());
}

void TTableORGrouplink::LookUpHead() {
  TTableORGrouphead& heads = *OpenTableForDatabase(Database(), fHeads, false);
  heads.SetIndexNumber(kLinkHeadsByRecordIdIndex);
  const int32_t headId = Obj()->HeadId()->GetAsInteger();
  // Neighbouring links often share a head, so the search is skipped while the private table
  // already stands on it. Emptiness is tested first, as an empty table has no row to compare. A
  // head that is not found leaves the fields untouched.
  const bool onIt = !heads.IsEmpty() && heads.Obj()->RecordId()->GetAsInteger() == headId;
  if (!onIt && !heads.Findkey({Variant::Integer(headId)})) return;
  ORGroupheadObject& head = *heads.Obj();
  CalcFields& c = *fCalc;
  c.headGroupType->SetAsInteger(head.GroupType()->GetAsInteger());
  c.headGroup->SetAsString(head.Group()->GetAsString());
  c.headGroupDescription->SetAsString(head.Description()->GetAsString());
  c.headGroupIsActive->SetAsBoolean(head.IsActive()->GetAsBoolean());
  c.headGroupAllowMultiSelection->SetAsBoolean(head.AllowMultiSelection()->GetAsBoolean());
  c.headGroupIsSubScriptionGroup->SetAsBoolean(head.IsSubScriptionGroup()->GetAsBoolean());
}

bool TTableORGrouplink::LookUpSubGroup() {
  TTableORGroupline& lines = *OpenTableForDatabase(Database(), fSubGroups, false);
  lines.SetIndexNumber(kLinkSubGroupsByLineIdIndex);
  const int32_t lineId = Obj()->LineId()->GetAsInteger();
  const bool onIt = !lines.IsEmpty() && lines.Obj()->LineId()->GetAsInteger() == lineId;
  // A missing sub-group gives false, which makes DoLookupFields treat the members as single items.
  if (!onIt && !lines.Findkey({Variant::Integer(lineId)})) return false;
  CalcFields& c = *fCalc;
  c.subGroup->SetAsString(lines.Obj()->SubGroup()->GetAsString());
  c.subGroupDescription->SetAsString(lines.Obj()->Description()->GetAsString());
  c.subGroupMembersAreGroup->SetAsBoolean(lines.Obj()->MembersAreGroup()->GetAsBoolean());
  return lines.Obj()->MembersAreGroup()->GetAsBoolean();
}

void TTableORGrouplink::DoLookupFields() {
  TBoundTable::DoLookupFields();
  if (fCalc->AnyHeadFieldActive()) LookUpHead();
  bool rowMembersAreGroup = false;
  // Type 12 needs the sub-group even when none of its fields is shown, because the item look-up
  // below is given its MembersAreGroup flag.
  if (fCalc->AnySubGroupFieldActive() || fGroupType == kItemGroupType) {
    rowMembersAreGroup = LookUpSubGroup();
  }
  if (fGroupType == kNoGroupType) return;
  const String member = Obj()->Member()->GetAsString();
  // What Member holds depends on the type: for type 12 it is an item group's code when the
  // sub-group's members are groups and an item's code otherwise; for the other types it goes to
  // the person and workplace helpers.
  if (fGroupType != kItemGroupType) {
    fCRMPerson->DoOnLookupfields(fGroupType, member, u"");
    fMemberWorkplace->DoOnLookupfields(member, u"", u"");
  } else if (DefaultDatabase(*this).ORSubGroupIsMembersAreGroup(Obj()->LineId()->GetAsInteger())) {
    fItemsGroup->DoOnLookupfields(member);
  } else {
    fItems->DoOnLookupfields(member, rowMembersAreGroup);
  }
}

void TTableORGrouplink::Validate(StringList* warningMessage) {
  TBoundTable::Validate(warningMessage);
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  TValidationMessages messages(*this);
  ORGroupLinkObject& link = *Obj();
  TvqField* member = link.Member();
  const String number = member->GetAsString();
  const FormatArg label(member->DisplayLabel()), text(member->GetText(true));
  const int32_t lineId = link.LineId()->GetAsInteger();
  ExistsCheck exists = nullptr;
  if (fGroupType == kItemGroupType) {
    exists = company.ORSubGroupIsMembersAreGroup(lineId)
                 ? &TvqDefaultDatabase::ItemGroupExists
                 : static_cast<ExistsCheck>(&TvqDefaultDatabase::ItemCodeExists);
  }
  // This does not undo the choice made for type 12, as that type is not in the list.
  for (const GroupLinkExistence& row : kGroupLinkExistence) {
    if (row.groupType == fGroupType) exists = row.exists;
  }
  bool missing = false;
  if (exists != nullptr && !(company.*exists)(number, false)) {
    messages.Fail(u"\"%s\" \"%s\" er ekki til.", {label, text}, 3022750, member);
    missing = true;
  }
  // A number that does not exist gets that one message; looking for duplicates of it would add
  // nothing.
  if (!missing) {
    const int32_t headId = link.HeadId()->GetAsInteger();
    const String group = company.ORGetGroup(headId);
    const String subGroup = company.ORGetSubGroup(lineId);
    const double sequence = company.ORGrouplinkExists(fGroupType, group, subGroup, number, false);
    // The look-up gives the sequence number of the link that already joins this member to the
    // sub-group, 0 for none. For a link numbered 5, finding 5 means it has found itself, while
    // finding 3 means a duplicate. Just when this passes is the rest of the head searched, and
    // then for heads without multi-selection.
    if (sequence != 0 && sequence != link.SequenceNumber()->GetAsFloat()) {
      messages.Fail(u"\"%s\" \"%s\" er þegar skráð/-ur.", {label, text}, 3022751, member);
    } else if (!company.ORGroupAllowMultiSelection(headId) &&
               company.OrGroupMemberExistsInGroup(headId, number, lineId)) {
      messages.Fail(u"\"%s\" \"%s\" er þegar skráð/-ur í yfirhóp \"%s\" sem leyfir ekki margskráningar.",
                    {label, text, FormatArg(group)}, 3026286, member);
    }
  }
  messages.RaiseIfAny();
}

void TTableORGrouplink::InternalPost() {
  RunInTransaction(*Database(), [&] { TBoundTable::InternalPost(); });
  // Cleaned after the transaction, so the cache cannot be filled again from rows as they were
  // before the post. A failed post skips this, as it has changed no rows.
  DefaultDatabase(*this).DatabaseCache().CleanMemberCache();
}

uint8_t TTableORGrouplink::StampGroupType() {
  // The type is taken from the link's head and not from fGroupType, which is merely what the table
  // was told to show. A linked head saves the look-up in the database.
  if (TTableORGrouphead* head = Master()) {
    return static_cast<uint8_t>(head->Obj()->GroupType()->GetAsInteger());
  }
  return static_cast<uint8_t>(DefaultDatabase(*this).ORGetGroupType(Obj()->HeadId()->GetAsInteger()));
}

void TTableORGrouplink::StampLinkedParty() {
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  const uint8_t groupType = StampGroupType();
  if (groupType != kCustomerGroupType && groupType != kItemGroupType) return;
  const bool ofGroups = company.IsORSubGroupForMemberGroups(Obj()->LineId()->GetAsInteger());
  // The type and the sub-group's kind together choose the table: type 1 gives customer groups or
  // customers, type 12 item groups or items. For a sub-group of type 12 whose members are groups,
  // Member is therefore looked up as a code in the item group table.
  TableClassFactory stamped = nullptr;
  if (groupType == kCustomerGroupType) {
    stamped = ofGroups ? &NewTable<TTableARGroup> : &NewTable<TTableARCustomer>;
  } else {
    stamped = ofGroups ? &NewTable<TTableInGroup> : &NewTable<TTableINItems>;
  }
  company.StampTableRecord(stamped, kLinkStampKeyIndex, {Variant::Str(Obj()->Member()->GetAsString())});
}

void TTableORGrouplink::LogRemoval() {
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  if (!company.ORMemberExists(Obj()->Member()->GetAsString(), false)) return;
  // No search is made here: the line relies on ORMemberExists having just left the company's
  // customer table on this member. A call that moves that table must not come between the two.
  const int32_t customerId = tables::ARCustomerTable(company).vqFieldByName(u"RecordId")->GetAsInteger();
  // The log entry names both levels, so group "A" with sub-group "B" is written as "A/B".
  const String detail = company.ORGetGroup(Obj()->HeadId()->GetAsInteger()) + u"/" +
                        company.ORGetSubGroup(Obj()->LineId()->GetAsInteger());
  company.CreateGeActionLogg(kLogLinkCustomer, customerId, 0, kLogActionGroups,
                             kLogSubGroupRemoved, detail, Database(), u"");
}

void TTableORGrouplink::InternalDelete() {
  try {
    RunInTransaction(*Database(), [&] {
      // Stamping and logging read HeadId, LineId and Member from the row, so they have to come
      // before the row is deleted. A failure in either one keeps the link.
      StampLinkedParty();
      if (!NOTLoggDelete) LogRemoval();
      TBoundTable::InternalDelete();
    });
  } catch (...) {
    // NOTLoggDelete holds for a single delete. It is reset on failure too, or the next delete
    // would go unlogged.
    NOTLoggDelete = false;
    throw;
  }
  NOTLoggDelete = false;
  DefaultDatabase(*this).DatabaseCache().CleanMemberCache();
}

void TTableORGrouplink::AssignProperties(TvqTable& aClone) {
  TBoundTable::AssignProperties(aClone);
  // A clone of another class has no group type to take, so the cast gives null and it is passed
  // over. Otherwise the clone gets the type through the setter, which also sets its display name.
  if (auto* links = dynamic_cast<TTableORGrouplink*>(&aClone)) links->SetGroupType(fGroupType);
}

}  // namespace brennic
