// Rows that show their party through the CRM person object after the upgrade: communication rows
// of customers, a prospect and a supporter, a person link between two customers, a member's date
// text and a customer's attributes. No step converts them.
#include "platform/datetime.h"
#include "tools/sample/sample_definitions.h"
#include "tools/sample/sample_record.h"
#include "tools/sample/stamped_rows.h"
#include "tools/sample/step_rows.h"

namespace brennic::sample {
namespace {

// Builds the old rows for one table per call: AppendCrmPersonStepRows takes a table name, compares
// it with the names it knows and appends finished byte images to the caller's list. The rows form
// one small network held together by party numbers, not by record ids. The customer
// kSampleOwnIdCustomer is at its centre, named by the attribute links, a communication row, the
// person link and the date text. Calls share nothing but constants, so tables may be asked for in
// any order, but a number changed in one table must change in the others that name it.
constexpr int32_t kProspectLink = 0, kCustomerLink = 1, kSupporterLink = 2;  // link types
constexpr int32_t kMemberRecType = 1;  // a customer who is also a member
// Goes with ValueLongInt in the value rows; an attribute head with input type 0, as the colour
// attribute has, keeps its values in ValueString instead.
constexpr int32_t kLongIntInput = 1;   // attribute values typed as whole numbers
// Half a day added to the date gives noon on 2 May 2023.
const TDateTime kCrmPersonStamped = EncodeDate(2023, 5, 2) + 0.5;

// Creation and modified stamps both set, so the stamp step leaves the row alone.
SampleRecord CrmPersonStamped(const char16_t* table) {
  // The setters change the record in place, so the chain's result can be dropped and the record
  // itself returned. RecordId is left to the caller, because some tables built here get none.
  SampleRecord record(SampleTable(table));
  record.Text(u"RecordCreator", u"Sigga")
      .TimeStamp(u"RecordCreated", kCrmPersonStamped)
      .Text(u"RecordModifier", u"Sigga")
      .TimeStamp(u"RecordModified", kCrmPersonStamped);
  return record;
}

// The same id number goes into SSNumber and BankAccountIdNumber, and the prospect and the
// supporter below carry it too, so a search by id number alone can meet three kinds of party.
// RecType makes this customer a member, which the GEDATETX row depends on.
void OwnIdCustomer(RecordImages& rows) {
  rows.push_back(CrmPersonStamped(u"ARCUST")
                     .Text(u"Number", Justified(kSampleOwnIdCustomer))
                     .Text(u"Name", u"Eigandi reiknings")
                     .Text(u"CountryCode", u"IS")
                     .Integer(u"AccountingCostType", 1)
                     .Integer(u"RecType", kMemberRecType)
                     .Text(u"SSNumber", kSampleOwnIdCustomerId)
                     .Text(u"BankAccountIdNumber", kSampleOwnIdCustomerId)
                     .Bytes());
}

// Starts from a bare record, not from CrmPersonStamped, so the row has a creation stamp and no
// modified stamp. The member is written as given; callers must justify it first.
void Communication(int32_t recordId, int32_t linkType, const String& member, RecordImages& rows) {
  rows.push_back(SampleRecord(SampleTable(u"GECOMMUN"))
                     .Integer(u"RecordId", recordId)
                     .Integer(u"MemberType", linkType)
                     .Text(u"Member", member)
                     .Text(u"RecordCreator", u"Sigga")
                     .TimeStamp(u"RecordCreated", kCrmPersonStamped)
                     .Bytes());
}

// One list of triples feeds both the value rows and the customer's links, so a link cannot name a
// value that has no row.
void Attributes(const String& tableName, RecordImages& rows) {
  // A holds the values 1 and 2, B the value 3; the customer has all three.
  const struct {
    int32_t head, lineId, value;
  } values[] = {{1, 1, 1}, {1, 2, 2}, {2, 1, 3}};
  if (tableName == u"CRATTRHE") {
    // These ids are the head numbers used in the triples. The colour attribute takes head 3, so a
    // third attribute here would need another id.
    for (const auto& [id, attribute] : {std::pair{1, u"A"}, std::pair{2, u"B"}}) {
      rows.push_back(CrmPersonStamped(u"CRATTRHE")
                         .Integer(u"RecordId", id)
                         .Text(u"Attribute", attribute)
                         .Flag(u"IsActive", true)
                         .Integer(u"AttributeTypeInput", kLongIntInput)
                         .Bytes());
    }
  } else if (tableName == u"CRATTRLI") {
    for (const auto& [head, lineId, value] : values) {
      rows.push_back(CrmPersonStamped(u"CRATTRLI")
                         .Integer(u"HeadId", head)
                         .Integer(u"SequenceNumber", lineId)
                         .Integer(u"LineId", lineId)
                         .Integer(u"ValueLongInt", value)
                         .Bytes());
    }
  } else if (tableName == u"CRATLNK") {
    // The three links get 8810, 8811 and 8812; the prospect's links in the same table hold 8801
    // and 8802.
    int32_t recordId = 8810;  // after the prospect's link
    // The value itself is not stored in a link, which carries just the head and line that lead to
    // it.
    for (const auto& [head, lineId, value] : values) {
      rows.push_back(CrmPersonStamped(u"CRATLNK")
                         .Integer(u"RecordId", recordId++)
                         .Integer(u"CRMLinkType", kCustomerLink)
                         .Text(u"CRMNumber", Justified(kSampleOwnIdCustomer))
                         .Integer(u"HeadId", head)
                         .Integer(u"LineId", lineId)
                         .Bytes());
    }
  }
}

}  // namespace

// Attributes runs for every table name and adds nothing unless the name is one of its three, none
// of which recurs in the chain below. A name that matches nowhere leaves the list as it was.
void AppendCrmPersonStepRows(const String& tableName, RecordImages& rows) {
  Attributes(tableName, rows);
  if (tableName == u"GECOMMUN") {
    // Four rows cover three link types. The type decides which table the number belongs to: ARCUST
    // for the two customers, CRPROSP for the prospect and DOSUPPRT for the supporter.
    Communication(1, kCustomerLink, Justified(kSampleEanCustomer), rows);
    Communication(2, kCustomerLink, Justified(kSampleOwnIdCustomer), rows);
    Communication(3, kProspectLink, Justified(kSampleBornProspect), rows);
    Communication(4, kSupporterLink, Justified(kSampleSupporter), rows);
  } else if (tableName == u"ARCUST") {
    OwnIdCustomer(rows);
  } else if (tableName == u"CRPROSP") {
    rows.push_back(CrmPersonStamped(u"CRPROSP")
                       .Integer(u"RecordId", 8802)  // after the converted prospect
                       .Text(u"IdNumber", Justified(kSampleBornProspect))
                       .Text(u"FullName", u"Fædd Væntanleg")
                       .Text(u"SSNumber", kSampleOwnIdCustomerId)
                       .Bytes());
  } else if (tableName == u"DOSUPPRT") {
    // Unlike the prospect with its single FullName, the supporter has a name in three parts, and
    // the id number sits in BankAccountIdNumber with SSNumber left unset.
    rows.push_back(CrmPersonStamped(u"DOSUPPRT")
                       .Integer(u"RecordId", 1)
                       .Text(u"IdNumber", Justified(kSampleSupporter))
                       .Text(u"FirstName", u"Páll")
                       .Text(u"MiddleName", u"Már")
                       .Text(u"SurName", u"Sigurðsson")
                       .Flag(u"IsActive", true)
                       .Text(u"BankAccountIdNumber", kSampleOwnIdCustomerId)
                       .Date(u"BirthDate", 1990, 8, 17)
                       .Bytes());
  } else if (tableName == u"GEPERLNK") {
    // Both ends have the customer type, so the numbers alone tell them apart; the link runs from
    // the own-id customer to the EAN customer.
    rows.push_back(CrmPersonStamped(u"GEPERLNK")
                       .Integer(u"RecordId", 3)  // after the person and customer links
                       .Integer(u"FromPersonType", kCustomerLink)
                       .Text(u"FromNumber", Justified(kSampleOwnIdCustomer))
                       .Integer(u"ToPersonType", kCustomerLink)
                       .Text(u"ToNumber", Justified(kSampleEanCustomer))
                       .Bytes());
  } else if (tableName == u"GEDATETX") {
    rows.push_back(CrmPersonStamped(u"GEDATETX")
                       .Integer(u"RecordId", 1)
                       .Integer(u"AType", 1)  // a membership's validity: its number names a member
                       .Text(u"Number", Justified(kSampleOwnIdCustomer))
                       .Date(u"Date", 2023, 1, 1)
                       .Text(u"Description", u"Gildir")
                       .Bytes());
  }
}

}  // namespace brennic::sample
