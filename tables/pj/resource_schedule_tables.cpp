/*
 * Sets up the head and line tables of a resource schedule and shows on each head the sum of its
 * lines' booking amounts. The head opens a lines table of its own for summing, so the scan does
 * not move the detail table. Lines take their booking period from the head when it refreshes them.
 * The two classes find each other by registered class name, so those names must match the
 * registry.
 */
#include "tables/pj/resource_schedule_tables.h"

#include <cmath>

#include "db/database.h"
#include "db/field/field.h"
#include "db/table_class_registry.h"
#include "db/table_ids.h"
#include "db/table_open_procedures.h"
#include "db/table_registry.h"
#include "foundation/messages.h"
#include "records/base/scope_guards.h"
#include "records/base_tables/bind_record_object.h"
#include "records/definitions/generated/pj_records.h"

namespace brennic {
namespace {

constexpr int32_t kScheduleLinesByHead = 0;
// Rounding residue counts as zero: 0.1 + 0.2 - 0.3 leaves about 0.00000000000000006 in doubles,
// which is below this limit.
constexpr double kSmallestSum = 0.0001;
const char16_t kTimeFormat[] = u"hh:mm";

}  // namespace

TTablePJResourceScheduleHead::TTablePJResourceScheduleHead() {
  SetTableName(IdTableConsToFileName(IDTABLEPJRESOURCESCHEDULEHEAD, u".DAT"));
  SetDatapath(u"COMPANY");
  UseCompany = true;
  SetTableID(IDTABLEPJRESOURCESCHEDULEHEAD);
}

TTablePJResourceScheduleHead::~TTablePJResourceScheduleHead() {
  TvqDatabase* database = Database();
  // While the database is being destroyed the extra table is not deleted here.
  if (fExtraLines != nullptr && !(database != nullptr && database->Destroying())) {
    delete fExtraLines;
  }
}

const TableClassInfo* TTablePJResourceScheduleHead::DetailTableClass() const {
  return FindTableClassByName(u"_TTablePJResourceScheduleLine");
}

void TTablePJResourceScheduleHead::CreateExtraLineTable() {
  if (Database() == nullptr) return;
  OpenTableForDatabase(Database(), fExtraLines, true);
  fExtraLines->SetSkipRefreshHead(true);
  fExtraLines->SetIndexNumber(kScheduleLinesByHead);
}

void TTablePJResourceScheduleHead::DoCreateCalcFields() {
  BaseHeadTable::DoCreateCalcFields();
  // DoCreateFields and DoOnCalcFields work with the field of this name, so it has to be changed in
  // both places.
  AddLookupField(u"SumField", FormatCatalogMessage(u"Fjöldi bókana", {}, 3043789), ftFloat, 8,
                 nullptr, false, 0, 0);
  // The test keeps the table already open when the calculated fields are created again.
  if (fExtraLines == nullptr) CreateExtraLineTable();
}

void TTablePJResourceScheduleHead::DoCreateFields() {
  BaseHeadTable::DoCreateFields();
  BindRecordObject(*this, fObj);
  for (TvqField* time : {fObj->TimeFrom(), fObj->TimeTo(), fObj->TimeFromCalcMapping(),
                         fObj->TimeToCalcMapping()}) {
    time->DisplayFormat = kTimeFormat;
  }
  fSumField = vqFieldByName(u"SumField", true);
  if (fSumField != nullptr) {
    fSumField->SetDisplayLabel(FormatCatalogMessage(u"Fjöldi bókana", {}, 3043790));
  }
}

void TTablePJResourceScheduleHead::DoOnCalcFields() {
  BaseHeadTable::DoOnCalcFields();
  if (fSumField == nullptr || !fSumField->Active() || fExtraLines == nullptr) return;
  TvqTable& lines = *fExtraLines;
  // Set up before the range, so the range is lifted even if reading a line throws.
  RestoreOnExit rangeOff([&lines] { lines.CancelRange(); });
  lines.SetRange({Variant::Integer(RecordId()->GetAsInteger())});
  double sum = 0;
  for (lines.First(); !lines.Eof(); lines.Next()) {
    sum += lines.vqFieldByName(u"BookingAmount")->GetAsFloat();
  }
  // An empty sum shows as no value.
  if (std::abs(sum) >= kSmallestSum) fSumField->SetAsFloat(sum);
}

TTablePJResourceScheduleLine::TTablePJResourceScheduleLine() {
  SetTableName(IdTableConsToFileName(IDTABLEPJRESOURCESCHEDULELINE, u".DAT"));
  SetDatapath(u"COMPANY");
  UseCompany = true;
  SetTableID(IDTABLEPJRESOURCESCHEDULELINE);
  SetSeqNumberIndexNumber(kScheduleLinesByHead);
}

void TTablePJResourceScheduleLine::DoCreateFields() {
  BaseLineTable::DoCreateFields();
  BindRecordObject(*this, fObj);
  fObj->ResourceGroupID()->Viewid = IDTABLEGEREQUEST;
}

TTablePJResourceScheduleHead* TTablePJResourceScheduleLine::AccessMasterTable() {
  return static_cast<TTablePJResourceScheduleHead*>(
      GetMaster(*FindTableClassByName(u"_TTablePJResourceScheduleHead")));
}

// Copies the head's period only while the line is being inserted or edited, so a line merely being
// browsed is not changed. The cast is unchecked: the master must be a resource schedule head.
void TTablePJResourceScheduleLine::RefreshHead(BaseHeadTable* master) {
  BaseLineTable::RefreshHead(master);
  if (master == nullptr || (State() != dsInsert && State() != dsEdit)) return;
  auto& head = static_cast<TTablePJResourceScheduleHead&>(*master);
  fObj->BookingPeriodID()->SetAsInteger(head.Obj()->PeriodGroupID()->GetAsInteger());
}

}  // namespace brennic
