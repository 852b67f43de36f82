/*
 * Keeps the heads of the BOM journals and shows the priority and location of a journal's first
 * line beside each head. A private line table, opened through FirstLines and positioned by
 * OnFirstLine, serves both those columns and the check in CanDelete that refuses a journal with
 * lines. The location column exists only when the company uses locations, so the code looks it up
 * afresh and accepts that it may be absent.
 */
#include "companydb/default_database.h"
#include "db/database.h"
#include "db/field/field.h"
#include "db/table_class_registry.h"
#include "db/table_ids.h"
#include "db/table_registry.h"
#include "db/transaction_scope.h"
#include "foundation/messages.h"
#include "records/base_tables/bind_record_object.h"
#include "records/definitions/generated/in_records.h"
#include "tables/in/bom_journal_tables.h"
#include "tables/in/inventory_indexes.h"
#include "tables/in/inventory_settings.h"
#include "tables/in/inventory_table_helpers.h"
#include "tables/validation_messages.h"

namespace brennic {
namespace {

constexpr int32_t kPriorityGroups = 50, kLocationGroups = 54;

using inventory::Shown;

// Positions lines on the head's first line; false when it has none.
bool OnFirstLine(TvqTable& lines, int32_t headId) {
  // The range stays set on success, so the caller can read the line at once; each call sets its
  // own range, which makes a leftover one harmless. When the head has no line the range is lifted
  // again.
  lines.SetIndexNumber(inventory::kBomJournalLinesByHead);
  const Variant key = Variant::Integer(headId);
  lines.SetRange({key}, {key});
  lines.First();
  const bool found = !lines.Eof();
  if (!found) lines.CancelRange();
  return found;
}

}  // namespace

TTableInBOMJournalHead::TTableInBOMJournalHead() {
  SetTableName(IdTableConsToFileName(IDTABLEINBOMJOURNALHEAD, u".DAT"));
  SetDatapath(u"COMPANY");
  UseCompany = true;
  SetTableID(IDTABLEINBOMJOURNALHEAD);
}

TTableInBOMJournalHead::~TTableInBOMJournalHead() {
  // The line table belongs to this object, except while the database is being destroyed: then the
  // database frees it, and a delete here would be the second.
  if (fLines != nullptr && !(Database() != nullptr && Database()->Destroying())) delete fLines;
}

const TableClassInfo* TTableInBOMJournalHead::DetailTableClass() const {
  return FindTableClassByName(u"_TTableInBOMJournalLine");
}

void TTableInBOMJournalHead::DoCreateCalcFields() {
  BaseHeadTable::DoCreateCalcFields();
  AddLookupField(u"FirstLinePriority", FormatCatalogMessage(u"Forgangur", {}, 3050339), ftString, 7, nullptr,
                 false, 0, 0);
  if (Database() != nullptr &&
      DefaultDatabase(*this).GetGeCtrlNumber(inventory::kUseLocation) == 1) {
    AddLookupField(u"FirstLineLocation", FormatCatalogMessage(u"Staðsetning", {}, 3050338), ftString, 7,
                   nullptr, false, 0, 0);
  }
}

void TTableInBOMJournalHead::DoCreateFields() {
  BaseHeadTable::DoCreateFields();
  BindRecordObject(*this, fObj);
  const std::pair<const char16_t*, int32_t> groups[] = {{u"FirstLinePriority", kPriorityGroups},
                                                        {u"FirstLineLocation", kLocationGroups}};
  for (const auto& [name, subView] : groups) {
    // A column that was not created is passed over, which is the case for the location when the
    // setting is off.
    if (auto* field = dynamic_cast<TvqField*>(FindField(name))) {
      field->Viewid = IDTABLEGEGROUPS;
      field->SubViewid = subView;
    }
  }
}

// Built on first use and owned from then on, hence the release. Being separate from the detail
// table, it can be moved for each head without disturbing the lines a user is looking at.
TvqTable& TTableInBOMJournalHead::FirstLines() {
  if (fLines == nullptr) {
    fLines = DefaultDatabase(*this).Factory(IDTABLEINBOMJOURNALLINE, u"COMPANY").release();
  }
  return *fLines;
}

void TTableInBOMJournalHead::DoOnCalcFields() {
  BaseHeadTable::DoOnCalcFields();
  auto* priority = dynamic_cast<TvqField*>(FindField(u"FirstLinePriority"));
  auto* location = dynamic_cast<TvqField*>(FindField(u"FirstLineLocation"));
  // Positioning the line table costs a search per head, so it is left out when neither column is
  // shown.
  if ((!Shown(priority) && !Shown(location)) || Database() == nullptr) return;
  TvqTable& lines = FirstLines();
  const bool found = OnFirstLine(lines, fObj->RecordId()->GetAsInteger());
  // A head without lines shows an empty text, not the value left from the head before it.
  if (Shown(priority)) priority->SetAsString(found ? lines.vqFieldByName(u"Priority")->GetAsString() : String());
  if (Shown(location)) location->SetAsString(found ? lines.vqFieldByName(u"Location")->GetAsString() : String());
}

// The base table's refusal, with its own text, comes first. After that a single line is enough to
// refuse.
bool TTableInBOMJournalHead::CanDelete(String& errorText) {
  if (!BaseHeadTable::CanDelete(errorText)) return false;
  if (!OnFirstLine(FirstLines(), fObj->RecordId()->GetAsInteger())) return true;
  errorText = FormatCatalogMessage(u"Dagbók er með línur og því má ekki fella hana!", {}, 3047577);
  return false;
}

void TTableInBOMJournalHead::InternalDelete() {
  const int32_t recordId = fObj->RecordId()->GetAsInteger();
  RunInTransaction(*Database(), [&] {
    // Lines are removed before their head and in the same transaction, so a failure cannot leave
    // lines without a head. An active detail table makes this step unnecessary here.
    if (!DetailActive()) {
      DefaultDatabase(*this).TableDeleteTransactions(
          FindTableClassByName(u"_TTableInBOMJournalLine")->create,
          inventory::kBomJournalLinesByHead, {Variant::Integer(recordId)});
    }
    BaseHeadTable::InternalDelete();
  });
}

void TTableInBOMJournalHead::Validate(StringList* warningMessage) {
  BaseHeadTable::Validate(warningMessage);
  TValidationMessages messages(*this);
  if (fObj->BOMJournalCode()->GetAsString().empty()) {
    messages.Fail(u"Skrá þarf inn %s", {fObj->BOMJournalCode()->DisplayLabel()}, 3030564, fObj->BOMJournalCode());
  }
  messages.RaiseIfAny();
}

}  // namespace brennic
