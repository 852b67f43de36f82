// The rows a sales line writes beside itself when it is stored or deleted: the extra-fee line that
// follows it, its extended row (moved to the posted extended lines with the line), its item's
// location, its vehicle link and the billing marks of its project transactions. Each runs inside
// the line's post or delete transaction.
#include "companydb/default_database.h"
#include "companydb/trade/sales_line_types.h"
#include "db/field/field.h"
#include "db/field/fixed_filler.h"
#include "db/table_class_registry.h"
#include "db/table_ids.h"
#include "db/table_lookup_manager.h"
#include "db/table_open_procedures.h"
#include "foundation/amounts.h"
#include "foundation/icelandic_collation.h"
#include "foundation/record_link_keys.h"
#include "records/base/scope_guards.h"
#include "records/definitions/generated/in_records.h"
#include "records/definitions/generated/pj_records.h"
#include "records/definitions/generated/so_records.h"
#include "tables/in/items_table.h"
#include "tables/pj/project_transaction_tables.h"
#include "tables/so/so_head_tables.h"
#include "tables/so/so_helpers.h"
#include "tables/so/so_line_codes.h"
#include "tables/so/so_line_tables.h"
#include "tables/so/so_sales_types.h"
#include "tables/validation_messages.h"
#include "vocabulary/enumerations/enumerated_types.h"

