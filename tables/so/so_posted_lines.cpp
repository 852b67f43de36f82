// The posted sales lines (SOPLINE.DAT) and the delivered backorder lines (SOPLBQ.DAT): stored
// lines whose prices stay as they were and which make no extra line.
#include "db/field/field.h"
#include "db/table_ids.h"
#include "db/table_open_procedures.h"
#include "db/table_registry.h"
#include "foundation/messages.h"
#include "records/definitions/generated/so_records.h"
#include "tables/so/so_head_tables.h"
#include "tables/so/so_line_tables.h"

namespace brennic {
namespace {

// Origin 3 of the stock transactions: a posted sales invoice.
constexpr int32_t kPostedInvoiceOrigin = 3;

struct HeadColumn {
  const char16_t* name;
  const char16_t* label;
  int32_t labelId;
  int32_t size;
};
// PERSISTENT order: the columns follow the inherited calculated fields in this order.
constexpr HeadColumn kHeadColumns[] = {
    {u"Goodsmarking", u"Vörumerking", 3027930, 31},
    {u"CustomerOrderNo", u"Pöntunarnúmer", 3027931, 21},
    {u"PaymentMode", u"Greiðslumáti", 3027932, 5},
    {u"UserName", u"Notandi", 3027933, 21},
    {u"IRContact", u"Tengiliður", 3027934, 31},
    {u"CContactName", u"Nafn tengiliðs", 3027935, 31},
    {u"ProjectNumber", u"Verknúmer", 3027936, 13},
};

}  // namespace

TTableSoPostedLine::TTableSoPostedLine() {
  SetTableName(IdTableConsToFileName(IDTABLESOPOSTEDLINE, u".DAT"));
  SetTableDefFileName(u"SOLINE");
  SetTableID(IDTABLESOPOSTEDLINE);
  SetBoolProp(tbpIsPostedTable, true);
  CreateExtraLine = false;
  FindNewPrices = false;
  InTransOrigin = kPostedInvoiceOrigin;
  AllowNegativeInventory = true;
}

void TTableSoPostedLine::DoCreateFields() {
  TTableSoLine::DoCreateFields();
  SOLineObject& line = *Obj();
  line.Customer()->Viewid = IDTABLEARCUSTOMERS;
  line.ItemCode()->Viewid = IDTABLEINITEMS;
  line.SalesPerson()->Viewid = IDTABLEGESALESPERSONS;
  line.ItemGroup()->Viewid = IDTABLEINGROUPS;
}

TTableSOPostedLineBQ::TTableSOPostedLineBQ() {
  SetTableName(IdTableConsToFileName(IDTABLESOPOSTEDLINEBQ, u".DAT"));
  SetTableDefFileName(u"SOLINE");
  SetTableID(IDTABLESOPOSTEDLINEBQ);
  SetBoolProp(tbpIsPostedTable, true);
  FindNewPrices = false;
  CreateExtraLine = false;
}

void TTableSOPostedLineBQ::DoCreateCalcFields() {
  TTableSoLine::DoCreateCalcFields();
  for (const HeadColumn& column : kHeadColumns) {
    AddLookupField(column.name, FormatCatalogMessage(column.label, {}, column.labelId), ftString,
                   column.size, nullptr, false, 0, 0);
  }
}

TTableSoHead* TTableSOPostedLineBQ::LineHead() {
  TTableSoHead* head = SoMaster();
  if (head == nullptr) return nullptr;
  const int32_t headId = Obj()->HeadId()->GetAsInteger();
  if (head->RecordId()->GetAsInteger() == headId) return head;
  // The head a reading line opened follows the lines only when they change.
  if (head->State() != dsBrowse || !FindMasterRecordById(headId, *head, false, true) ||
      head->RecordId()->GetAsInteger() != headId) {
    return nullptr;
  }
  return head;
}

void TTableSOPostedLineBQ::DoLookupFields() {
  TTableSoLine::DoLookupFields();
  TTableSoHead* head = nullptr;
  bool headLooked = false;
  for (const HeadColumn& column : kHeadColumns) {
    TvqField* field = vqFieldByName(column.name, true);
    if (!field->Active()) continue;
    if (!headLooked) {
      head = LineHead();
      headLooked = true;
    }
    field->SetAsString(head == nullptr ? String() : head->vqFieldByName(column.name)->GetAsString());
  }
}

}  // namespace brennic
