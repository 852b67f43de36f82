// The person register's rows: no step converts them, so the upgrade only carries them over to
// the new file.
#include "tools/sample/sample_definitions.h"
#include "tools/sample/sample_record.h"
#include "tools/sample/stamped_rows.h"
#include "tools/sample/step_rows.h"

namespace brennic::sample {
namespace {

constexpr int32_t kSubscriptionFee = 1;

std::vector<uint8_t> Person(int32_t recordId, int32_t type, const String& number,
                            const String& name) {
  return SampleRecord(SampleTable(u"GEPERSON"))
      .Integer(u"RecordId", recordId)
      .Integer(u"PersonType", type)
      .Text(u"Number", Justified(number))
      .Text(u"FullName", name)
      .Text(u"SSNumber", number.size() == 10 ? number : String())
      .Integer(u"Gender", 3)
      .Text(u"CountryCode", u"IS")
      .Bytes();
}

}  // namespace

// One party as a customer and a supporter, and a subscriber with a number of its own series
// whose subscription the customer pays through an active member-fee row.
void AppendPersonStepRows(const String& tableName, RecordImages& rows) {
  if (tableName == u"GEPERSON") {
    rows.push_back(Person(1, 1, u"1203894599", u"Jón Jónsson"));
    rows.push_back(Person(2, 2, u"1203894599", u"Jón Jónsson"));
    rows.push_back(Person(3, 10, u"1", u"Blaðalesandi"));
  } else if (tableName == u"ORMEMFEE") {
    rows.push_back(SampleRecord(SampleTable(u"ORMEMFEE"))
                       .Integer(u"RecordId", kSubscriptionFee)
                       .Text(u"Member", Justified(u"1203894599"))
                       .Bytes());
  } else if (tableName == u"GEPERLNK") {
    rows.push_back(SampleRecord(SampleTable(u"GEPERLNK"))
                       .Integer(u"RecordId", 1)
                       .Integer(u"FromPersonType", 1)
                       .Text(u"FromNumber", Justified(u"1203894599"))
                       .Integer(u"ToPersonType", 10)
                       .Text(u"ToNumber", Justified(u"1"))
                       .Text(u"ExtraLinkNumber", u"5")
                       .Float(u"Quantity", 1)
                       .Integer(u"ORMemFeeRecordId", kSubscriptionFee)
                       .Bytes());
  }
}

}  // namespace brennic::sample
