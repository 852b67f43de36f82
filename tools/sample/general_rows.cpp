#include "tools/sample/general_rows.h"

#include "tools/sample/sample_definitions.h"
#include "tools/sample/sample_record.h"

namespace brennic::sample {

void AppendGeneralRows(const String& name, RecordImages& rows) {
  if (name == u"GEREFR") {
    rows.push_back(SampleRecord(SampleTable(name))
                       .Integer(u"RecordId", 1)
                       .Text(u"Number", u"T1")
                       .Text(u"Description", u"Húsaleiga")
                       .Flag(u"RSK201", true)
                       .Text(u"SSNumber", u"0101302989")
                       .Bytes());
  } else if (name == u"GEDIMRAT") {
    rows.push_back(SampleRecord(SampleTable(name))
                       .Integer(u"RecordId", 1)
                       .Text(u"Dim1", u"D1")
                       .Text(u"AccountPeriod", u"2024")
                       .Float(u"MixedBuisnessTaxRatio", 60)
                       .Bytes());
  } else if (name == u"GETRTYP") {
    rows.push_back(SampleRecord(SampleTable(name))
                       .Integer(u"RecordId", 1)
                       .Integer(u"TransTypeId", 1)
                       .Text(u"Description", u"Vinna")
                       .Flag(u"ExportToPayRoll", true)
                       .Bytes());
  } else if (name == u"GEMESSHE") {
    rows.push_back(SampleRecord(SampleTable(name))
                       .Integer(u"RecordId", 1)
                       .Text(u"MessageFrom", u"          E1")
                       .Text(u"MessageTo", u"          E2")
                       .Text(u"Description", u"Fundur")
                       .Bytes());
  } else if (name == u"GEMESSLI") {
    rows.push_back(SampleRecord(SampleTable(name))
                       .Integer(u"HeadId", 1)
                       .Integer(u"SequenceNumber", 1)
                       .Bytes());
  } else if (name == u"GEEQWTSTP") {
    rows.push_back(SampleRecord(SampleTable(name))
                       .Integer(u"RecordId", 1)
                       .Text(u"Number", u"1")
                       .Text(u"Name", u"Menntun")
                       .Float(u"Weight", 0.25)
                       .Integer(u"NumberOfSteps", 4)
                       .Flag(u"isActive", true)
                       .Bytes());
  } else if (name == u"GEACCLNK") {
    rows.push_back(SampleRecord(SampleTable(name))
                       .Integer(u"RecordId", 1)
                       .Text(u"Number", u"1")
                       .Integer(u"LinkType", 2)
                       .Text(u"GLAccount", u"1000")
                       .Integer(u"PaymentTypeId", 3)
                       .Text(u"SumList", u"1,3..5,12")
                       .Text(u"Text", u"Kassi <TILL>")
                       .Bytes());
  }
}

}  // namespace brennic::sample
