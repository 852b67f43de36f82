/*
 * Keeps the sub-group lines of an application tied to the linked head and checks their contents. A
 * scroll of the head ranges the lines on its record id, and a new line copies its keys from the
 * same head, so it falls inside that range. Field changes and validation both ask the company's
 * default database about the sub-group.
 */
#include "tables/or/application_subgroup_line_table.h"

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "foundation/amounts.h"
#include "foundation/messages.h"
#include "records/definitions/generated/or_records.h"
#include "tables/or/application_head_table.h"
#include "tables/validation_messages.h"

namespace brennic {
namespace {

constexpr int32_t kSubGroupLinesByHead = 0;  // (HeadId, SequenceNumber)

}  // namespace

TTableORApplicationSubGroupLine::TTableORApplicationSubGroupLine()
    : TBoundTable(u"COMPANY", IDTABLEORAPPLICATIONSUBGROUPLINE) {
  SetSeqNumberIndexNumber(kSubGroupLinesByHead);
}

void TTableORApplicationSubGroupLine::AfterMasterScroll(TvqTable&) {
  // With no head linked the table keeps the range it already has.
  if (TTableORApplicationHead* head = Master()) {
    RangeOnHeadRecord(*this, kSubGroupLinesByHead, head->Obj()->RecordId()->GetAsInteger());
  }
}

void TTableORApplicationSubGroupLine::DoCreateFields() {
  TBoundTable::DoCreateFields();
  ORApplicationSubGroupLineObject& line = *Obj();
  DefaultDatabase(*this).SetAmountDecimals(line.Amount(), true);
  line.Member()->StringRJust = true;
  line.Member()->Viewid = IDTABLEGRBENEFICIARY;
  line.ApplSupgroup()->Viewid = IDTABLEORAPPLICATIONSUBGROUPS;
}

void TTableORApplicationSubGroupLine::DoOnNewRecord() {
  // The base class goes first, so the head's values below are the ones that stay.
  TBoundTable::DoOnNewRecord();
  TTableORApplicationHead* head = Master();
  if (head == nullptr) return;
  ORApplicationSubGroupLineObject& line = *Obj();
  line.HeadId()->SetAsInteger(head->Obj()->RecordId()->GetAsInteger());
  line.Member()->SetAsString(head->Obj()->Member()->GetAsString());
}

void TTableORApplicationSubGroupLine::DoFieldChange(TvqField& field) {
  TBoundTable::DoFieldChange(field);
  ORApplicationSubGroupLineObject& line = *Obj();
  // Only an empty description is filled: picking sub-group A writes A's name, and changing to B
  // afterwards leaves A's name in place.
  if (&field != line.ApplSupgroup() || !line.Description()->GetAsString().empty()) return;
  line.Description()->SetAsString(
      DefaultDatabase(*this).ORApplSupgroupName(line.ApplSupgroup()->GetAsString()));
}

void TTableORApplicationSubGroupLine::Validate(StringList* warningMessage) {
  TBoundTable::Validate(warningMessage);
  const ORApplicationSubGroupLineObject& line = *Obj();
  // Failures are collected and raised together at the end, so a line with an unknown sub-group and
  // a zero amount reports both.
  TValidationMessages messages(*this);
  TvqField* subGroup = line.ApplSupgroup();
  if (!DefaultDatabase(*this).ORApplSupgroupExists(subGroup->GetAsString(), false)) {
    messages.Fail(u"\"%s\" \"%s\" er ekki til.",
                  {FormatArg(subGroup->DisplayLabel()), FormatArg(subGroup->GetText(true))}, 3022783,
                  subGroup);
  }
  if (IsZeroAmount(line.Amount()->GetAsFloat())) {
    messages.FailFormatted(
        line.Amount()->DisplayLabel() + u" " + FormatCatalogMessage(u"má ekki vera 0.", {}, 3022793),
        line.Amount());
  }
  messages.RaiseIfAny();
}

}  // namespace brennic
