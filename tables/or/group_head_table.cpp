/*
 * Shapes the head table after its group type and takes a head's dependents along when the head is
 * deleted. On a closed table SetGroupType stores the type, and DoAfterOpen applies it once the
 * fields exist; new rows take it as their GroupType. The delete runs in one transaction and works
 * through the linked detail tables where they are set, so it moves their rows and ranges.
 */
#include "tables/or/group_head_table.h"

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "db/table_open_procedures.h"
#include "db/transaction_scope.h"
#include "platform/exception.h"
#include "tables/or/group_line_table.h"
#include "tables/or/group_link_table.h"
#include "tables/or/group_type_texts.h"

namespace brennic {
namespace {

// What a group type makes the head table show. A type not listed keeps the table as it is.
struct GroupHeadView {
  uint8_t groupType;
  GroupTypeText displayName;
  bool hideSubscription;
  GroupTypeText multiSelectionLabel;  // null text: the label stays
};

constexpr GroupHeadView kGroupHeadViews[] = {
    {0, {u"Hópar", 3026290}, true, {}},
    {1, {u"Hópar", 3028023}, true, {}},
    {2, {u"Categories for supporters", 0}, true, {}},
    {3, {u"Hópar", 3030186}, true, {}},
    {7, {u"Categories for beneficiary", 0}, true, {}},
    {11, {u"Hópar", 3026291}, false, {}},
    {12, {u"Vöruhópar", 3028171}, true, {u"Leyfa vörur í mörgum hópum", 3028172}},
    {13, {u"Námskeiðsyfirhópar", 3031252}, true, {u"Leyfa námskeið í mörgum hópum", 3031253}},
    {24, {u"Vildarkorthafar", 3051617}, false, {}},
};

// PERSISTENT: the sub-groups by HeadId, SequenceNumber.
constexpr int32_t kHeadSubGroupsByHeadIndex = 0;

}  // namespace

TTableORGrouphead::TTableORGrouphead() : TBoundTable(u"COMPANY", IDTABLEORGROUPHEAD) {
  ChangeLogSkipUpdate = true;
}

TTableORGrouphead::~TTableORGrouphead() {
  if (fSubGroups != nullptr) fSubGroups->LinkMaster(nullptr);
  if (fLinks != nullptr) fLinks->LinkMaster(nullptr);
}

void TTableORGrouphead::SetGroupType(uint8_t value) {
  fGroupType = value;
  if (!Active() || Obj() == nullptr) return;
  for (const GroupHeadView& view : kGroupHeadViews) {
    if (view.groupType != value) continue;
    SetDisplayName(GroupTypeTextOf(view.displayName));
    if (view.hideSubscription) HideField(Obj()->IsSubScriptionGroup());
    if (view.multiSelectionLabel.text != nullptr) {
      Obj()->AllowMultiSelection()->SetDisplayLabel(GroupTypeTextOf(view.multiSelectionLabel));
    }
    return;
  }
}

void TTableORGrouphead::DoAfterOpen() {
  TBoundTable::DoAfterOpen();
  SetGroupType(fGroupType);
}

void TTableORGrouphead::DoOnNewRecord() {
  TBoundTable::DoOnNewRecord();
  Obj()->IsActive()->SetAsBoolean(true);
  Obj()->GroupType()->SetAsInteger(fGroupType);
}

void TTableORGrouphead::DeleteSubGroups(int32_t headId) {
  if (fSubGroups == nullptr) {
    // Index 0 starts with HeadId, so this single key covers the head's sub-groups whatever their
    // sequence numbers.
    DefaultDatabase(*this).TableDeleteTransactions(&NewTable<TTableORGroupline>,
                                                   kHeadSubGroupsByHeadIndex,
                                                   {Variant::Integer(headId)});
    return;
  }
  // The linked table may stand on another range or row, so it is ranged on this head afresh.
  fSubGroups->AfterMasterScroll(*this);
  // There is no Next here: the loop counts on Delete leaving the table on the following row.
  while (!fSubGroups->Eof() && !fSubGroups->IsEmpty()) {
    String errorText;
    // The exception leaves InternalDelete's transaction, so the sub-groups deleted earlier in this
    // loop are not lost.
    if (!fSubGroups->CanDelete(errorText)) throw Exception(errorText);
    fSubGroups->Delete();
  }
}

void TTableORGrouphead::InternalDelete() {
  const int32_t headId = Obj()->RecordId()->GetAsInteger();
  RunInTransaction(*Database(), [&] {
    DefaultDatabase(*this).DeleteGeMemo(IDTABLEORGROUPHEAD, headId, Database(), -1, -1);
    DeleteSubGroups(headId);
    // Deleting a sub-group takes the links that carry its LineId; this loop takes those still
    // found under the HeadId.
    if (fLinks != nullptr) {
      fLinks->AfterMasterScroll(*this);
      while (!fLinks->Eof() && !fLinks->IsEmpty()) fLinks->Delete();
    }
    // The head's own row goes last, because AfterMasterScroll of both details reads RecordId from
    // the row the head stands on.
    TBoundTable::InternalDelete();
  });
}

}  // namespace brennic
