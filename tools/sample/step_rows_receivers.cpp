// The item receivers and contacts of a customer as older releases left them: two receivers
// sharing one EAN number, whose accounting cost step 315 takes from it on both (the step posts
// without the receivers' rules, which refuse a shared EAN number), and receivers and contacts
// without a modified stamp, one created by a user and one of unknown creation in each table,
// which step 437 stamps.
#include "platform/datetime.h"
#include "tools/sample/sample_definitions.h"
#include "tools/sample/sample_record.h"
#include "tools/sample/stamped_rows.h"
#include "tools/sample/step_rows.h"

namespace brennic::sample {
namespace {

constexpr char16_t kReceiverCustomer[] = u"         C-1";
constexpr char16_t kSharedEan[] = u"5690000000031";

SampleRecord Unstamped(const String& table, bool created) {
  SampleRecord row = UnstampedRow(table);
  if (created) {
    row.TimeStamp(u"RecordCreated", EncodeDate(2015, 6, 10) + 0.5).Text(u"RecordCreator",
                                                                         u"Gudrun");
  }
  return row;
}

void ItemReceivers(const String& table, RecordImages& rows) {
  for (const char16_t* number : {u"3", u"4"}) {
    rows.push_back(UnstampedRow(table)
                       .TimeStamp(u"RecordModified", EncodeDate(2020, 3, 2) + 0.5)
                       .Text(u"Customer", kReceiverCustomer)
                       .Text(u"Number", number)
                       .Text(u"Name", u"Sameiginlegt EAN")
                       .Text(u"EANNumber", kSharedEan)
                       .Text(u"AccountingCost", u"gamalt")
                       .Integer(u"AccountingCostType", 1)
                       .Bytes());
  }
  rows.push_back(Unstamped(table, true)
                     .Text(u"Customer", kReceiverCustomer)
                     .Text(u"Number", u"5")
                     .Text(u"Name", u"Skrad af notanda")
                     .Bytes());
  rows.push_back(Unstamped(table, false)
                     .Text(u"Customer", kReceiverCustomer)
                     .Text(u"Number", u"6")
                     .Text(u"Name", u"Ostimplad")
                     .Bytes());
}

void Contacts(const String& table, RecordImages& rows) {
  rows.push_back(Unstamped(table, true)
                     .Text(u"Customer", kReceiverCustomer)
                     .Text(u"Number", u"1")
                     .Text(u"Name", u"Anna")
                     .Bytes());
  rows.push_back(Unstamped(table, false)
                     .Text(u"Customer", kReceiverCustomer)
                     .Text(u"Number", u"2")
                     .Text(u"Name", u"Bjarni")
                     .Bytes());
}

}  // namespace

void AppendReceiverStepRows(const String& tableName, RecordImages& rows) {
  if (tableName == u"ARITMRCV") ItemReceivers(tableName, rows);
  if (tableName == u"ARCONTCT") Contacts(tableName, rows);
}

}  // namespace brennic::sample
