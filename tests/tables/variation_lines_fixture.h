// Test-only heirs of the serial and variation line bases over small line files of the company
// folder, beside the inventory tables of a sample installation logged on to ALFA. The heirs'
// deciding virtuals are plain switches; set them before Open.
#pragma once

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "records/base/base_line_table.h"
#include "tables/planned_tables_fixture.h"

namespace brennic::test {

// The line files: key fields by layout, then ItemCode, Warehouse, Quantity, QuantityDelivered,
// CountedQuantity, CountDate, InvoiceNumber, JournalDate, NetWeight, NumberOfPackages.
enum class VariationLineLayout {
  kRecordId,      // "VLINEID": RecordId (index 0)
  kHeadId,        // "VLINEHD": HeadId, SequenceNumber, FixedFiller (27 bytes); index 0 on both
  kHeadNoFiller,  // "VLINENF": HeadId, SequenceNumber
  kNoKey,         // "VLINENK": neither RecordId nor HeadId
};

class TestVariationLines : public BaseLineTable {
 public:
  explicit TestVariationLines(VariationLineLayout layout, int32_t tableId = 8961);
  bool supportsVariations = true;
  bool usesSerials = true;
  bool usesVariations = true;
  bool counting = false;
  bool SupportsVariations() const override { return supportsVariations; }
  bool ItemUsesSerialNumbers() const override { return usesSerials; }
  bool ItemUsesVariations() const override { return usesVariations; }
  bool IsCountingLine() const override { return counting; }

  void Set(const char16_t* field, const String& value);
  void Set(const char16_t* field, double value);
  void SetFixedNumber(uint32_t number);
  void AddSerial(const String& serial, const String& itemCode = String());

 protected:
  void DoCreateFields() override;
};

// One row of the serial transactions: serial number, link table, record id, line id, status.
using StoredSerialLink = std::tuple<std::string, int32_t, int32_t, int32_t, int32_t>;
// One row of the serial register: item, serial number, invoice number, date of sale.
using StoredSerial = std::tuple<std::string, std::string, int32_t, int32_t>;
// One row of the variation transactions: master table, record id, line id, sub-groups, quantity.
using StoredVariation = std::tuple<int32_t, int32_t, int32_t, std::string, std::string, double>;

class VariationLinesTest : public PlannedTablesTest {
 protected:
  VariationLinesTest();
  // An open line table of the layout on the company database (freed by the test).
  std::unique_ptr<TestVariationLines> OpenLines(VariationLineLayout layout, bool serials = true,
                                                bool variations = true);
  void AddItem(const String& itemCode, const String& variation);
  void AddSerialRow(const String& itemCode, const String& serial, int32_t invoice, int32_t date);
  // Stock of an item in a warehouse, per (sub-group 1, sub-group 2, quantity).
  void AddStock(const String& itemCode, const String& warehouse,
                const std::vector<std::tuple<String, String, double>>& variations);
  // An inventory transaction of the head with its variation movements.
  void AddMovement(const String& itemCode, const String& warehouse, int32_t date, int32_t headId,
                   const std::vector<std::tuple<String, String, double>>& variations);
  std::vector<StoredSerialLink> SerialLinks();
  std::vector<StoredSerial> Serials();
  std::vector<StoredVariation> VariationRows();
  int32_t LineCount(VariationLineLayout layout);
};

std::string Narrow(const String& text);

}  // namespace brennic::test
