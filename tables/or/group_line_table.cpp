/*
 * Shows sub-groups with the name of their head and the counts of their links, and guards them on
 * post and delete. DoCreateCalcFields adds the calculated fields, DoCreateFields binds them by
 * name, and DoOnCalcFields fills them for the current row from private head, link and customer
 * tables. Counts pass through fCountMap, so a sub-group is counted once until the map is cleared.
 * The group type decides the hidden fields and whether links are broken down by customer state. A
 * linked head supplies the range and the HeadId of new rows.
 */
#include "tables/or/group_line_table.h"

#include <utility>

#include "companydb/default_database.h"
#include "db/database_error.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "db/table_open_procedures.h"
#include "db/transaction_scope.h"
#include "foundation/messages.h"
#include "foundation/text_helpers.h"
#include "records/base/scope_guards.h"
#include "records/definitions/generated/ar_records.h"
#include "tables/cr/crm_table_helpers.h"
#include "tables/or/group_link_table.h"
#include "tables/or/group_type_texts.h"
#include "tables/validation_messages.h"

namespace brennic {

// The customer file as it stands, for the state of a linked number.
class TTableORGroupline::TCountCustomers : public TBoundTable<ARCustomerObject> {
 public:
  TCountCustomers() : TBoundTable(u"COMPANY", IDTABLEARCUSTOMERS) {}
};

namespace {

// PERSISTENT: the indexes the sub-groups read.
constexpr int32_t kSubGroupsByHeadIndex = 0;   // HeadId, SequenceNumber
constexpr int32_t kLinksByLineIndex = 0;       // LineId, ...
constexpr int32_t kCustomersByNumberIndex = 1;  // Number
constexpr int32_t kHeadsByRecordIdIndex = 0;
// PERSISTENT: the value lists of the benefit-card and prescription fields.
constexpr int32_t kBenefitCardTypeList = 496, kPrescriptDiscountTypeList = 534;
// The width the customer file right-justifies its numbers to.
constexpr size_t kCustomerNumberWidth = 12;

// The fields a group type may hide, as bits of a mask.
enum GroupLineField : uint8_t {
  kManualMark = 1 << 0,
  kMembersAreGroup = 1 << 1,
  kActiveCountField = 1 << 2,
  kInactiveCountField = 1 << 3,
  kDeadCountField = 1 << 4,
};

// What a group type makes the sub-group table show. A type not listed keeps the table as it is.
struct GroupLineView {
  uint8_t groupType;
  GroupTypeText displayName;
  uint8_t hidden;  // GroupLineField bits
};

// Type 12 hides 1 + 4 + 8 + 16 = 29; bit 2 is clear, so MembersAreGroup stays in view. Type 24 has
// mask 0 and takes the display name alone.
constexpr GroupLineView kGroupLineViews[] = {
    {0, {u"Hópar mögul. viðsk.vina", 3026292}, kManualMark | kMembersAreGroup},
    {1, {u"Hópar skuldunauta", 3028024}, kManualMark | kMembersAreGroup},
    {2, {u"Subcategories for supporters", 0}, kManualMark | kMembersAreGroup},
    {3, {u"Hópar launþega", 3030187}, kManualMark | kMembersAreGroup},
    {7, {u"Subcategories for beneficiary", 0}, kManualMark | kMembersAreGroup},
    {11, {u"Hópar félaga", 3026293}, kMembersAreGroup},
    {12,
     {u"Vöruhópar", 3028173},
     kManualMark | kActiveCountField | kInactiveCountField | kDeadCountField},
    {13, {u"Námskeiðshópar", 3031254}, kManualMark | kMembersAreGroup | kDeadCountField},
    {19, {u"Styrkjahópar", 3046006}, kManualMark | kMembersAreGroup},
    {24, {u"Vildarkorthafar", 3051618}, 0},
};

const GroupLineView* GroupLineViewOf(uint8_t groupType) {
  for (const GroupLineView& view : kGroupLineViews) {
    if (view.groupType == groupType) return &view;
  }
  return nullptr;
}

// A link's number as the customer file keys it: trailing blanks gone, the rightmost 12
// characters, blanks on the left.
String CustomerKeyOf(const String& member) {
  // "1234  " loses its trailing blanks and gets eight in front, twelve characters in all. The
  // fourteen characters "12345678901234" are cut to "345678901234". An empty number becomes twelve
  // blanks.
  String number = TrimRightChar(member, u' ');
  if (number.size() > kCustomerNumberWidth) number = number.substr(number.size() - kCustomerNumberWidth);
  // The cut above keeps the size at 12 or less; without it this unsigned subtraction would wrap
  // round to a huge count.
  return String(kCustomerNumberWidth - number.size(), u' ') + number;
}

}  // namespace

TTableORGroupline::TTableORGroupline() : TBoundTable(u"COMPANY", IDTABLEORGROUPLINE) {
  SetSeqNumberIndexNumber(kSubGroupsByHeadIndex);
  ChangeLogSkipUpdate = true;
}

TTableORGroupline::~TTableORGroupline() {
  // Unlinking comes first, so that the head no longer refers to this table while its private
  // tables are being freed.
  fHeadLink.Link(nullptr);
  crm::FreeOwned(fOwnHeads, Database());
  crm::FreeOwned(fLinks, Database());
  crm::FreeOwned(fCustomers, Database());
}

void TTableORGroupline::AfterMasterScroll(TvqTable&) {
  TTableORGrouphead* head = Master();
  if (head == nullptr) return;
  SetIndexNumber(kSubGroupsByHeadIndex);
  const Variant headId = Variant::Integer(head->Obj()->RecordId()->GetAsInteger());
  // The range names just the first part of the index, so it holds the head's sub-groups in the
  // order of their sequence numbers.
  SetRange({headId}, {headId});
  First();
}

void TTableORGroupline::SetGroupType(uint8_t value) {
  fGroupType = value;
  const GroupLineView* view = GroupLineViewOf(value);
  // The display name needs no fields and is set on a closed table too; the field states wait for
  // DoAfterOpen, which calls this method again.
  if (view != nullptr) SetDisplayName(GroupTypeTextOf(view->displayName));
  if (Active() && Obj() != nullptr) ApplyGroupTypeFields();
}

void TTableORGroupline::ApplyGroupTypeFields() {
  const GroupLineView* view = GroupLineViewOf(fGroupType);
  if (view == nullptr) return;
  const std::pair<GroupLineField, TvqField*> fields[] = {
      {kManualMark, Obj()->ManualMarkActiveUnactive()},
      {kMembersAreGroup, Obj()->MembersAreGroup()},
      {kActiveCountField, fActiveCount},
      {kInactiveCountField, fInactiveCount},
      {kDeadCountField, fDeadCount}};
  for (const auto& [bit, field] : fields) {
    if ((view->hidden & bit) != 0) HideField(field);
  }
  // Another type, such as 11, may have hidden MembersAreGroup on the open table before the switch
  // to 12, so it is shown explicitly here.
  if (fGroupType == kItemGroupType) {
    Obj()->MembersAreGroup()->SetDisplayLabel(
        FormatCatalogMessage(u"Vöruflokkaskráning", {}, 3030524));
    ShowField(Obj()->MembersAreGroup());
  }
}

void TTableORGroupline::DoAfterOpen() {
  TBoundTable::DoAfterOpen();
  SetGroupType(fGroupType);
}

void TTableORGroupline::SetShowCountBreakDown(bool value) {
  if (fGroupType != kItemGroupType) {
    // Counts made without the break-down hold 0 in the three state counts, so they must go when it
    // is switched on. Switching it off keeps the map, as the totals in it still hold.
    if (value && !fShowCountBreakDown) fCountMap.clear();
    fShowCountBreakDown = value;
  }
  ShowBreakDownFields();
}

void TTableORGroupline::ShowBreakDownFields() {
  for (TvqField* field : {fActiveCount, fInactiveCount, fDeadCount}) {
    // The fields are null until DoCreateFields has bound them, and the setter may be called before
    // that.
    if (field == nullptr) continue;
    if (fShowCountBreakDown) {
      ShowField(field);
    } else {
      HideField(field);
    }
  }
}

void TTableORGroupline::SetRefreshCount(bool) { fCountMap.clear(); }

TvqField* TTableORGroupline::GetFundCode(int32_t index) const {
  switch (index) {
    case 1: return Obj()->FundCode01();
    case 2: return Obj()->FundCode02();
    case 3: return Obj()->FundCode03();
    case 4: return Obj()->FundCode04();
    default:
      // No value is returned after this, as the call leaves by an exception.
      RaiseDatabaseError(u"Index \"%d\" out of range for field FundCode", {index}, kErrRangeError);
  }
}

TvqField* TTableORGroupline::GetFundPercent(int32_t index) const {
  switch (index) {
    case 1: return Obj()->FundPercent01();
    case 2: return Obj()->FundPercent02();
    case 3: return Obj()->FundPercent03();
    case 4: return Obj()->FundPercent04();
    default:
      RaiseDatabaseError(u"Index \"%d\" out of range for field FundPercent", {index},
                         kErrRangeError);
  }
}

void TTableORGroupline::DoCreateCalcFields() {
  TBoundTable::DoCreateCalcFields();
  struct CalcField {
    const char16_t* name;
    TFieldType type;
    int32_t size;
    const char16_t* label;
    int32_t labelId;
  };
  // DoCreateFields looks these fields up by the same names, so a name changed here must be changed
  // there too.
  static constexpr CalcField kCalcFields[] = {
      {u"Group", ftString, 21, u"Yfirhópur", 3022748},
      {u"GroupDescription", ftString, 61, u"Yfirhópalýsing", 3028029},
      {u"Count", ftInteger, 4, u"Fjöldi", 3022749},
      {u"ActiveCount", ftInteger, 4, u"Fjöldi virkra", 3030337},
      {u"InactiveCount", ftInteger, 4, u"Fjöldi óvirkra", 3030338},
      {u"DeadCount", ftInteger, 4, u"Fjöldi látnir", 3030339},
  };
  for (const CalcField& f : kCalcFields) {
    AddLookupField(f.name, FormatCatalogMessage(f.label, {}, f.labelId), f.type, f.size, nullptr,
                   false, 0, 0);
  }
}

void TTableORGroupline::DoCreateFields() {
  TBoundTable::DoCreateFields();
  ORGrouplineObject& line = *Obj();
  fGroup = vqFieldByName(u"Group", true);
  fGroupDescription = vqFieldByName(u"GroupDescription", true);
  fCount = vqFieldByName(u"Count", true);
  fActiveCount = vqFieldByName(u"ActiveCount", true);
  fInactiveCount = vqFieldByName(u"InactiveCount", true);
  fDeadCount = vqFieldByName(u"DeadCount", true);
  // Calculated fields read the keys they are computed from.
  for (TvqField* field : {fGroup, fGroupDescription, fCount, fActiveCount, fInactiveCount, fDeadCount}) {
    field->OnActivate = [this](TvqField& activated) {
      // Without its key switched on, a calculated field would be computed from a key that was not
      // read. Activating Count switches on LineId; activating Group switches on HeadId as well.
      // Switching a field off leaves the keys on, since another field may still need them.
      if (fGroup->Active() || fGroupDescription->Active()) Obj()->HeadId()->SetActive(true);
      if (activated.Active()) Obj()->LineId()->SetActive(true);
    };
  }
  line.LineId()->Viewid = IDTABLEORGROUPLINE;
  line.SubGroup()->Viewid = IDTABLEORGROUPLINE;
  line.DefaultItemCode()->Viewid = IDTABLEINITEMS;
  for (TvqField* fund : {line.FundCode01(), line.FundCode02(), line.FundCode03(), line.FundCode04()}) {
    fund->Viewid = IDTABLEDOFUNDS;
  }
  line.BenefitCardValueType()->SetComboKey(kBenefitCardTypeList);
  line.BenefitCardCostType()->SetComboKey(kBenefitCardTypeList);
  line.PrescriptDiscountType()->SetComboKey(kPrescriptDiscountTypeList);
  for (TvqField* percent :
       {line.FundPercent01(), line.FundPercent02(), line.FundPercent03(), line.FundPercent04()}) {
    percent->Decimals = 2;
  }
}

TTableORGrouphead& TTableORGroupline::RowHead() {
  if (TTableORGrouphead* head = Master()) return *head;
  TTableORGrouphead& heads = *OpenTableForDatabase(Database(), fOwnHeads, false);
  const int32_t headId = Obj()->HeadId()->GetAsInteger();
  // The private head table keeps its row between calls, so further rows of the same head need no
  // search. DoOnCalcFields moves the same table, which is why the row is compared each time.
  if (heads.IsEmpty() || heads.Obj()->RecordId()->GetAsInteger() != headId) {
    FindMasterRecordById(headId, heads);
  }
  return heads;
}

TTableORGrouplink& TTableORGroupline::Links() {
  return *OpenTableForDatabase(Database(), fLinks, false);
}

const TCountObj& TTableORGroupline::CountsOf(int32_t lineId) {
  // The result refers to an entry of the map. Adding other sub-groups leaves it valid, but
  // clearing the map does not, so callers must not keep it.
  if (auto cached = fCountMap.find(lineId); cached != fCountMap.end()) return cached->second;
  TTableORGrouplink& links = Links();
  // Without the break-down the customer file is not opened, and the three state counts stay 0.
  const bool breakDown = fGroupType != kItemGroupType && fShowCountBreakDown;
  TCountCustomers* customers = nullptr;
  if (breakDown) {
    customers = OpenTableForDatabase(Database(), fCustomers, false);
    customers->SetIndexNumber(kCustomersByNumberIndex);
  }
  links.SetIndexNumber(kLinksByLineIndex);
  // Counting may run over many links, so just the range key is read, and Member when customers
  // have to be found.
  links.SetAllFields(false);
  links.Obj()->LineId()->SetActive(true);
  links.Obj()->Member()->SetActive(breakDown);
  // The link table is shared with InternalDelete and later counts, so the range and the reduced
  // field set are undone on every way out, exceptions included.
  RestoreOnExit readAgain([&links] {
    links.CancelRange();
    links.SetAllFields(true);
  });
  links.SetRange({Variant::Integer(lineId)}, {Variant::Integer(lineId)});
  TCountObj counts;
  for (links.First(); !links.Eof(); links.Next()) {
    ++counts.Count;
    if (!breakDown) continue;
    const String key = CustomerKeyOf(links.Obj()->Member()->GetAsString());
    // The order decides the state: a customer not in the file counts as inactive, and one both
    // dead and blocked as dead. Five links with one unknown, one blocked and one dead customer
    // give Count 5, InactiveCount 2, DeadCount 1 and ActiveCount 2. Each link adds to one state,
    // so the three add up to Count.
    if (!customers->Findkey({Variant::Str(key)})) {
      ++counts.InactiveCount;
    } else if (customers->Obj()->Dead()->GetAsBoolean()) {
      ++counts.DeadCount;
    } else if (customers->Obj()->Blocked()->GetAsBoolean()) {
      ++counts.InactiveCount;
    } else {
      ++counts.ActiveCount;
    }
  }
  return fCountMap.emplace(lineId, counts).first->second;
}

void TTableORGroupline::DoOnCalcFields() {
  TBoundTable::DoOnCalcFields();
  if (fGroup->Active() || fGroupDescription->Active()) {
    // The search runs on the private table even when a head is linked, so that calculating a row
    // does not scroll the linked head.
    TTableORGrouphead& heads = *OpenTableForDatabase(Database(), fOwnHeads, false);
    heads.SetIndexNumber(kHeadsByRecordIdIndex);
    if (heads.Findkey({Variant::Integer(Obj()->HeadId()->GetAsInteger())})) {
      fGroup->SetAsString(heads.Obj()->Group()->GetAsString());
      fGroupDescription->SetAsString(heads.Obj()->Description()->GetAsString());
    }
  }
  if (fCount->Active()) {
    const TCountObj& counts = CountsOf(Obj()->LineId()->GetAsInteger());
    fCount->SetAsInteger(counts.Count);
    fActiveCount->SetAsInteger(counts.ActiveCount);
    fInactiveCount->SetAsInteger(counts.InactiveCount);
    fDeadCount->SetAsInteger(counts.DeadCount);
  }
}

void TTableORGroupline::DoOnNewRecord() {
  TBoundTable::DoOnNewRecord();
  // Without a linked head the HeadId is left for the caller to fill in.
  if (TTableORGrouphead* head = Master()) {
    Obj()->HeadId()->SetAsInteger(head->Obj()->RecordId()->GetAsInteger());
  }
}

void TTableORGroupline::Validate(StringList* warningMessage) {
  TBoundTable::Validate(warningMessage);
  TValidationMessages messages(*this);
  TvqField* subGroup = Obj()->SubGroup();
  const String group = RowHead().Obj()->Group()->GetAsString();
  const double sequence = DefaultDatabase(*this).ORGrouplineExists(fGroupType, group,
                                                                   subGroup->GetAsString(), false);
  constexpr double kNoSequence = 0.0001;
  // The look-up gives the sequence number of the row that already has this name, and a value
  // within 0.0001 of 0 counts as none. If it finds 3 while row 3 is being changed, the row has
  // found itself and passes; found from row 4, it is a duplicate.
  if ((sequence >= kNoSequence || sequence <= -kNoSequence) &&
      sequence != Obj()->SequenceNumber()->GetAsFloat()) {
    messages.Fail(u"\"%s\" \"%s\" er þegar til.",
                  {FormatArg(subGroup->DisplayLabel()), FormatArg(subGroup->GetText(true))},
                  3022747, subGroup);
  }
  messages.RaiseIfAny();
}

bool TTableORGroupline::CanDelete(String& errorText) {
  // The error text is filled by the look-up, and a head's delete throws it as its message.
  return !DefaultDatabase(*this).ORGroupIsInUseForPointCalcRules(Obj()->LineId()->GetAsInteger(),
                                                                  errorText);
}

void TTableORGroupline::InternalDelete() {
  const int32_t lineId = Obj()->LineId()->GetAsInteger();
  RunInTransaction(*Database(), [&] {
    // LineId was read beforehand because links and memo lines are found by it. When a head is
    // deleted, this runs inside the head's transaction, so a failure here undoes the whole delete.
    crm::DeleteRangeOf(Links(), kLinksByLineIndex, {Variant::Integer(lineId)});
    DefaultDatabase(*this).DeleteGeMemo(IDTABLEORGROUPLINE, lineId, Database(), -1, -1);
    TBoundTable::InternalDelete();
  });
}

void TTableORGroupline::InternalPost() {
  RunInTransaction(*Database(), [&] { TBoundTable::InternalPost(); });
}

}  // namespace brennic
