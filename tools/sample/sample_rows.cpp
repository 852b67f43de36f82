#include "tools/sample/sample_rows.h"

#include <string>

#include "platform/exception.h"
#include "tools/sample/sample_definitions.h"
#include "tools/sample/sample_record.h"

namespace brennic::sample {
namespace {

const SampleTableDef& Table(const String& name) {
  const SampleTableDef* table = FindSampleTable(name);
  if (table == nullptr) throw Exception(u"no sample table " + name);
  return *table;
}

String Number(int value) { return FromUtf8(std::to_string(value)); }

void ControlNumbers(RecordImages& rows, const CompanyRows& company) {
  const SampleTableDef& t = Table(u"GECTRLN");
  rows.push_back(SampleRecord(t)
                     .Text(u"Key", u"GE-DATAVERSION")
                     .Integer(u"Number", company.dataVersion)
                     .Bytes());
  rows.push_back(SampleRecord(t)
                     .Text(u"Key", u"GE-DATAVERSIONCONTROL")
                     .Integer(u"Number", company.subVersion)
                     .Bytes());
}

void Periods(RecordImages& rows, const String& table) {
  for (int year : {2023, 2024}) {
    SampleRecord r(Table(table));
    if (table == u"GEPERIOD") {
      r.Text(u"PeriodId", Number(year)).Date(u"FromDate", year, 1, 1).Date(u"ToDate", year, 12, 31);
    } else {
      r.Text(u"Year", Number(year)).Float(u"Tryggingagjaldsprosenta", 6.35);
    }
    rows.push_back(r.Bytes());
  }
}

void WorkRows(const String& name, RecordImages& rows) {
  const SampleTableDef& t = Table(name);
  if (name == u"GEPERIOD" || name == u"PRYEAR") {
    Periods(rows, name);
  } else if (name == u"IDRLINKS" || name == u"IDALINKS") {
    rows.push_back(SampleRecord(t).Text(u"PeriodId", u"2023").Text(u"RSKNumber", u"4.01").Bytes());
  } else if (name == u"PRFISTRP") {
    rows.push_back(SampleRecord(t)
                       .Text(u"TripNumber", u"1")
                       .Text(u"Ship", u"1010")
                       .Date(u"DateFrom", 2024, 3, 1)
                       .Date(u"DateTo", 2024, 3, 9)
                       .Bytes());
  } else if (name == u"PRCOLENT") {
    rows.push_back(SampleRecord(t)
                       .Text(u"Code", u"L001")
                       .Text(u"Name", u"Lifeyrissjodur syni")
                       .Text(u"WebServicePassword", u"sample-agency-pw")
                       .Bytes());
  } else if (name == u"ORGRANT") {
    rows.push_back(SampleRecord(t)
                       .Text(u"FundCode", u"F1")
                       .Text(u"Grant", u"G1")
                       .Text(u"Description", u"Styrkur")
                       .Bytes());
  } else if (name == u"APVEND") {
    for (int i = 1; i <= 2; ++i) {
      rows.push_back(SampleRecord(t)
                         .Text(u"Number", u"V" + Number(i))
                         .Text(u"Name", u"Birgir " + Number(i))
                         .Bytes());
    }
  }
}

}  // namespace

RecordImages CompanyTableRows(const String& name, const CompanyRows& company) {
  RecordImages rows;
  if (name == u"GECOMP") {
    rows.push_back(SampleRecord(Table(name))
                       .Text(u"CompanyId", company.companyId)
                       .Text(u"Name", u"Fyrirtaeki " + company.companyId)
                       .Bytes());
  } else if (name == u"GECTRLN") {
    ControlNumbers(rows, company);
  } else if (name == u"GENUMBER") {
    for (int i = 1; i <= company.records; ++i) {
      rows.push_back(SampleRecord(Table(name))
                         .Text(u"Key", u"SAMPLE-" + Number(i))
                         .Integer(u"Number", i)
                         .Bytes());
    }
  }
  if (company.withWorkRows) WorkRows(name, rows);
  return rows;
}

RecordImages InstallationTableRows(const String& name) {
  RecordImages rows;
  const SampleTableDef& t = Table(name);
  if (name == u"USERS") {
    rows.push_back(SampleRecord(t)
                       .Text(u"UserId", u"Admin")
                       .Text(u"Password", u"sample-admin")
                       .Text(u"Name", u"Kerfisstjori")
                       .Flag(u"HasAdminRights", true)
                       .Bytes());
  } else if (name == u"COUNTRY") {
    // No Kosovo: a step adds it.
    const char16_t* countries[][3] = {
        {u"IS", u"ISL", u"Island"}, {u"DK", u"DNK", u"Danmork"}, {u"NO", u"NOR", u"Noregur"}};
    for (const auto& c : countries) {
      rows.push_back(
          SampleRecord(t).Text(u"ISO2", c[0]).Text(u"ISO3", c[1]).Text(u"LocalName", c[2]).Bytes());
    }
  } else if (name == u"STADGR") {
    rows.push_back(SampleRecord(t).Text(u"Ar", u"2024").Float(u"Skattprosenta", 31.48).Bytes());
  } else if (name == u"CUPACREF") {
    rows.push_back(SampleRecord(t)
                       .Integer(u"PackType", 1)
                       .Text(u"Code", u"AL")
                       .Text(u"Description", u"Sample own value")
                       .Text(u"TaxCode", u"S1")
                       .Bytes());
  }
  return rows;
}

RecordImages UpdateTemplateRows(const String& name) {
  RecordImages rows;
  const SampleTableDef& t = Table(name);
  for (const char16_t* year : {u"2023", u"2024"}) {
    rows.push_back(SampleRecord(t).Text(u"PeriodId", year).Text(u"RSKNumber", u"4.01").Bytes());
  }
  return rows;
}

}  // namespace brennic::sample
