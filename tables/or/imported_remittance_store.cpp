/*
 * Keeps one report as a head row, numbered memo lines holding its XML, and a row for each
 * employee, all tied together by the head's RecordId. Storing parses the text first and then
 * writes head, lines and breakdown in that order, because the later rows need the id of the posted
 * head. Reading goes the other way: it finds the head, joins its memo lines and parses the joined
 * text before handing it out.
 */
#include "tables/or/imported_remittance_store.h"

#include <pugixml.hpp>

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "db/transaction_scope.h"
#include "documents/edoc/safe_xml.h"
#include "platform/numbers.h"
#include "platform/variant.h"
#include "tables/or/imported_remittance_tables.h"

namespace brennic {
namespace {

// The memo of one line (a text memo) keeps 2000 characters; a longer text takes more lines.
constexpr size_t kReportMemoChunk = 2000;
constexpr int kReportLinesByHead = 0;

// The parsed document is thrown away; what counts is whether the parse succeeds. The error is
// raised again with employer and period in front, since the parser's own message cannot know them.
void CheckReportText(const String& employer, const String& period, const String& text) {
  pugi::xml_document document;
  try {
    ParseSafeXml(text, document);
  } catch (const EXmlDocumentError& error) {
    throw EXmlDocumentError(u"The remittance report of employer " + employer + u" for period " +
                            period + u" is refused: " + error.Message());
  }
}

void StoreHead(TTableIDBXMLHead& heads, const ImportedRemittanceReport& report) {
  heads.Insert();
  XMLSkilagreinarHeadObject& head = *heads.Obj();
  head.Employer()->SetAsString(report.employer);
  head.WorkPlace()->SetAsString(report.workPlace);
  head.Period()->SetAsString(report.period);
  head.OriginIdentifier()->SetAsString(report.originIdentifier);
  head.OriginMd5HashID()->SetAsString(report.originMd5HashId);
  head.SenderEmail()->SetAsString(report.senderEmail);
  head.IsFullyRead()->SetAsBoolean(true);
  heads.Post();
}

void StoreText(TTableIDBXMLLine& lines, int32_t headId, const String& text) {
  int32_t sequence = 0;
  for (size_t from = 0; from < text.size(); from += kReportMemoChunk) {
    lines.Insert();
    lines.Obj()->HeadId()->SetAsInteger(headId);
    lines.Obj()->SequenceNumber()->SetAsInteger(++sequence);
    lines.Obj()->TheMemo()->SetAsString(text.substr(from, kReportMemoChunk));
    lines.Post();
  }
}

void StoreBreakdown(TTableIDBXMLBreakdown& rows, int32_t headId,
                    const ImportedRemittanceReport& report) {
  for (const ImportedRemittanceEmployee& employee : report.employees) {
    rows.Insert();
    XMLSkilagreinarBreakdownObject& row = *rows.Obj();
    row.HeadId()->SetAsInteger(headId);
    row.Employer()->SetAsString(report.employer);
    row.WorkPlace()->SetAsString(report.workPlace);
    row.Period()->SetAsString(report.period);
    row.LabourUnion()->SetAsString(employee.labourUnion);
    row.Employee()->SetAsString(employee.employee);
    row.JobRatio()->SetAsFloat(employee.jobRatio);
    for (size_t slot = 0; slot < employee.amounts.size(); ++slot) {
      // Field names count from 1 and the arrays from 0: slot 0 goes to Fund1Amount and Fund1Type,
      // slot 9 to Fund10Amount and Fund10Type. Zero amounts are written too.
      const String n = IntToStr(static_cast<int64_t>(slot) + 1);
      rows.vqFieldByName(u"Fund" + n + u"Amount")->SetAsFloat(employee.amounts[slot]);
      rows.vqFieldByName(u"Fund" + n + u"Type")->SetAsInteger(employee.fundTypes[slot]);
    }
    rows.Post();
  }
}

}  // namespace

int32_t StoreImportedRemittance(TvqDefaultDatabase& company,
                                const ImportedRemittanceReport& report) {
  CheckReportText(report.employer, report.period, report.text);
  auto heads = company.Factory<TTableIDBXMLHead>();
  auto lines = company.Factory<TTableIDBXMLLine>();
  auto breakdown = company.Factory<TTableIDBXMLBreakdown>();
  return RunInTransaction(company, [&] {
    StoreHead(*heads, report);
    // Read after StoreHead has posted, while the head is still the current row.
    const int32_t headId = heads->Obj()->RecordId()->GetAsInteger();
    StoreText(*lines, headId, report.text);
    StoreBreakdown(*breakdown, headId, report);
    return headId;
  });
}

String ReadImportedRemittanceText(TvqDefaultDatabase& company, int32_t headRecordId) {
  auto heads = company.Factory<TTableIDBXMLHead>();
  heads->SetIndexNumber(0);
  // An unknown head gives an empty text and no error; the parse is not reached.
  if (!heads->Findkey({Variant::Integer(headRecordId)})) return String();
  auto lines = company.Factory<TTableIDBXMLLine>();
  lines->SetIndexNumber(kReportLinesByHead);
  lines->SetRange({Variant::Integer(headRecordId)});
  String text;
  // The pieces are joined as the index delivers them, with nothing between, so the index must give
  // a head's lines in the order StoreText numbered them.
  for (lines->First(); !lines->Eof(); lines->Next()) text += lines->Obj()->TheMemo()->GetAsString();
  CheckReportText(heads->Obj()->Employer()->GetAsString(), heads->Obj()->Period()->GetAsString(),
                  text);
  return text;
}

}  // namespace brennic
