// A till of the old company: a register with two computers, a customer's deposit taken at it and
// a credit note and a gift card. No step converts them.
#include <utility>

#include "platform/datetime.h"
#include "tools/sample/sample_definitions.h"
#include "tools/sample/sample_record.h"
#include "tools/sample/step_rows.h"

namespace brennic::sample {
namespace {

// Builds the rows of one till, picked by table name; a name it does not know adds nothing. The
// register id K1 ties the two computers and the deposit to the register, and customer C10 recurs
// on the register, the deposit and both papers. Each row passes through one helper that sets its
// record id and a shared stamp, noon on 1 December 2023.
const TDateTime kSalesRegisterStamped = EncodeDate(2023, 12, 1) + 0.5;

SampleRecord SalesRegisterStamped(const char16_t* table, int32_t recordId) {
  SampleRecord record(SampleTable(table));
  record.TimeStamp(u"RecordCreated", kSalesRegisterStamped)
      .Text(u"RecordCreator", u"Gunna")
      .TimeStamp(u"RecordModified", kSalesRegisterStamped)
      .Text(u"RecordModifier", u"Gunna")
      .Integer(u"RecordId", recordId);
  return record;
}

SampleRecord Paper(int32_t recordId, int32_t paperType, const char16_t* number, double amount) {
  // The setters are chained on a temporary that dies at the end of this statement. Moving from it
  // builds the returned record first, whereas handing back a reference to it would dangle.
  return std::move(SalesRegisterStamped(u"SOPAPERS", recordId)
                       .Integer(u"PaperType", paperType)
                       .Text(u"Number", number)
                       .Text(u"Customer", u"         C10")
                       .Text(u"TillNumber", u"1")
                       .Float(u"Amount", amount)
                       .Date(u"StartDate", 2023, 12, 1)
                       .Date(u"EndDate", 2024, 12, 1)
                       .Flag(u"Valid", true)
                       .Integer(u"PaperStatus", 2));
}

}  // namespace

void AppendSalesRegisterStepRows(const String& tableName, RecordImages& rows) {
  if (tableName == u"SOREGSTR") {
    rows.push_back(SalesRegisterStamped(u"SOREGSTR", 12101)
                       .Text(u"RegisterId", u"K1")
                       .Text(u"RegisterName", u"Afgreiðslukassi")
                       .Text(u"DrawerPrinter", u"Skúffuprentari")
                       .Text(u"CashPayCustomer", u"         C10")
                       .Integer(u"POSType", 1)
                       .Text(u"PEDHostName", u"posi.local")
                       .Bytes());
  } else if (tableName == u"SOCPREG") {
    rows.push_back(SalesRegisterStamped(u"SOCPREG", 12111)
                       .Text(u"ComputerName", u"KASSI-1")
                       .Text(u"RegisterId", u"K1")
                       .Text(u"AlwaysPrintInvoice", u"1")
                       .Bytes());
    // Leaves AlwaysPrintInvoice unset, so the sample has one computer with that setting and one
    // without.
    rows.push_back(SalesRegisterStamped(u"SOCPREG", 12112)
                       .Text(u"ComputerName", u"KASSI-2")
                       .Text(u"RegisterId", u"K1")
                       .Bytes());
  } else if (tableName == u"SODEPOS") {
    // The amount is given both in the deposit's currency and converted: 15000 at an exchange of 1
    // is 15000. Another rate would need Amount and CurAmount to differ accordingly. This table
    // spells the register field RegisterID.
    rows.push_back(SalesRegisterStamped(u"SODEPOS", 12121)
                       .Text(u"Customer", u"         C10")
                       .Text(u"SalesPerson", u"S1")
                       .Text(u"RegisterID", u"K1")
                       .Float(u"Amount", 15000)
                       .Text(u"CurrencyCode", u"ISK")
                       .Float(u"Exchange", 1)
                       .Float(u"CurAmount", 15000)
                       .Text(u"Description", u"Innborgun á pöntun")
                       .Integer(u"PaymentTypeId", 3)
                       .Integer(u"PaymentType", 4)
                       .Date(u"DepositDate", 2023, 12, 1)
                       .Bytes());
  } else if (tableName == u"SOPAPERS") {
    // The two papers differ in type, number and amount only; Paper gives both the same customer,
    // till, status and validity from 1 December 2023 to 1 December 2024.
    rows.push_back(Paper(12131, 8, u"N100", 2500).Bytes());
    rows.push_back(Paper(12132, 1, u"G100", 10000).Bytes());
  }
}

}  // namespace brennic::sample
