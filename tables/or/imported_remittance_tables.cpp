/*
 * Ties the report tables to their files and readies their fields when these are created. Three
 * tables name their file and folder themselves, while the link table is set up from its table id
 * alone and picks its fields by position.
 */
#include "tables/or/imported_remittance_tables.h"

#include "db/field/field.h"
#include "db/table_ids.h"
#include "platform/exception.h"
#include "tables/company_table_setup.h"

namespace brennic {
namespace {

constexpr int kFirstReportLinkField = 6;
constexpr int kReportLinkFields = 3;

}  // namespace

TTableIDBXMLHead::TTableIDBXMLHead()
    : TBoundTable(u"IDBXMLH.DAT", u"COMPANY", IDITABLESBIBXMLSKILAGREINARHEAD) {}

TTableIDBXMLLine::TTableIDBXMLLine()
    : TBoundTable(u"IDBXMLL.DAT", u"COMPANY", IDITABLESBIBXMLSKILAGREINARLINE) {}

TTableIDBXMLLink::TTableIDBXMLLink() { SetUpCompanyTable(*this, IDITABLESBIBXMLPAYMENTSLINKS); }

void TTableIDBXMLLink::DoCreateFields() {
  TvqTable::DoCreateFields();
  // Positions count from 0, so positions 6 to 8 need at least 9 fields. The check comes before the
  // first access by position, so a shorter layout stops with the table's name in the error.
  if (vqFieldCount() < kFirstReportLinkField + kReportLinkFields) {
    throw Exception(TableName() + u": the link fields at positions 6 to 8 are missing");
  }
  fJournalFixedSeqNumber = vqFields(kFirstReportLinkField);
  fHeadRecordId = vqFields(kFirstReportLinkField + 1);
  fHasErrors = vqFields(kFirstReportLinkField + 2);
}

TTableIDBXMLBreakdown::TTableIDBXMLBreakdown()
    : TBoundTable(u"IDBXMLB.DAT", u"COMPANY", IDITABLESBIBXMLSKILAGREINARBREAKDOWN) {
  SetSeqNumberIndexNumber(0);
}

void TTableIDBXMLBreakdown::DoCreateFields() {
  TBoundTable::DoCreateFields();
  Obj()->SumLineIdFrom()->SetDisplayLabel(u"Skilagrein");
}

}  // namespace brennic
