/*
 * Carries an inventory journal head from creation to deletion: defaults on a new record, a bulk
 * number drawn while it is stored, checks, and removal together with its lines and memo. Open and
 * posted heads share the code; the posted class only changes table, definition and the posted
 * flag, and IsPosted() then steers the methods. Storing and deleting each run in one transaction,
 * so a failure halfway leaves no drawn number or half-deleted journal behind. The two functions at
 * the end decide the sign of the variations that lines hand on.
 */
#include "tables/in/inventory_journal_head.h"

#include "companydb/default_database.h"
#include "companydb/generated/ge_tables.h"
#include "db/enum_values.h"
#include "db/field/field.h"
#include "db/field/fixed_filler.h"
#include "db/table_class_registry.h"
#include "db/table_ids.h"
#include "db/table_open_procedures.h"
#include "db/table_registry.h"
#include "db/transaction_scope.h"
#include "foundation/messages.h"
#include "platform/datetime.h"
#include "platform/variant.h"
#include "records/base/base_variation_table.h"
#include "records/base/scope_guards.h"
#include "records/base_tables/bind_record_object.h"
#include "records/definitions/generated/in_records.h"
#include "tables/in/inventory_indexes.h"
#include "tables/in/inventory_journal_line.h"
#include "tables/in/inventory_table_helpers.h"
#include "tables/validation_messages.h"

