// Allocations of the property-tax import as their tests store and read them: stored rows of the
// initial assessment 2024001 and the items of a made list as "asset/payer/month=amount".
#pragma once

#include <vector>

#include "foundation/packed_dates.h"
#include "platform/numbers.h"
#include "support/property_tax_files.h"
#include "tables/property_tax_fixture.h"
#include "tables/property_tax_messages.h"

namespace brennic::test {

using test_support::PropertyTaxFiles;
using test_support::SmallAssessment;

// One row for Store to write, holding the fields that vary between tests; Store itself fills in
// the assessment number and the owner. The strings are borrowed pointers, as the tests build rows
// from literals. The month is one of 2024, and its first day becomes the due date.
struct StoredDueDate {
  const char16_t* asset;
  const char16_t* payer;
  int month;
  double amount;
};

// Tests fill the tables with Store and AddInitialAssessment, feed import files to a controller
// through Process, and then compare what it made (Items) and what it saved (StoredRows). Both go
// through Row, so a made list and the stored table can be checked against the same expected
// strings.
class PropertyTaxAllocations : public PropertyTaxTest {
 protected:
  void Process(TFastegjController& controller, const PropertyTaxFiles& files) {
    controller.ProcessAll5CsvStringLists(files.gjoldteg, files.gbr, files.d, files.f, files.g);
  }
  void Store(const std::vector<StoredDueDate>& rows) {
    auto allocations = database->Factory(IDTABLEGLFASTGD, u"COMPANY");
    for (const StoredDueDate& row : rows) {
      allocations->Insert();
      allocations->vqFieldByName(u"Number")->SetAsString(u"2024001");
      allocations->vqFieldByName(u"AssetId")->SetAsString(row.asset);
      allocations->vqFieldByName(u"OwnerNumber")->SetAsString(u"01");
      allocations->vqFieldByName(u"CustomerNumber")->SetAsString(row.payer);
      allocations->vqFieldByName(u"DueDate")->SetAsInteger(
          static_cast<int32_t>(PackDateRec(2024, row.month, 1)));
      allocations->vqFieldByName(u"Amount")->SetAsFloat(row.amount);
      // Twice the row's amount, for example 1004 beside an Amount of 502, so reading this field in
      // place of Amount would change the results the tests expect.
      allocations->vqFieldByName(u"SumAmount")->SetAsFloat(row.amount * 2);
      allocations->Post();
    }
  }
  // The initial assessment with regular due dates on the first of March and April.
  void AddInitialAssessment() {
    AddAssessment(u"2024001");
    auto assessments = database->Factory(IDTABLEGLFASTAL, u"COMPANY");
    // Edits whichever assessment comes first in the table, which is the one just added as long as
    // the test has added no other.
    assessments->First();
    assessments->Edit();
    assessments->vqFieldByName(u"DueDateCount")->SetAsInteger(2);
    assessments->vqFieldByName(u"Alloc1DueDate")->SetAsInteger(static_cast<int32_t>(PackDateRec(2024, 3, 1)));
    assessments->vqFieldByName(u"Alloc2DueDate")->SetAsInteger(static_cast<int32_t>(PackDateRec(2024, 4, 1)));
    assessments->Post();
  }
  // A monthly assessment that puts three new due dates of 100 each on the first payer's asset.
  static PropertyTaxFiles ThreeMonthlyDueDates() {
    PropertyTaxFiles files = SmallAssessment(u"2024002");
    files.d.Lines = {files.d.Lines[0], u"2024002;F100;01;0101010109;300;R1;3;1;01.03.2024;;100",
                     u"2024002;F100;01;0101010109;300;R1;3;2;01.04.2024;;100",
                     u"2024002;F100;01;0101010109;300;R1;3;3;01.05.2024;;100"};
    files.g.Lines.resize(1);
    return files;
  }
  // "asset/payer/month=amount" of the stored allocations, in key order.
  std::vector<String> StoredRows() {
    std::vector<String> rows;
    auto allocations = database->Factory(IDTABLEGLFASTGD, u"COMPANY");
    allocations->SetIndexNumber(1);
    for (allocations->First(); !allocations->Eof(); allocations->Next()) {
      rows.push_back(Row(allocations->vqFieldByName(u"AssetId")->GetAsString(),
                         allocations->vqFieldByName(u"CustomerNumber")->GetAsString(),
                         static_cast<uint32_t>(allocations->vqFieldByName(u"DueDate")->GetAsInteger()),
                         allocations->vqFieldByName(u"Amount")->GetAsFloat()));
    }
    return rows;
  }
  // Leaves out year, day and assessment number and cuts the amount towards zero: 200.8 would read
  // as 200, so an expected 201 needs a stored amount of at least 201.
  static String Row(const String& asset, const String& payer, uint32_t date, double amount) {
    return asset + u"/" + payer + u"/" + IntToStr(DateRecParts(date).Month) + u"=" +
           IntToStr(static_cast<int32_t>(amount));
  }
  // Keeps the order of the made list. AllocList has to hold a list, so call this after a make that
  // succeeded.
  static std::vector<String> Items(const TFastegjController& controller, TChangeAction action) {
    std::vector<String> rows;
    for (const TAllocItem& item : *controller.AllocList) {
      if (item.ChangeAction == action) {
        rows.push_back(Row(item.AssetId, item.CustomerNumber, item.DueDate, item.Amount));
      }
    }
    return rows;
  }
  PropertyTaxMessages messages;
};

}  // namespace brennic::test