namespace brennic {
namespace {

// PERSISTENT: codes and indexes of the stored rows.
constexpr int32_t kExtraLineType = 1;
constexpr uint8_t kExtraLineFlag = 1;
constexpr int32_t kLinesByHead = 0, kExtendedByLine = 0;
// The line's own values that its extended row keeps.
constexpr const char16_t* kExtendedValues[] = {u"CustItemCode", u"EDIOrderNumber",
                                               u"UNDOrderNumber", u"TheriakDoctor", u"SIAmount"};

bool IsExtraLine(const SOLineObject& line) {
  return line.LineType()->GetAsInteger() == kExtraLineType ||
         GetAsHeadLineFixedFiller(*line.FixedFiller()).LineFlag == kExtraLineFlag;
}

bool EmptyValue(const TvqField& field) {
  if (field.DataType() == ftString) return OnlySpaces(field.GetAsString());
  return IsZeroAmount(field.GetAsFloat());
}

int32_t LineFixedNumber(const SOLineObject& line) {
  return static_cast<int32_t>(GetAsHeadLineFixedFiller(*line.FixedFiller()).LineFixedSeqNumber);
}

// The extended row of the line, the first under its key (the rest of the index is not the line's);
// the table is left ranged on that key.
bool FindExtendedRow(TvqTable& extended, const SOLineObject& line) {
  const std::vector<Variant> key = {line.HeadId()->GetAsVariant(),
                                    Variant::Integer(LineFixedNumber(line))};
  extended.SetIndexNumber(kExtendedByLine);
  extended.SetRange(key, key);
  extended.First();
  return !extended.Eof();
}

}  // namespace

// Runs work on the extra-line table attached to the line's head, with its own extra lines and
// price look-up off; everything is given back on every way out, the line table on its head again.
template <class Work>
static void OnExtraLines(TTableSoLine& self, TTableSoLine& extra, TTableSoHead* head,
                         bool lineAttached, Work work) {
  const bool createExtra = extra.CreateExtraLine, findPrices = extra.FindNewPrices;
  const RestoreOnExit restore([&] {
    try {
      if (extra.State() == dsInsert || extra.State() == dsEdit) extra.Cancel();
      extra.CancelRange();
      extra.ActiveMaster(nullptr, false);
      if (lineAttached) self.ActiveMaster(head, false);
    } catch (...) {
      // The failure that brought us here is the one the caller must see.
    }
    extra.CreateExtraLine = createExtra;
    extra.FindNewPrices = findPrices;
  });
  extra.CreateExtraLine = false;
  extra.FindNewPrices = false;
  if (head != nullptr) extra.ActiveMaster(head, false);
  work();
}

void TTableSoLine::CreateExtraFeeLine(bool editing) {
  SOLineObject& line = *fObj;
  // Posted documents keep the lines they were posted with.
  if (!CreateExtraLine || NoCalc || BoolProp(tbpIsPostedTable) ||
      line.LineType()->GetAsInteger() == kExtraLineType) {
    return;
  }
  TvqDefaultDatabase& company = so::CompanyOf(*this);
  InItemObject& item = Initemsobj();
  String feeItem = item.ExtraFeeItemCode()->GetAsString();
  String feeSource = line.ItemCode()->GetAsString();
  const bool lockedAttachment = !OnlySpaces(item.AttachmentItemCode()->GetAsString()) &&
                                item.AttachmentItemCodeLocked()->GetAsBoolean();
  double factor = 1;
  String component;
  double componentQuantity = 0;
  if (item.ItemClass()->GetAsInteger() == so::kBillOfMaterialItem &&
      company.InGetFirstBOMLineItemCode(feeSource, TComboBox_ItemClass::_cbHotelStayItem, component,
                                        componentQuantity)) {
    auto& items = Database()->RegisterLookupTable<TTableINItemsLookup>();
    items.SetIndexNumber(so::kItemsByCode);
    if (items.Findkey({Variant::Str(component)})) {
      feeItem = items.Obj()->ExtraFeeItemCode()->GetAsString();
      feeSource = component;
      factor = componentQuantity;
    }
  }
  if (OnlySpaces(feeItem) && lockedAttachment) return;
  if (!OnlySpaces(feeItem)) {
    TTableSoHead* head = SoMaster();
    const int32_t date = head != nullptr && head->Obj() != nullptr
                             ? head->Obj()->InvoiceDate()->GetAsInteger()
                             : line.InvoiceDate()->GetAsInteger();
    const double fee = company.InExtraFeeAmount(feeSource, line.Customer()->GetAsString(), date);
    if (fee >= 0.0001) {
      WriteExtraFeeLine(feeItem, factor, fee);
      return;
    }
  }
  if (!editing) return;
  const std::vector<Variant> next = {line.HeadId()->GetAsVariant(),
                                     Variant::Integer(line.SequenceNumber()->GetAsInteger() + 1)};
  DeleteExtraLines(false, next, next);
}

void TTableSoLine::WriteExtraFeeLine(const String& feeItem, double factor, double fee) {
  SOLineObject& line = *fObj;
  TTableSoHead* head = SoMaster();
  TTableSoLine& extra = ExtraLineTable();
  const bool lineAttached = head != nullptr && MasterTable() == head && !MasterIsSelfCreated();
  OnExtraLines(*this, extra, head, lineAttached, [&] {
    SOLineObject& row = *extra.Obj();
    const int32_t sequence = line.SequenceNumber()->GetAsInteger() + 1;
    extra.SetIndexNumber(kLinesByHead);
    if (extra.Findkey({line.HeadId()->GetAsVariant(), Variant::Integer(sequence)})) {
      // An ordinary line that stands there is left alone.
      if (!IsExtraLine(row)) return;
      extra.Edit();
      fExtraLineWasChanged = true;
    } else {
      extra.Insert();
    }
    TvqHeadLineFixedFillerRec filler = GetAsHeadLineFixedFiller(*row.FixedFiller());
    filler.LineFlag = kExtraLineFlag;
    SetAsHeadLineFixedFiller(*row.FixedFiller(), filler);
    const auto set = [&extra](TvqField* field, const Variant& value) {
      extra.AssignValueNoChangeEvent(field, value);
    };
    set(row.HeadId(), line.HeadId()->GetAsVariant());
    set(row.SequenceNumber(), Variant::Integer(sequence));
    set(row.LineType(), Variant::Integer(kExtraLineType));
    set(row.ItemCode(), Variant::Str(feeItem));
    for (const char16_t* name :
         {u"Warehouse", u"UnitCode", u"INItemUnitCode", u"QuantityDelivered"}) {
      set(extra.vqFieldByName(name), vqFieldByName(name)->GetAsVariant());
    }
    set(row.DiscountPercent(), Variant::Double(0));
    set(row.Quantity(), Variant::Double(line.Quantity()->GetAsFloat() * factor));
    set(row.UnitPrice(), Variant::Double(fee));
    set(row.CostPrice(), Variant::Double(fee));
    if (head != nullptr && head->Obj() != nullptr) {
      extra.Recalculate(*head->Obj(), row.UnitPrice(), false, TCalcLineType::_cltBasic);
    }
    extra.Validate(nullptr);
    extra.Post();
    fExtraLineWasPosted = true;
  });
}

void TTableSoLine::DeleteExtraLines(bool onlyLine, const std::vector<Variant>& startKey,
                                    const std::vector<Variant>& endKey) {
  if (!CreateExtraLine || BoolProp(tbpIsPostedTable)) return;
  SOLineObject& line = *fObj;
  TTableSoHead* head = SoMaster();
  TTableSoLine& extra = ExtraLineTable();
  const bool lineAttached = head != nullptr && MasterTable() == head && !MasterIsSelfCreated();
  const int32_t headId = line.HeadId()->GetAsInteger();
  const int32_t sequence = line.SequenceNumber()->GetAsInteger();
  OnExtraLines(*this, extra, head, lineAttached, [&] {
    SOLineObject& row = *extra.Obj();
    extra.SetIndexNumber(kLinesByHead);
    extra.SetRange(startKey, endKey);
    extra.First();
    while (!extra.Eof()) {
      fExtraLineWasDeleted = true;
      const bool itself = row.HeadId()->GetAsInteger() == headId &&
                          row.SequenceNumber()->GetAsInteger() == sequence;
      // Ordinary lines of a crowded head may stand within reach: only extra lines go.
      const bool extraRow =
          onlyLine ? IsExtraLine(row) : row.LineType()->GetAsInteger() == kExtraLineType;
      if (!itself && extraRow) {
        extra.Delete();
      } else {
        extra.Next();
      }
    }
  });
}

void TTableSoLine::SaveLineExtended(bool editing) {
  TvqField* values[std::size(kExtendedValues)];
  bool modified = false;
  for (size_t i = 0; i < std::size(kExtendedValues); ++i) {
    values[i] = vqFieldByName(kExtendedValues[i], true);
    if (values[i] == nullptr) return;
    modified = modified || values[i]->Modified();
  }
  // An edit whose five values were neither read nor typed knows nothing of the stored row.
  if (editing ? !modified : !modified && !BoolProp(tbpIsPostedTable)) return;
  TvqTable& extended = ExtendedLineTable();
  const RestoreOnExit cancelRange([&extended] { extended.CancelRange(); });
  const bool found = FindExtendedRow(extended, *fObj);
  // An edit writes what was typed; the other values stay as stored.
  TvqField* written[std::size(kExtendedValues)];
  bool allEmpty = true;
  for (size_t i = 0; i < std::size(kExtendedValues); ++i) {
    const bool ownValue = !found || !editing || values[i]->Modified();
    written[i] = ownValue ? values[i] : extended.vqFieldByName(kExtendedValues[i]);
    allEmpty = allEmpty && EmptyValue(*written[i]);
  }
  if (found && allEmpty) {
    extended.Delete();
    return;
  }
  if (allEmpty) return;
  if (found) {
    extended.Edit();
  } else {
    extended.Insert();
    extended.vqFieldByName(u"HeadId")->SetAsInteger(fObj->HeadId()->GetAsInteger());
    extended.vqFieldByName(u"SequenceNumber")->SetAsInteger(LineFixedNumber(*fObj));
  }
  try {
    for (size_t i = 0; i < std::size(kExtendedValues); ++i) {
      if (written[i] == values[i]) {
        extended.vqFieldByName(kExtendedValues[i])->SetAsVariant(values[i]->GetAsVariant());
      }
    }
    extended.Post();
  } catch (...) {
    if (extended.State() != dsBrowse) extended.Cancel();
    throw;
  }
}

void TTableSoLine::DeleteLineExtended() {
  TvqTable& extended = ExtendedLineTable();
  const RestoreOnExit cancelRange([&extended] { extended.CancelRange(); });
  if (FindExtendedRow(extended, *fObj)) extended.Delete();
}

// The open row goes only once its copy under the posted line's key is stored.
void TTableSoLine::MoveLineExtendedTo(SOLineObject& postedLine) {
  TvqTable& extended = ExtendedLineTable();
  const RestoreOnExit cancelRange([&extended] { extended.CancelRange(); });
  if (!FindExtendedRow(extended, *fObj)) return;
  if (fPostedExtendedLines == nullptr) {
    const TableClassInfo* rows = FindTableClassById(IDTABLESOPOSTEDLINEEX);
    if (rows == nullptr) {
      throw Exception(u"Error _TTableSoLine: no class of the posted extended lines");
    }
    fPostedExtendedLines = rows->create();
    fPostedExtendedLines->SetBoolProp(tbpDoNotCalcFields, true);
    LinkTableVariable(fPostedExtendedLines, [this] { fPostedExtendedLines = nullptr; });
  }
  TvqTable& posted = *OpenTableForDatabase(Database(), fPostedExtendedLines, false);
  // The copy keeps the row's own stamps.
  posted.TakeStampRecordsOff();
  const RestoreOnExit stampAgain([&posted] { posted.SetStampRecordsOn(); });
  posted.Insert();
  try {
    extended.AssignValuesToTable(posted, 0, u"HeadId;SequenceNumber");
    posted.vqFieldByName(u"HeadId")->SetAsInteger(postedLine.HeadId()->GetAsInteger());
    posted.vqFieldByName(u"SequenceNumber")->SetAsInteger(LineFixedNumber(postedLine));
    posted.Post();
  } catch (...) {
    if (posted.State() != dsBrowse) posted.Cancel();
    throw;
  }
  extended.Delete();
}

void TTableSoLine::SaveItemLocation() {
  TvqField* location = vqFieldByName(u"Location", true);
  if (location == nullptr || !location->Modified()) return;
  so::CompanyOf(*this).UpdateItemLocation(
      fObj->ItemCode()->GetAsString(), fObj->Warehouse()->GetAsString(), location->GetAsString());
}

void TTableSoLine::StoreVehicleLink() {
  SOLineObject& line = *fObj;
  const String tag = line.ExtraTag()->GetAsString();
  TTableSoHead* head = SoMaster();
  if (OnlySpaces(tag) || head == nullptr || head->Obj() == nullptr ||
      head->Obj()->SalesType()->GetAsInteger() != kSoSalesOrder) {
    return;
  }
  const int32_t headId = line.HeadId()->GetAsInteger();
  const int32_t sequence = line.SequenceNumber()->GetAsInteger();
  const bool posted = BoolProp(tbpIsPostedTable);
  so::CompanyOf(*this).SetGeLinksValue(TComboBox_GeLinksSystemUnit::_cbGeLinkSoLineToSoVehicle,
                                       SoLineDebugText(headId, sequence, posted, tag, u'S'),
                                       SoLineDebugText(headId, sequence, posted, tag, u'V'), headId,
                                       sequence);
}

void TTableSoLine::ClearVehicleLinks(bool deleting, bool editing) {
  SOLineObject& line = *fObj;
  String tag = line.ExtraTag()->GetAsString();
  if (!deleting) {
    // The link of a tag taken off the line is the one under its old tag.
    const String oldTag = editing ? OldValue(*line.ExtraTag()).AsString() : String();
    if (!editing || !OnlySpaces(tag) || CompareTextIcelandic(oldTag, tag) == 0) return;
    tag = oldTag;
  }
  if (OnlySpaces(tag)) return;
  TTableSoHead* head = SoMaster();
  if (head == nullptr || head->Obj() == nullptr ||
      head->Obj()->SalesType()->GetAsInteger() != kSoSalesOrder) {
    return;
  }
  so::CompanyOf(*this).ClearGeLinks(SoLineDebugText(line.HeadId()->GetAsInteger(),
                                                    line.SequenceNumber()->GetAsInteger(),
                                                    BoolProp(tbpIsPostedTable), tag, u'S'));
}

void TTableSoLine::UnlinkProjectTrans() {
  SOLineObject& line = *fObj;
  const int32_t headId = line.HeadId()->GetAsInteger();
  if (line.SalesType()->GetAsInteger() != kSoProject ||
      line.IsPJManuallyEntered()->GetAsBoolean() || headId == 0) {
    return;
  }
  OpenTableForDatabase(Database(), fProjectTrans, false);
  TTablePJTrans& transactions = *fProjectTrans;
  const std::vector<Variant> key = {Variant::Integer(headId),
                                    line.SequenceNumber()->GetAsVariant()};
  const RestoreOnExit cancelRange([&transactions] { transactions.CancelRange(); });
  transactions.SetIndexNumber(so::kPjTransByInvoiceLine);
  transactions.SetRange(key, key);
  // Each row leaves the range once it is unbilled or deleted.
  for (transactions.First(); !transactions.Eof(); transactions.First()) {
    if (DeleteFromPjTrans) {
      transactions.Delete();
      continue;
    }
    transactions.Edit();
    PJTransObject& row = *transactions.Obj();
    row.HasBeenBilled()->SetAsBoolean(false);
    for (TvqField* field : {row.InvoiceNumber(), row.InvoiceHeadId(), row.InvoiceLineId()}) {
      field->SetAsInteger(0);
    }
    transactions.Post();
  }
  DeleteFromPjTrans = false;
}

}  // namespace brennic
