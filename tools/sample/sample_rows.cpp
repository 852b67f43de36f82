#include "tools/sample/sample_rows.h"

#include <iterator>
#include <string>
#include <utility>

#include "platform/exception.h"
#include "tools/sample/deposit_rows.h"
#include "tools/sample/fishing_rows.h"
#include "tools/sample/general_rows.h"
#include "tools/sample/journal_line_rows.h"
#include "tools/sample/remittance_journal_rows.h"
#include "tools/sample/sample_definitions.h"
#include "tools/sample/sample_record.h"
#include "tools/sample/scale_rows.h"
#include "tools/sample/stamped_rows.h"
#include "tools/sample/step_rows.h"

namespace brennic::sample {
namespace {

String Number(int value) { return FromUtf8(std::to_string(value)); }

void ControlNumbers(RecordImages& rows, const CompanyPlan& company) {
  const SampleTableDef& t = SampleTable(u"GECTRLN");
  std::vector<ControlNumber> numbers;
  if (company.dataVersion) numbers.push_back({u"GE-DATAVERSION", *company.dataVersion});
  if (company.subVersion) numbers.push_back({u"GE-DATAVERSIONCONTROL", *company.subVersion});
  numbers.insert(numbers.end(), company.controlNumbers.begin(), company.controlNumbers.end());
  for (const ControlNumber& n : numbers) {
    rows.push_back(SampleRecord(t)
                       .Text(u"Key", n.key)
                       .Integer(u"Number", n.number)
                       .Float(u"FloatNumber", n.floatNumber)
                       .Bytes());
  }
}

void ControlStrings(RecordImages& rows, const CompanyPlan& company) {
  for (const ControlString& s : company.controlStrings) {
    rows.push_back(
        SampleRecord(SampleTable(u"GECTRLS")).Text(u"Key", s.key).Text(u"Text", s.text).Bytes());
  }
}

void SystemValues(RecordImages& rows, const InstallationPlan& plan) {
  for (const SystemValue& v : plan.systemValues) {
    rows.push_back(SampleRecord(SampleTable(u"CTRLVALU"))
                       .Text(u"Key", v.key)
                       .Text(u"UserId", v.user)
                       .Text(u"ComputerName", v.computer)
                       .Text(u"CompanyId", v.company)
                       .Text(u"StringValue", v.stringValue)
                       .Text(u"IntValue", v.intValue)
                       .Text(u"FloatValue", v.floatValue)
                       .Text(u"BoolValue", v.boolValue)
                       .Bytes());
  }
}

void Periods(RecordImages& rows, const String& table) {
  for (int year : {2023, 2024}) {
    SampleRecord r(SampleTable(table));
    if (table == u"GEPERIOD") {
      r.Text(u"PeriodId", Number(year)).Date(u"FromDate", year, 1, 1).Date(u"ToDate", year, 12, 31);
    } else {
      r.Text(u"Year", Number(year)).Float(u"Tryggingagjaldsprosenta", 6.35);
    }
    rows.push_back(r.Bytes());
  }
}

void WorkRows(const String& name, RecordImages& rows) {
  AppendDepositRows(name, rows);
  AppendGeneralRows(name, rows);
  AppendFishingRows(name, rows);
  AppendJournalLineRows(name, rows);
  const SampleTableDef& t = SampleTable(name);
  if (name == u"GEPERIOD" || name == u"PRYEAR") {
    Periods(rows, name);
  } else if (name == u"IDRLINKS" || name == u"IDALINKS") {
    rows.push_back(SampleRecord(t).Text(u"PeriodId", u"2023").Text(u"RSKNumber", u"4.01").Bytes());
  } else if (name == u"PRCOLENT") {
    rows.push_back(SampleRecord(t)
                       .Text(u"Code", u"L001")
                       .Text(u"Name", u"Lifeyrissjodur syni")
                       .Text(u"WebServicePassword", u"sample-agency-pw")
                       .Bytes());
    // A user name with an inner blank, which the class's checks refuse: the conversion posts
    // without them.
    rows.push_back(SampleRecord(t)
                       .Text(u"Code", u"L002")
                       .Text(u"Name", u"Stettarfelag syni")
                       .Text(u"WebServiceUserName", u"notandi tvo")
                       .Text(u"WebServicePassword", u"sample-agency-pw2")
                       .Bytes());
  } else if (name == u"ORGRANT") {
    rows.push_back(SampleRecord(t)
                       .Text(u"FundCode", u"F1")
                       .Text(u"Grant", u"G1")
                       .Text(u"Description", u"Styrkur")
                       .Bytes());
  } else if (name == u"GEEVLOG") {
    // A national-registry update (module 5) of a move.
    rows.push_back(SampleRecord(t)
                       .Integer(u"SystemModule", 5)
                       .Text(u"Text", u"0101302989 Pnr. frá 101 til 105")
                       .Bytes());
  } else if (name == u"GEACT") {
    // A meeting with a reminder, its supervisor linked, and the reminder of the supervisor's user.
    rows.push_back(SampleRecord(t)
                       .Integer(u"RecordId", 1)
                       .Text(u"Name", u"Fundur")
                       .Integer(u"TypeID", 3)
                       .Integer(u"StatusID", 1)
                       .Text(u"Supervisor", u"          E1")
                       .Flag(u"Remind", true)
                       .Bytes());
  } else if (name == u"GEACTLNK") {
    rows.push_back(SampleRecord(t)
                       .Integer(u"ActivityID", 1)
                       .Integer(u"ActivityLinkType", 4)
                       .Text(u"LinkNumber", u"          E1")
                       .Bytes());
  } else if (name == u"GEREMIND") {
    rows.push_back(SampleRecord(t)
                       .Text(u"UserId", u"Admin")
                       .Integer(u"ReminderType", 0)
                       .Integer(u"LinkRecId", 1)
                       .Flag(u"Remind", true)
                       .Integer(u"LinkCount", 2)
                       .Bytes());
  } else if (name == u"GEFORMS") {
    rows.push_back(SampleRecord(t)
                       .Integer(u"FormGroupId", 14)
                       .Integer(u"FormId", 1)
                       .Text(u"Description", u"Reikningur")
                       .Bytes());
  } else if (name == u"GETASKS") {
    rows.push_back(SampleRecord(t)
                       .Integer(u"TaskType", 1)
                       .Text(u"Description", u"Verk")
                       .Bytes());
  } else if (name == u"APVEND") {
    for (int i = 1; i <= 2; ++i) {
      rows.push_back(SampleRecord(t)
                         .Text(u"Number", Justified(u"V" + Number(i)))
                         .Text(u"Name", u"Birgir " + Number(i))
                         .Bytes());
    }
  }
}

// The benchmark rows (--records N): spread evenly over GENUMBER, which the upgrade only reads,
// and the tables the synchronisation rebuilds, so that an upgrade at scale copies them too.
constexpr const char16_t* kScaleTables[] = {u"GENUMBER", u"ARVCARD", u"GLRS2045"};

int ScaleShare(const CompanyPlan& company, const String& name) {
  const int tables = static_cast<int>(std::size(kScaleTables));
  for (int i = 0; i < tables; ++i) {
    if (name != kScaleTables[i]) continue;
    return company.spreadRecords / tables + (i < company.spreadRecords % tables ? 1 : 0);
  }
  return 0;
}

}  // namespace

RecordImages CompanyTableRows(const String& name, const CompanyPlan& company) {
  RecordImages rows;
  if (name == u"GECOMP") {
    rows.push_back(SampleRecord(SampleTable(name))
                       .Text(u"CompanyId", company.id)
                       .Text(u"Name", u"Fyrirtaeki " + company.id)
                       .Bytes());
  } else if (name == u"GECTRLN") {
    ControlNumbers(rows, company);
  } else if (name == u"GECTRLS") {
    ControlStrings(rows, company);
  } else if (name == u"GENUMBER") {
    for (int i = 1; i <= company.records + ScaleShare(company, name); ++i) {
      rows.push_back(SampleRecord(SampleTable(name))
                         .Text(u"Key", u"SAMPLE-" + Number(i))
                         .Integer(u"Number", i)
                         .Bytes());
    }
  } else if (const int share = ScaleShare(company, name); share > 0) {
    rows = NumberedRows(SampleTable(name), share);
  }
  if (company.withWorkRows) WorkRows(name, rows);
  RecordImages stepRows;
  if (company.withStepRows) AppendStepRows(name, stepRows);
  rows.insert(rows.end(), stepRows.begin(), stepRows.end());
  if (company.customerCopyTarget) AppendCustomerCopyTargetRows(name, rows);
  if (company.withRemittanceJournals) AppendRemittanceJournalRows(name, rows);
  for (const TableRows& extra : company.rows) {
    if (extra.table == name) rows.insert(rows.end(), extra.rows.begin(), extra.rows.end());
  }
  // Last: the record manager numbers them after every row that brings its own number.
  if (company.withStepRows) AppendScaleRows(name, stepRows, company.scaleRecords, rows);
  return rows;
}

RecordImages InstallationTableRows(const String& name, const InstallationPlan& plan) {
  RecordImages rows;
  const SampleTableDef& t = SampleTable(name);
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
  } else if (name == u"MANUALS") {
    // The help ribbon lists the first; the second names no kind of user (the list has three),
    // so nobody is offered it.
    const std::pair<int32_t, const char16_t*> manuals[] = {{0, u"Handbók sýnisins"},
                                                           {3, u"Handbók án notanda"}};
    int32_t order = 0;
    for (const auto& [allowedUsers, description] : manuals) {
      rows.push_back(SampleRecord(t)
                         .Integer(u"SystemId", 0)
                         .Text(u"CountryCode", u"IS")
                         .Text(u"LanguageCode", u"is")
                         .Integer(u"AllowedUsers", allowedUsers)
                         .Integer(u"DisplayOrder", order++)
                         .Text(u"MenuDescription", description)
                         .Text(u"FileName", u"handbok.pdf")
                         .Bytes());
    }
  } else if (name == u"VQMENUS" && plan.menus) {
    const char16_t* menus[][3] = {{u"vqMain", u"vqMain.Mnu", u"Valmynd sýnisins"},
                                  {u"vqPj", u"vqMenu-PjJournal.Mnu", u"Verkbókhald"},
                                  {u"vqOld", u"vqOld.Mnu", u"Eldri valmynd"}};
    for (const auto& m : menus) {
      rows.push_back(SampleRecord(t)
                         .Text(u"MenuId", m[0])
                         .Text(u"MenuFile", m[1])
                         .Text(u"Description", m[2])
                         .Bytes());
    }
  } else if (name == u"CTRLVALU") {
    SystemValues(rows, plan);
  }
  AppendFishingCodeRows(name, plan, rows);
  if (PlanHasStepRows(plan)) AppendInstallationStepRows(name, rows);
  for (const TableRows& extra : plan.rows) {
    if (extra.table == name) rows.insert(rows.end(), extra.rows.begin(), extra.rows.end());
  }
  return rows;
}

