// A medicine in stock while the pharmacy link writes item files: an item of group "Lyf" with its
// stock row in the counted warehouse and a confirmed order line, which 353 adds to the row's
// undispatched quantity. Its quantity on hand stays, so no item file goes out.
#include <cstdint>

#include "records/keys/control_keys.h"
#include "tools/sample/sample_definitions.h"
#include "tools/sample/sample_record.h"
#include "tools/sample/stamped_rows.h"
#include "tools/sample/step_rows.h"

namespace brennic::sample {
namespace {

// PERSISTENT: 0 is the pharmacy link's item files.
constexpr int32_t kPharmacyLinkWebService = 24812;
constexpr int32_t kPharmacyConfirmedOrderHead = 3;

void PharmacyControlNumbers(RecordImages& rows) {
  rows.push_back(ControlNumberRow(GetGeCtrlNumberKey(kPharmacyLinkWebService), 0));
}

void Groups(RecordImages& rows) {
  rows.push_back(ModifiedBeforeSteps(u"INGROUPS")
                     .Text(u"GroupId", u"Lyf")
                     .Text(u"Description", u"Lyf")
                     .Bytes());
}

void PharmacyItems(RecordImages& rows) {
  rows.push_back(ModifiedBeforeSteps(u"INITEMS")
                     .Text(u"ItemCode", kSamplePharmacyStockItem)
                     .Text(u"Description", u"Lyf á lager")
                     .Text(u"Group", u"Lyf")
                     .Text(u"UnitCode", u"STK")
                     .Float(u"PurchasePrice", 700)
                     .Float(u"CostPrice", 700)
                     .Float(u"UnitPrice1", 1000)
                     .Float(u"UnitPrice1WithTax", 1240)
                     .Bytes());
}

void PharmacyItemWarehouses(RecordImages& rows) {
  rows.push_back(ModifiedBeforeSteps(u"INITMWH")
                     .Text(u"ItemCode", kSamplePharmacyStockItem)
                     .Text(u"Warehouse", kWarehouse)
                     .Float(u"Quantity", kSamplePharmacyStockOnHand)
                     .Bytes());
}

void SalesOrderLines(RecordImages& rows) {
  rows.push_back(ModifiedBeforeSteps(u"SOLINE")
                     .Integer(u"HeadId", kPharmacyConfirmedOrderHead)
                     .Integer(u"SequenceNumber", 3)
                     .Integer(u"SalesType", 7)
                     .Text(u"ItemCode", kSamplePharmacyStockItem)
                     .Text(u"Warehouse", kWarehouse)
                     .Float(u"Quantity", kSamplePharmacyStockOrdered)
                     .Bytes());
}

constexpr TableRowsOf kPharmacyCompanyRows[] = {
    {u"GECTRLN", PharmacyControlNumbers}, {u"INGROUPS", Groups},        {u"INITEMS", PharmacyItems},
    {u"INITMWH", PharmacyItemWarehouses}, {u"SOLINE", SalesOrderLines},
};

}  // namespace

void AppendPharmacyStockStepRows(const String& tableName, RecordImages& rows) {
  for (const TableRowsOf& t : kPharmacyCompanyRows) {
    if (tableName == t.table) t.append(rows);
  }
}

}  // namespace brennic::sample
