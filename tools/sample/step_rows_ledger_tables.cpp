// The smaller ledger tables as the old company keeps them: a standard journal text (its text
// ending in blanks), a voucher series of the period 2022, an institution with one case category,
// and an input scheme beside a record breakdown in their shared file. Stamped before the steps
// ran, so every step leaves them as they are.
#include "tools/sample/sample_definitions.h"
#include "tools/sample/sample_record.h"
#include "tools/sample/stamped_rows.h"
#include "tools/sample/step_rows.h"

namespace brennic::sample {
namespace {

}  // namespace

void AppendLedgerTableStepRows(const String& tableName, RecordImages& rows) {
  if (tableName == u"GLJTEXT") {
    rows.push_back(StampedBeforeSteps(tableName)
                       .Integer(u"RecordId", 1)
                       .Text(u"Code", u"LA")
                       .Text(u"Text", u"Laun mánaðarins  ")
                       .Text(u"Reference", u"R1")
                       .Flag(u"StopOnEndOfText", true)
                       .Bytes());
  } else if (tableName == u"GLVOUCHE") {
    rows.push_back(StampedBeforeSteps(tableName)
                       .Integer(u"RecordId", 1)
                       .Integer(u"SeriesType", 1)
                       .Text(u"Series", u"A")
                       .Text(u"AccountPeriod", u"2022")
                       .Text(u"Description", u"Aðalsería")
                       .Text(u"VoucherSerie", Justified(u"FS-0000001"))
                       .Flag(u"CanChangeInGLJournal", true)
                       .Bytes());
  } else if (tableName == u"GLSTOFNU") {
    rows.push_back(StampedBeforeSteps(tableName)
                       .Integer(u"RecordId", 1)
                       .Text(u"Number", u"01")
                       .Text(u"Name", u"Grunnskóli")
                       .Text(u"SSNumber", u"1201743399")
                       .Text(u"ClosingAcc", u"7810")
                       .Bytes());
  } else if (tableName == u"GLMALAFL") {
    rows.push_back(StampedBeforeSteps(tableName)
                       .Integer(u"RecordId", 1)
                       .Text(u"Number", u"04")
                       .Text(u"Name", u"Fræðslumál")
                       .Text(u"Stofnun", u"01")
                       .Bytes());
  } else if (tableName == u"SCHSHEAD") {
    rows.push_back(StampedBeforeSteps(tableName)
                       .Integer(u"RecordId", 1)
                       .Integer(u"HeadType", 0)
                       .Text(u"Code", u"IS1")
                       .Text(u"Description", u"Innsláttarskema")
                       .Flag(u"AutomaticPosting", true)
                       .Bytes());
    rows.push_back(StampedBeforeSteps(tableName)
                       .Integer(u"RecordId", 2)
                       .Integer(u"HeadType", 1)
                       .Text(u"Code", u"FS1")
                       .Text(u"Description", u"Færsluskipting")
                       .Text(u"Voucher", u"clRed")
                       .Bytes());
  }
}

}  // namespace brennic::sample