RecordImages UpdateTemplateRows(const String& name) {
  RecordImages rows;
  const SampleTableDef& t = SampleTable(name);
  for (const char16_t* year : {u"2023", u"2024"}) {
    rows.push_back(SampleRecord(t).Text(u"PeriodId", year).Text(u"RSKNumber", u"4.01").Bytes());
  }
  return rows;
}

RecordImages PayCodeTemplateRows() {
  struct TemplateCode {
    const char16_t* code;
    const char16_t* description;
    int32_t type;
  };
  static constexpr TemplateCode kCodes[] = {
      {kSampleTemplatePayCode, u"Dagvinna", kSampleTemplatePayCodeType},
      {u"102", u"Yfirvinna", 1},
      {u"150", u"Orlof", 2},
  };
  RecordImages rows;
  const SampleTableDef& t = SampleTable(u"PRGENPC");
  for (const TemplateCode& code : kCodes) {
    rows.push_back(SampleRecord(t)
                       .Text(u"Code", code.code)
                       .Text(u"Description", code.description)
                       .Integer(u"PaymentCodeType", code.type)
                       .Flag(u"SystemCode", true)
                       .Bytes());
  }
  return rows;
}

RecordImages NumberedRows(const SampleTableDef& table, int count) {
  RecordImages rows;
  for (int i = 1; i <= count; ++i) {
    SampleRecord r(table);
    for (const SampleIndexDef& index : table.indexes) {
      if (index.kind != IndexKind::kUnique) continue;
      for (const String& field : index.fields) {
        switch (table.Field(field).typeCode) {
          case 1018:
            r.Text(field, u"N" + Number(i));
            break;
          case 1011:
          case 1026:
            r.Float(field, i);
            break;
          default:
            r.Integer(field, i);
        }
      }
    }
    rows.push_back(r.Bytes());
  }
  return rows;
}

}  // namespace brennic::sample