namespace brennic {
namespace {

// PERSISTENT: the value lists of the journal statuses.
constexpr int32_t kHeadTransferStatusList = 1001;
constexpr int32_t kAccountPeriodsView = 10248;

String ListText(int32_t list, int32_t value) {
  String text;
  EnumValueText(list, value, false, text, true);
  return text;
}

}  // namespace

// PERSISTENT: the number series of each kind (series 89 has no key of its own).
int32_t InJournalBulkIdSeries(int32_t kind) {
  // A bill of material has no case of its own and gets 0 like an unknown kind.
  switch (kind) {
    case injkMovement: return 70;
    case injkTransfer: return 69;
    case injkCount: return 71;
    case injkCostAdjustment: return 87;
    case injkPrescription: return 89;
    default: return 0;
  }
}

TTableInJournalHead::TTableInJournalHead() {
  SetTableName(IdTableConsToFileName(IDTABLEINJOURNALHEAD, u".DAT"));
  SetDatapath(u"COMPANY");
  UseCompany = true;
  SetTableID(IDTABLEINJOURNALHEAD);
}

int32_t TTableInJournalHead::Kind() const { return fObj->InventoryCode()->GetAsInteger(); }

void TTableInJournalHead::DoCreateFields() {
  BaseHeadTable::DoCreateFields();
  BindRecordObject(*this, fObj);
  fObj->AccountPeriod()->Viewid = kAccountPeriodsView;
  fObj->Warehouse()->Viewid = IDTABLEINWAREHOUSE;
  fObj->ToWareHouse()->Viewid = IDTABLEINWAREHOUSE;
}

void TTableInJournalHead::DoOnNewRecord() {
  BaseHeadTable::DoOnNewRecord();
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  fObj->InventoryCode()->SetAsInteger(injkMovement);
  fObj->JournalType()->SetAsInteger(0);
  fObj->Status()->SetAsInteger(0);
  fObj->UserName()->SetAsString(company.UserId);
  fObj->CreatedDate()->SetAsDateTime(Now());
  fObj->AccountPeriod()->SetAsString(company.GetDefaultAccountPeriod());
  // The default warehouse is filled in only where warehouses are switched off and the user has no
  // choice to make.
  if (!company.InWarehouseVisible()) fObj->Warehouse()->SetAsString(company.GetDefaultWareHouse());
}

const TableClassInfo* TTableInJournalHead::DetailTableClass() const {
  return FindTableClassByName(IsPosted() ? u"_TTableInPostedJournalLine" : u"_TTableInJournalLine");
}

// Reads what the field held before the edit. In the dsOldValue state the field's getter returns
// the old value, so the state is switched for one read and put back by the guard even if the read
// throws.
String TTableInJournalHead::StoredText(TvqField* field) {
  const TDataSetState saved = SetTempState(dsOldValue);
  RestoreOnExit restore([this, saved] { RestoreState(saved); });
  return field->GetAsString();
}

bool TTableInJournalHead::DetailRefreshNeeded() {
  // Only an edited head has a stored version to differ from. Changing Warehouse from "A" to "B"
  // gives true; changing the description alone gives false.
  if (State() != dsEdit) return false;
  return StoredText(fObj->Warehouse()) != fObj->Warehouse()->GetAsString() ||
         StoredText(fObj->ToWareHouse()) != fObj->ToWareHouse()->GetAsString();
}

void TTableInJournalHead::UpdateLineCounters(BaseRawLineTable& line, bool deleting) {
  BaseHeadTable::UpdateLineCounters(line, deleting);
  // A change to the lines makes an earlier check or printout of an open journal out of date, so
  // both marks are dropped. A posted head keeps them.
  if (fObj->Posted()->GetAsBoolean()) return;
  fObj->Checked()->SetAsBoolean(false);
  fObj->Printed()->SetAsBoolean(false);
}

void TTableInJournalHead::AssignObjValues(const InJournalHeadObject& fromObj, bool zeroTotals) {
  // Not the record id and header: the copy is a head of its own.
  AssignValues(fromObj, -1);
  // Without zeroTotals the copy keeps the posted and checked marks, date and user of its source.
  if (!zeroTotals) return;
  fObj->Posted()->SetAsBoolean(false);
  fObj->Checked()->SetAsBoolean(false);
  fObj->CreatedDate()->SetAsDateTime(Now());
  fObj->UserName()->SetAsString(DefaultDatabase(*this).UserId);
}

// --- posting and deleting ---

void TTableInJournalHead::DrawBulkId() {
  if (IsPosted()) return;
  // An insert draws a number even when a copied head already carries one, so a copy does not share
  // its source's number. An edit draws only while BulkId is still 0. A count (kind 3) draws from
  // series 71; a bill of material has series 0 and gets 0 without using up a number.
  const bool drawing = State() == dsInsert ||
                       (State() == dsEdit && fObj->BulkId()->GetAsInteger() == 0);
  if (!drawing) return;
  const int32_t series = InJournalBulkIdSeries(Kind());
  fObj->BulkId()->SetAsInteger(series == 0 ? 0 : DefaultDatabase(*this).GetNextGeNumbers(series));
}

void TTableInJournalHead::InternalPost() {
  // The number and the head go together: a failed post gives the number back.
  RunInTransaction(*Database(), [&] {
    DrawBulkId();
    BaseHeadTable::InternalPost();
  });
}

bool TTableInJournalHead::CanDeleteDetailLines() { return DetailRefreshNeeded(); }

void TTableInJournalHead::InternalDelete() {
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  // Read before anything is deleted, because the memo and the lines are both found by this id.
  const int32_t recordId = fObj->RecordId()->GetAsInteger();
  RunInTransaction(*Database(), [&] {
    company.DeleteGeMemo(TableID(), recordId, Database(), inventory::kAllMemos,
                         inventory::kAllMemos);
    // With an active line table this step is skipped. Otherwise the lines are deleted through a
    // table class chosen by table id, so that a posted head reaches the posted lines and an open
    // head the open ones.
    if (!DetailActive()) {
      company.TableDeleteTransactions(TableID() == IDTABLEINPOSTEDJOURNALHEAD
                                          ? &NewTable<TTableInPostedJournalLine>
                                          : &NewTable<TTableInJournalLine>,
                                      inventory::kJournalLinesByHead, {Variant::Integer(recordId)});
    }
    BaseHeadTable::InternalDelete();
  });
}

bool TTableInJournalHead::CanDelete(String& errorText) {
  if (IsPosted()) {
    errorText = FormatCatalogMessage(u"Ekki má eyða uppfærðri birgðadagbók", {}, 3039667);
    return false;
  }
  // Only transfer status 0 may be deleted. The refusal names both that status and the head's own,
  // as texts from the value list.
  const int32_t status = fObj->TransferStatus()->GetAsInteger();
  if (status != 0) {
    errorText = FormatCatalogMessage(
        u"Aðeins má fella dagbækur með stöðu \"%s\". Þessi dagbók er með stöðu \"%s\".",
        {ListText(kHeadTransferStatusList, 0), ListText(kHeadTransferStatusList, status)}, 3031283);
    return false;
  }
  return true;
}

// Collects the failures and raises them together, so a missing description and a bad period are
// reported in one go.
void TTableInJournalHead::Validate(StringList* warningMessage) {
  BaseHeadTable::Validate(warningMessage);
  TValidationMessages messages(*this);
  if (OnlySpaces(fObj->Description()->GetAsString())) {
    messages.Fail(u"Lýsingu má ekki vanta", 3000787, fObj->Description());
  }
  TvqField* periodField = fObj->AccountPeriod();
  const String period = periodField->GetAsString();
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  // At most one period message is given: blank, unknown or closed. The closed test reads the
  // period table where AccountPeriodExists has just put it, so the order of these branches has to
  // stay.
  if (OnlySpaces(period)) {
    messages.Fail(u"Bókhaldstímabil má ekki vanta", 3000788, periodField);
  } else if (!company.AccountPeriodExists(period, false)) {
    messages.Fail(u"Innslegið bókhaldstímabil er ekki til", 3000789, periodField);
  } else if (tables::GeAccountPeriodTable(company).vqFieldByName(u"PeriodClosed")->GetAsBoolean()) {
    messages.Fail(u"Bókhaldstímabil er lokað", 3000803, periodField);
  }
  messages.RaiseIfAny();
}

// The base constructor has already set up the open table. Only the file name and id are replaced
// here, while the company folder stays; the definition is named explicitly because the posted file
// has the layout of INJHEAD.
TTableInPostedJournalHead::TTableInPostedJournalHead() {
  SetTableName(IdTableConsToFileName(IDTABLEINPOSTEDJOURNALHEAD, u".DAT"));
  SetTableID(IDTABLEINPOSTEDJOURNALHEAD);
  SetBoolProp(tbpIsPostedTable, true);
  SetTableDefFileName(u"INJHEAD");
}

bool InJournalHeadReversesQuantities(const InJournalHeadObject& head) {
  const TvqField* filler = head.FixedFiller();
  // The size is compared before the bytes are read as a TvqHeadFixedFillerRec. A missing filler or
  // one of another size means no reversal.
  return filler != nullptr && filler->GetDataSize() == sizeof(TvqHeadFixedFillerRec) &&
         GetAsHeadFixedFiller(*filler).HeadType != 0;
}

void HandVariationsOn(const InJournalHeadObject& head, const TVariationCollection& variations,
                      TBaseVariationTable& target) {
  // Works on a copy so that the caller's variations keep their sign: with a reversing head,
  // quantities 5 and -2 are handed on as -5 and 2.
  TVariationCollection copy;
  copy.AssignVariationCollection(&variations);
  if (InJournalHeadReversesQuantities(head)) {
    for (int32_t i = 0; i < copy.Count(); ++i) copy.GetVariationItems(i).Quantity *= -1;
  }
  target.SetVariation(&copy);
}

}  // namespace brennic
