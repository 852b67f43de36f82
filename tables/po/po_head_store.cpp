// The purchase-order head's totals kept from its lines, the decision to rewrite the lines after
// an edit, and its post and delete: the memos and the quality row are written with the head, and
// a delete takes memos, lines, quality rows and file links with it, each in one transaction.
#include <array>

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "db/field/fixed_filler.h"
#include "db/table_class_registry.h"
#include "db/transaction_scope.h"
#include "foundation/amounts.h"
#include "foundation/messages.h"
#include "foundation/packed_dates.h"
#include "platform/exception.h"
#include "records/base/base_raw_line_table.h"
#include "records/definitions/generated/ap_records.h"
#include "records/definitions/generated/so_records.h"
#include "tables/ap/vendor_lookup_table.h"
#include "tables/po/po_head_tables.h"
#include "tables/po/purchasing_keys.h"
#include "tables/so/so_misc_table.h"

namespace brennic {
namespace {

// PERSISTENT: keys of the rows a head owns.
constexpr int32_t kOrderLinesByHead = 0;
constexpr int32_t kFileLinksByRecord = 1;
constexpr uint8_t kDeliveredPartLine = 1;
constexpr int32_t kHeadLineFillerSize = sizeof(TvqHeadLineFixedFillerRec);

uint8_t LineFlagOf(BaseRawLineTable& line) {
  TvqField* filler = line.vqFieldByName(u"FixedFiller");
  // The size is checked before the filler is read as a record. A line table without the field, or
  // with one of another size, counts as flag 0, an ordinary line.
  if (filler == nullptr || filler->GetDataSize() != kHeadLineFillerSize) return 0;
  return GetAsHeadLineFixedFiller(*filler).LineFlag;
}

TableClassFactory ClassNamed(const char16_t* name) {
  const TableClassInfo* info = FindTableClassByName(name);
  // Throwing here stops the delete and its transaction; going on would leave rows behind that
  // belong to no head.
  if (info == nullptr) throw Exception(String(u"table class ") + name + u" is not registered");
  return info->create;
}

}  // namespace

void TTablePOHead::UpdateLineCounters(BaseRawLineTable& line, bool deleting) {
  BaseHeadTable::UpdateLineCounters(line, deleting);
  if (!CountsDeliveredPartLines() && LineFlagOf(line) == kDeliveredPartLine) return;
  const double sign = deleting ? -1 : 1;
  const std::pair<TvqField*, const char16_t*> totals[] = {
      {fObj->TotalCostAmount(), u"CostAmount"},
      {fObj->TotalForeignAmount(), u"ForeignAmount"},
      {fObj->TotalUnitAmount(), u"UnitAmount"}};
  for (const auto& [total, name] : totals) {
    TvqField& amount = *line.vqFieldByName(name);
    double value = total->GetAsFloat();
    // An edited line first gives back its old amount. With a total of 100, changing a line from 30
    // to 50 gives 100 - 30 + 50 = 120; a new line of 50 gives 150, and deleting a line of 30 gives
    // 70.
    if (line.State() == dsEdit) value -= line.OldValueFloat(amount);
    total->SetAsFloat(value + sign * amount.GetAsFloat());
  }
}

Variant TTablePOHead::OldHeadValue(TvqField& field) {
  // Outside an edit there is no earlier value to read, so the current one is returned and a
  // comparison finds no change.
  if (State() != dsEdit) return field.GetAsVariant();
  // In state dsOldValue the field reads as it was before the edit. The state is put back on both
  // ways out, since later reads would otherwise return old values too.
  const TDataSetState saved = SetTempState(dsOldValue);
  try {
    Variant before = field.GetAsVariant();
    RestoreState(saved);
    return before;
  } catch (...) {
    RestoreState(saved);
    throw;
  }
}

// Besides the seven fields the lines copy, the warehouse: the lines on the old warehouse follow
// a new one, which they can only do when they are rewritten.
bool TTablePOHead::CanDeleteDetailLines() {
  PurchaseOrderHeadObject& head = *fObj;
  for (TvqField* field : {head.Vendor(), head.PurchaseOrderNumber(), head.PurchaseOrderDate(),
                          head.PurchaseOrderPerson(), head.Deliverer(), head.Exchange(),
                          head.CurrencyCode(), head.Warehouse()}) {
    // One difference is enough. A head being inserted is compared with its own current values, so
    // it gives false.
    if (OldHeadValue(*field) != field->GetAsVariant()) return true;
  }
  return false;
}

void TTablePOHead::InternalPost() {
  TvqDefaultDatabase& company = Company();
  PurchaseOrderHeadObject& head = *fObj;
  if (!OKToCreateEmptyRecord) {
    fVendors->SetIndexNumber(po::kVendorsByNumber);
    if (!fVendors->Findkey({Variant::Str(head.Vendor()->GetAsString())})) {
      throw Exception(FormatCatalogMessage(
          u"Birgi \"%s\" er ekki til. \"%s\" auðkenni \"%s\"",
          {head.Vendor()->GetText(true), DisplayName(), RecordId()->GetAsString()}, 3036699));
    }
  }
  if (company.IsLocalCurrency(head.CurrencyCode()->GetAsString())) {
    head.CurrencyCode()->SetAsString(company.LocalCurrency());
    head.Exchange()->SetAsFloat(1);
  } else if (IsZeroAmount(head.Exchange()->GetAsFloat())) {
    // A foreign currency with no rate is stored with 1, so no head is written with a zero rate.
    head.Exchange()->SetAsFloat(1);
  }
  if (head.PurchaseOrderDate()->GetAsInteger() == 0) {
    head.PurchaseOrderDate()->SetAsInteger(static_cast<int32_t>(UtcTodayRec()));
  }
  // The write reads the row back into the buffer: the calculated values are taken before it.
  std::array<bool, kTextCount> textChanged{};
  std::array<String, kTextCount> texts;
  for (int i = 0; i < kTextCount; ++i) {
    textChanged[i] = fTexts[i] != nullptr && fTexts[i]->Modified();
    if (textChanged[i]) texts[i] = fTexts[i]->GetAsString();
  }
  bool qualityChanged = false;
  std::array<Variant, kQualityCount> quality;
  // The quality notes share one row, so a change in one is enough to store all of them, and all
  // values are collected.
  for (int i = 0; i < kQualityCount; ++i) {
    if (fQuality[i] == nullptr) continue;
    qualityChanged = qualityChanged || fQuality[i]->Modified();
    quality[i] = fQuality[i]->GetAsVariant();
  }
  const bool replaceQuality = fVendorQualityPending && fQualityRows != nullptr;
  RunInTransaction(*Database(), [&] {
    // The head is written first so that the steps after it work with its final record id. The
    // vendor's rows come next and the notes last, so that values edited after the vendor change
    // land on top of the copied row.
    BaseHeadTable::InternalPost();
    if (replaceQuality) ReplaceQualityRowsByVendor();
    StoreMemosAndQuality(textChanged, texts, qualityChanged, quality);
  });
  // Reached only when the transaction went through; after a failure the flag stays set and a
  // second post replaces the rows again.
  fVendorQualityPending = false;
}

void TTablePOHead::InternalCancel() {
  // Without this the next post would replace the quality rows for a vendor change that was given
  // up.
  fVendorQualityPending = false;
  BaseHeadTable::InternalCancel();
}

void TTablePOHead::StoreMemosAndQuality(const std::array<bool, kTextCount>& textChanged,
                                        const std::array<String, kTextCount>& texts,
                                        bool qualityChanged,
                                        const std::array<Variant, kQualityCount>& quality) {
  TvqDefaultDatabase& company = Company();
  const int32_t recordId = RecordId()->GetAsInteger();
  for (int i = 0; i < kTextCount; ++i) {
    if (!textChanged[i]) continue;
    company.InsertUpdateGeMemo(TableID(), recordId, kTextMiscIds[i], 0, texts[i],
                               po::kHeadMemoAction, Database());
  }
  if (!qualityChanged || fQualityRows == nullptr) return;
  TTableSOMisc& rows = *fQualityRows;
  SOMiscObject& row = *rows.Obj();
  rows.SetIndexNumber(po::kQualityRowsByOwner);
  // Sequence number 1 is the row that RefreshSOMiscQualityFields reads back. A new row needs all
  // three key values, or that search would miss it.
  if (rows.Findkey({Variant::Integer(TableID()), Variant::Integer(recordId), Variant::Integer(1)})) {
    rows.Edit();
  } else {
    rows.Insert();
    row.TableId()->SetAsInteger(TableID());
    row.HeadRecordId()->SetAsInteger(recordId);
    row.SequenceNumber()->SetAsInteger(1);
  }
  const auto to = TTableSOMisc::QualityNoteFields(row);
  for (int i = 0; i < kQualityCount; ++i) to[i]->SetAsVariant(quality[i]);
  rows.Post();
}

void TTablePOHead::InternalDelete() {
  try {
    RunInTransaction(*Database(), [&] {
      // The dependents go first because they are found by the head's table and record id, which
      // must still be those of the current row.
      DeleteDependents();
      BaseHeadTable::InternalDelete();
    });
  } catch (...) {
    EndDeleteProcess();
    throw;
  }
}

void TTablePOHead::DeleteDependents() {
  TvqDefaultDatabase& company = Company();
  const int32_t recordId = RecordId()->GetAsInteger();
  company.DeleteGeMemo(TableID(), recordId, Database(), -1, -1);
  if (!DetailActive()) {
    company.TableDeleteTransactions(ClassNamed(LineClassName()), kOrderLinesByHead,
                                    {Variant::Integer(recordId)}, this);
  }
  if (fQualityRows != nullptr) fQualityRows->DeleteTableSOMisc(*this);
  // Links are found by table id and record id together, while the lines have a class of their own
  // and need the record id alone.
  company.TableDeleteTransactions(ClassNamed(u"_TTableGeFileLink"), kFileLinksByRecord,
                                  {Variant::Integer(TableID()), Variant::Integer(recordId)});
}

}  // namespace brennic
