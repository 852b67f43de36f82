// The customers that step 315 posts through the customer table, and those it leaves to the stamp
// step 437: one with an EAN and no stamps whose address a register person follows, one without
// an EAN or a modified stamp, and one whose bare number is stale. The company names another
// company to copy its customers to, which holds the first of them under another name: the
// upgrade must copy nothing there.
#include "platform/datetime.h"
#include "tools/sample/sample_definitions.h"
#include "tools/sample/sample_record.h"
#include "tools/sample/stamped_rows.h"
#include "tools/sample/step_rows.h"

namespace brennic::sample {
namespace {

constexpr int32_t kCustomerPerson = 1;    // person type of a customer
constexpr int32_t kSubscriberPerson = 10;
constexpr int32_t kFollowerRecordId = 4;  // after the person step rows' three
constexpr int32_t kFollowerLinkId = 2;

SampleRecord Customer(const String& number, const String& name) {
  return SampleRecord(SampleTable(u"ARCUST"))
      .Text(u"Number", Justified(number))
      .Text(u"Name", name)
      .Text(u"CountryCode", u"IS")
      .Integer(u"AccountingCostType", 1);
}

void Customers(RecordImages& rows) {
  rows.push_back(Customer(kSampleEanCustomer, u"Vidskiptavinur med EAN")
                     .Text(u"EANNumber", u"5690000000024")
                     .Text(u"Address1", u"Adalgata 3")
                     .Text(u"ZipCode", u"101")
                     .Text(u"City", u"Reykjavik")
                     .Bytes());
  rows.push_back(Customer(u"4", u"Vidskiptavinur an EAN")
                     .Text(u"RecordCreator", u"Anna")
                     .TimeStamp(u"RecordCreated", EncodeDate(2019, 3, 4) + 0.5)
                     .Bytes());
  rows.push_back(Customer(u"5", u"Vidskiptavinur med gamalt numer")
                     .Text(u"EANNumber", u"5690000000031")
                     .Text(u"BOffNumber", u"55")
                     .Text(u"RecordModifier", u"Bjarni")
                     .TimeStamp(u"RecordModified", EncodeDate(2020, 3, 2) + 0.5)
                     .Bytes());
}

void FollowingPerson(RecordImages& rows) {
  rows.push_back(SampleRecord(SampleTable(u"GEPERSON"))
                     .Integer(u"RecordId", kFollowerRecordId)
                     .Integer(u"PersonType", kSubscriberPerson)
                     .Text(u"Number", Justified(u"2"))
                     .Text(u"FullName", u"Heimilismadur")
                     .Text(u"Address1", u"Gamla gata 1")
                     .Text(u"Address2", u"Kjallari")
                     .Text(u"ZipCode", u"200")
                     .Text(u"City", u"Kopavogur")
                     .Text(u"CountryCode", u"IS")
                     .Flag(u"SyncARCustGEPerAddresses", true)
                     .Bytes());
}

// A link's numbers are right-justified in 12 characters too: that is how the customer's store
// looks its links up.
void FollowingLink(RecordImages& rows) {
  rows.push_back(SampleRecord(SampleTable(u"GEPERLNK"))
                     .Integer(u"RecordId", kFollowerLinkId)
                     .Integer(u"FromPersonType", kCustomerPerson)
                     .Text(u"FromNumber", Justified(kSampleEanCustomer))
                     .Integer(u"ToPersonType", kSubscriberPerson)
                     .Text(u"ToNumber", Justified(u"2"))
                     .Bytes());
}

}  // namespace

void AppendCustomerStepRows(const String& tableName, RecordImages& rows) {
  if (tableName == u"ARCUST") {
    Customers(rows);
  } else if (tableName == u"GEPERSON") {
    FollowingPerson(rows);
  } else if (tableName == u"GEPERLNK") {
    FollowingLink(rows);
  } else if (tableName == u"GECTRLS") {
    rows.push_back(ControlStringRow(u"SYNCARCUSTCOMPANYS", kSampleCustomerCopyCompany));
    rows.push_back(ControlStringRow(u"SYNCARCUSTEXISTS", u"ALL"));
  }
}

void AppendCustomerCopyTargetRows(const String& tableName, RecordImages& rows) {
  if (tableName == u"ARCUST") {
    rows.push_back(Customer(kSampleEanCustomer, u"Sami numer annad nafn").Bytes());
  }
}

}  // namespace brennic::sample
