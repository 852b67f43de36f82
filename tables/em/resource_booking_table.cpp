// The resource booking's file, its side tables made on first use, its destruction, and the two
// index helpers.
#include <functional>

#include "companydb/default_database.h"
#include "db/database.h"
#include "db/field/field.h"
#include "db/field/field_list.h"
#include "db/table_class_registry.h"
#include "db/table_ids.h"
#include "db/table_open_procedures.h"
#include "records/definitions/generated/em_records.h"
#include "tables/company_table_setup.h"
#include "tables/em/booking_tables.h"
#include "tables/ge/request_table.h"

namespace brennic {
namespace {

// PERSISTENT: the key the request and job side tables read by.
constexpr int32_t kSideTableIndex = 1;

// The phase's name is a calculated field of the request and job classes, none of a plain table.
void SwitchOnPhaseName(TvqTable& table) {
  if (auto* phase = dynamic_cast<TvqField*>(table.FindField(u"PhaseName"))) phase->SetActive(true);
  table.SetIndexNumber(kSideTableIndex);
}

}  // namespace

TTableEMResourceBooking::TTableEMResourceBooking() {
  SetUpCompanyTable(*this, IDTABLEEMRESOURCEBOOKING);
  ChangeLogEntryIDField = u"ChangeLogDescription";
  ChangeLogEntryNameField = u"ChangeLogDescription";
}

// A database that is being destroyed frees the side tables itself.
TTableEMResourceBooking::~TTableEMResourceBooking() {
  LinkMaster(nullptr);
  if (Database() && Database()->Destroying()) return;
  for (TvqTable* side : {fRequests, fJobs, fHotelRoomUsage, fPrices}) delete side;
}

TvqTable& TTableEMResourceBooking::SideTable(TvqTable*& slot, int32_t tableId,
                                             const std::function<void(TvqTable&)>& setUp) {
  if (slot != nullptr) return *slot;
  TvqTable* made = nullptr;
  try {
    DoOpenTableForDatabase(Database(), FindTableClassById(tableId)->create, made, false);
  } catch (...) {
    delete made;
    throw;
  }
  LinkTableVariable(made, [&slot] { slot = nullptr; });
  slot = made;
  if (setUp) setUp(*made);
  return *made;
}

TvqTable& TTableEMResourceBooking::TheEMHotelRoomUsageTable() {
  return SideTable(fHotelRoomUsage, IDTABLEEMHOTELROOMUSAGE, nullptr);
}

TvqTable& TTableEMResourceBooking::TheEMResourceBookingPricesTable() {
  return SideTable(fPrices, IDTABLEEMRESOURCEBOOKINGPRICES, nullptr);
}

TvqTable& TTableEMResourceBooking::GeRequestTable() {
  return SideTable(fRequests, IDTABLEGEREQUEST, [](TvqTable& requests) {
    if (auto* typed = dynamic_cast<TTableGeRequest*>(&requests)) {
      typed->SetRequestType(TComboBox_GeRequestType::_cbRequestTypeJob);
    }
    SwitchOnPhaseName(requests);
  });
}

TvqTable& TTableEMResourceBooking::PjJobTable() {
  return SideTable(fJobs, IDTABLEPJJOB, SwitchOnPhaseName);
}

bool TTableEMResourceBooking::GotoRecord(int32_t recordId) {
  SetIndexNumber(0);
  return Findkey({Variant::Integer(recordId)});
}

void TTableEMResourceBooking::CreateRecordModIndex() {
  const TvqFieldList& lastKey = IndexFieldsList(IndexCount() - 1);
  if ((lastKey.Count() > 0 && lastKey.Fields(0) == RecordModified()) ||
      Database()->TransactionActive()) {
    return;
  }
  CreateIndex({u"RecordModified"}, false, -1, true, true, false, false);
}

Variant TTableEMResourceBooking::StoredValue(TvqField& field) {
  const TDataSetState saved = SetTempState(dsOldValue);
  const Variant value = field.GetAsVariant();
  RestoreState(saved);
  return value;
}

}  // namespace brennic
